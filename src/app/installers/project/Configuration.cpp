/*
 * Splits the configuration into its described public members and binds each under its own type, so
 * a consumer can depend on one section alone.
 */
#include "app/installers/ProjectInstaller.h"

#include "app/models/AppConfiguration.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {

void InstallConfiguration(Container& container, const AppConfiguration& configuration) {
    boost::mp11::mp_for_each<boost::describe::describe_members<AppConfiguration, boost::describe::mod_public>>(
        [&](auto member) {
            const auto& section = configuration.*member.pointer;
            // The bound instance is a copy; later changes to configuration do not reach it.
            container.BindInstance(std::make_shared<std::decay_t<decltype(section)>>(section));
        });
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
