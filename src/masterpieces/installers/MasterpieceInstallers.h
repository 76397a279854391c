#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers {

namespace WorldMapInstaller {
/// The masterpiece map's scenes, overlays and visuals.
void InstallBindings(Container& container);
} // namespace WorldMapInstaller

namespace MasterpieceInstaller {
/// The rows of the masterpiece modals.
void InstallBindings(Container& container);
} // namespace MasterpieceInstaller

} // namespace Trelk::Core::inline Installers
