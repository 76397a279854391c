#include "auth/installers/AuthInstallers.h"

#include "auth/factories/AvatarFactory.h"
#include "auth/factories/LinkedServicesFactory.h"

namespace Trelk::Core::inline Installers {

void AvatarInstaller::InstallBindings(Container& container) {
    container.BindFactory<AvatarFactory>(
        [](Container& from) { return from.Create<AvatarFactory>(AvatarPrefabs{Template("auth/AvatarChoice")}); });
}

void LinkedServicesInstaller::InstallBindings(Container& container) {
    container.BindFactory<LinkedServicesFactory>([](Container& from) {
        return from.Create<LinkedServicesFactory>(LinkedServicesContainer{Template("auth/LinkedServiceRow")});
    });
}

} // namespace Trelk::Core::inline Installers
