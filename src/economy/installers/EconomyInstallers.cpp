/*
 * Registers the factories that build the rows and tiles of the exchange, the vault and the bank,
 * along with the vault's styling data. Each installer gives the container a lambda that creates
 * its factory from the templates it needs, and marks that binding eager. The vault installer also
 * binds one finished styling container, filled here from a table of symbols, colours and sprite
 * paths.
 */
#include "economy/installers/EconomyInstallers.h"

#include "economy/factories/BankFactory.h"
#include "economy/factories/ExchangeFactory.h"
#include "economy/factories/VaultFactory.h"
#include "economy/models/VaultConfigContainer.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers {
namespace {

/// Each slot fills in its resource's colour; the pattern and the sparkle say what it is.
std::shared_ptr<VaultConfigContainer> MakeVaultStyling() {
    // An empty `fill` becomes a default-constructed Sprite, which stands for the container's
    // DefaultFillSprite, so an entry without a pattern of its own need not name one.
    const auto style = [](std::string symbol, std::string_view colour, const std::string& fill, std::string particle,
                          bool edge) {
        return VaultStylingConfig{std::move(symbol), Color::FromHex(colour), fill.empty() ? Sprite() : Sprite(fill),
                                  Sprite(std::move(particle)), edge};
    };
    auto container = std::make_shared<VaultConfigContainer>();
    container->DefaultFillSprite = Sprite("effects/bubble");
    container->DefaultConfig = style("", "9678E8", "", "effects/sparkle", false);
    // GetConfig returns the first entry whose symbol matches, ignoring case, so a second entry for
    // the same symbol would never be found. Symbols that are not listed here are what
    // DefaultConfig is for.
    container->Configs = {
        style("EARTH", "B07A4A", "effects/pellet", "effects/dust", false),
        style("MUD", "7A5A44", "", "effects/bubble", true),
        style("CLAY", "E07A52", "effects/pellet", "effects/dust", false),
        style("SAND", "F2C65A", "effects/pellet", "effects/sparkle", false),
        style("COPPER", "D9824A", "", "effects/sparkle", true),
        style("GLASS", "7FD3E8", "effects/ring", "effects/sparkle", true),
        style("STEEL", "8FA0C0", "", "effects/star", true),
        style("WATER", "48CBDD", "effects/drop", "effects/bubble", true),
        style("FIRE", "F9694F", "effects/ember", "effects/ember", true),
    };
    return container;
}

} // namespace

void ExchangeInstaller::InstallBindings(Container& container) {
    // Captures nothing: the container to create from arrives as the argument, so the lambda does
    // not hold on to this call's reference.
    const auto make = [](Container& from) {
        return from.Create<ExchangeFactory>(Template("economy/exchange/PriceRow"),
                                            Template("economy/exchange/TradeRow"));
    };
    container.BindFactory<ExchangeFactory>(make).Eager();
}

void VaultInstaller::InstallBindings(Container& container) {
    const auto make = [](Container& from) {
        return from.Create<VaultFactory>(Template("economy/vault/VaultTile"), Template("economy/vault/CapacityPerk"));
    };
    container.BindFactory<VaultFactory>(make).Eager();
    container.BindInstance(MakeVaultStyling());
}

void BankInstaller::InstallBindings(Container& container) {
    const auto make = [](Container& from) {
        return from.Create<BankFactory>(
            BankTemplates{Template("economy/bank/InvestRow"), Template("economy/bank/PositionRow")});
    };
    container.BindFactory<BankFactory>(make).Eager();
}

} // namespace Trelk::Core::inline Installers
