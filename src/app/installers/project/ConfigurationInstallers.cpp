/*
 * Binds copies of the configuration's sections, divided over three installers. The project
 * installer takes the sections in general, while the chain section and the build section each have
 * an installer of their own, so they can be bound into a different container.
 */
#include "app/installers/ProjectInstaller.h"

#include "app/root/AppConfiguration.h"

namespace Trelk::Core::inline Installers {
namespace {

template <class Section>
void BindSection(Container& container, const Section& section) {
    container.BindInstance(std::make_shared<Section>(section));
}

} // namespace

void ProjectInstaller::InstallConfiguration(Container& container, const AppConfiguration& configuration) {
    boost::mp11::mp_for_each<boost::describe::describe_members<AppConfiguration, boost::describe::mod_public>>(
        [&](auto member) {
            const auto& section = configuration.*member.pointer;
            using Section = std::decay_t<decltype(section)>;
            // Decided at compile time for each member's type. A section added to AppConfiguration
            // is bound here automatically once it is also listed in the struct's
            // BOOST_DESCRIBE_STRUCT.
            if constexpr (!std::is_same_v<Section, ChainConfiguration> &&
                          !std::is_same_v<Section, BuildConfigurationReferences>) {
                BindSection(container, section);
            }
        });
}

void ChainConfigurationInstaller::InstallBindings(Container& container, const ChainConfiguration& configuration) {
    BindSection(container, configuration);
}

void GameConfigurationInstaller::InstallBindings(Container& container,
                                                 const BuildConfigurationReferences& configuration) {
    BindSection(container, configuration);
}

} // namespace Trelk::Core::inline Installers
