#pragma once

#include "platform/di/Container.h"

/// `SoundManager`, for the main scene: it follows that scene's settings.
namespace Trelk::Core::inline Installers::AudioInstaller {

void InstallBindings(Container& container);

} // namespace Trelk::Core::inline Installers::AudioInstaller
