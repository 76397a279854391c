/*
 * Puts one shared signal bus into the container, with the optional click signal declared before
 * the bus is bound.
 */
#include "app/root/ProjectInstaller.h"

#include "app/signals/Signals.h"

namespace Trelk::Core::inline Installers::ProjectSignalsInstaller {

void InstallBindings(Container& container) {
    const auto bus = std::make_shared<SignalBus>();
    bus->Declare<ClickFallthroughSignal>(SignalBus::Subscriber::Optional);
    container.BindInstance(bus);
}

} // namespace Trelk::Core::inline Installers::ProjectSignalsInstaller
