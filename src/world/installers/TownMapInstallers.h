#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers {

namespace LandPlotInstaller {
/// Binds the land-plot factory, with the template of every plot that the client can show.
void InstallBindings(Container& container);
} // namespace LandPlotInstaller

namespace PlayerBaseInstaller {
/// Binds the looks and the overlays of the base's buildings.
void InstallBindings(Container& container);
} // namespace PlayerBaseInstaller

} // namespace Trelk::Core::inline Installers
