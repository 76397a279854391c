#include "economy/installers/EconomyInstallers.h"

#include "economy/factories/ExchangeFactory.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers {

void ExchangeInstaller::InstallBindings(Container& container) {
    const auto make = [](Container& from) {
        return from.Create<ExchangeFactory>(Template("economy/exchange/PriceRow"),
                                            Template("economy/exchange/TradeRow"));
    };
    container.BindFactory<ExchangeFactory>(make).Eager();
}

} // namespace Trelk::Core::inline Installers
