/*
 * Fills the project's container, which outlives the scenes, from the configuration and the
 * subsystems' wiring. ProjectInstaller::InstallBindings() binds the configuration sections first,
 * then kits and transport, and calls AuthInstaller for the services that sign-in needs before the
 * remaining installers run.
 */
#include "app/root/ProjectInstaller.h"

#include "app/installers/AppWiring.h"
#include "app/root/AppConfiguration.h"
#include "auth/installers/AuthWiring.h"
#include "backend/installers/BackendWiring.h"
#include "chain/installers/ChainWiring.h"
#include "platform/di/Container.h"
#include "services/installers/ServicesWiring.h"
#include "ui/installers/InterfaceWiring.h"

namespace Trelk::Core::inline Installers {
namespace {

/// The configuration file's sections, each as an instance, but for the chain's and the build's, which have
/// installers of their own.
void InstallConfiguration(Container& container, const AppConfiguration& configuration) {
    // Walks the public members that AppConfiguration describes to Boost.Describe, at compile time.
    // A new section is bound without a change here, but a field left out of that description is
    // passed over without an error.
    boost::mp11::mp_for_each<boost::describe::describe_members<AppConfiguration, boost::describe::mod_public>>(
        [&](auto member) {
            // The decay below removes const and the reference from this type; otherwise neither
            // comparison would match and the two excluded sections would be bound as well.
            const auto& section = configuration.*member.pointer;
            using Section = std::decay_t<decltype(section)>;
            if constexpr (!std::is_same_v<Section, ChainConfiguration> &&
                          !std::is_same_v<Section, BuildConfigurationReferences>) {
                // Binds a copy, so the caller's configuration need not outlive the container, and
                // later changes to it don't reach these instances.
                container.BindInstance(std::make_shared<Section>(section));
            }
        });
}

} // namespace

void AuthInstaller::InstallBindings(Container& container) {
    AppWiring::InstallProjectServices(container);
    BackendWiring::InstallProjectServices(container);
    AuthWiring::InstallProjectServices(container);
    ChainWiring::InstallProjectServices(container);
    AuthWiring::InstallApprovalCanvas(container);
}

void ProjectInstaller::InstallBindings(Container& container, const AppConfiguration& configuration) {
    // LaunchGame() resolves Preferences for the saved language as soon as this function returns,
    // so that type must be resolvable by the end of these calls.
    InstallConfiguration(container, configuration);
    AppWiring::InstallKits(container);
    ServicesWiring::InstallKits(container);
    BackendWiring::InstallTransport(container);
    AuthWiring::InstallTransport(container);
    AuthInstaller::InstallBindings(container);
    ProjectSignalsInstaller::InstallBindings(container);
    ChainConfigurationInstaller::InstallBindings(container, configuration.Chain);
    GameConfigurationInstaller::InstallBindings(container, configuration.Build);
    ResourcesInstaller::InstallBindings(container);
    InterfaceWiring::InstallModalFactory(container);
}

} // namespace Trelk::Core::inline Installers
