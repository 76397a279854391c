#pragma once

#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers::ModalFactoryInstaller {

/// Binds "modalCanvas", the parent of every modal. It outlives the scenes.
void InstallModalCanvas(Container& container);

/// Each container that opens modals has its own factory, so that a modal gets that container's services.
void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::ModalFactoryInstaller
