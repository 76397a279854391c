#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers {

namespace ResearchInstaller {
/// The research views all show the town's running research.
void InstallBindings(Container& container);
}

namespace WorkshopInstaller {
void InstallBindings(Container& container);
}

namespace ProficiencyInstaller {
void InstallBindings(Container& container);
}

} // namespace Trelk::Core::inline Installers
