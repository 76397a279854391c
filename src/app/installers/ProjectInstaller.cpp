#include "app/installers/ProjectInstaller.h"

#include "app/controllers/TrelkInputModule.h"
#include "app/signals/Signals.h"

namespace Trelk::Core::inline Installers::ProjectInstaller {
namespace {

void InstallSignals(Container& container) {
    const auto bus = std::make_shared<SignalBus>();
    bus->Declare<ClickFallthroughSignal>(SignalBus::Subscriber::Optional);
    container.BindInstance(bus);
    container.Bind<TrelkInputModule>().Eager();
}

} // namespace

void InstallBindings(Container& container, const AppConfiguration& configuration) {
    InstallConfiguration(container, configuration);
    InstallSignals(container);
    InstallKits(container);
    InstallBackend(container);
    InstallAuth(container);
    InstallResources(container);
}

} // namespace Trelk::Core::inline Installers::ProjectInstaller
