#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers {

namespace AvatarInstaller {
void InstallBindings(Container& container);
}

namespace LinkedServicesInstaller {
void InstallBindings(Container& container);
}

} // namespace Trelk::Core::inline Installers
