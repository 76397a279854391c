#pragma once

#include "platform/di/Container.h"

/// Binds the settings for one main scene, so that they are read anew after a sign-out has cleared them.
namespace Trelk::Core::inline Installers::SettingsInstaller {

void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::SettingsInstaller
