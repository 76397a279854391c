#pragma once

#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers {

/// The resource icons and the battery's.
void InstallIcons(Container& container);
void InstallSpriteCache(Container& container);

/// The templates of ResourceFactory, each under its id.
void InstallResourceTemplates(Container& container);

namespace StyleInstaller {
void InstallBindings(Container& container);
}

namespace ItemInstaller {
void InstallBindings(Container& container);
}

namespace OffscreenIndicatorsInstaller {
void InstallBindings(Container& container);
}

} // namespace Trelk::Core::inline Installers
