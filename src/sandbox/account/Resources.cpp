/*
 * Serves the catalogue of resources and checks it, along with the symbols and amounts that other
 * content files mention. The order of the entries matters, as clients get it as a rank.
 */
#include "sandbox/account/Resources.h"

#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

// Works on a JSON copy, so the content stays as loaded. Ranks count from 1, and each entry gets
// the same chainId.
Json Catalogue(const Context& context) {
    const auto& content = context.Config<ResourceContent>();
    auto catalogue = ToJson(content.Resources);
    int rank = 0;
    for (auto& entry : catalogue.Items()) {
        entry["rank"] = ++rank;
        entry["chainId"] = content.ChainId;
    }
    return catalogue;
}

void Install(Registry& registry) {
    registry.Load<ResourceContent>();
    registry.Query("resources", Catalogue);
}

const Feature Resources(Install);

} // namespace

void ResourceContent::Check(const ContentCheck& check) const {
    check.Unique(Resources, &ResourceKind::Symbol);
    for (const auto& kind : Resources) {
        // The client tells a mine's ad from the others by the lack of an underscore in its symbol.
        const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
        // Accepts A to Z whatever the locale: "COIN" passes, "Coin" and "COIN2" do not. Emptiness
        // needs its own test, since all_of is true for an empty string.
        check.At(kind.Symbol)
            .That(!kind.Symbol.empty() && std::ranges::all_of(kind.Symbol, isCapital),
                  "a symbol is made of capital letters");
        check.At(kind.Symbol).That(kind.Worth > 0, "needs a worth");
    }
}

void CheckSymbol(const ContentCheck& check, const std::string& symbol) {
    // The test comes first so that the message is formatted only for a missing symbol.
    if (FindBy(check.Get<ResourceContent>().Resources, &ResourceKind::Symbol, symbol) == nullptr) {
        check.That(false, fmt::format("\"{}\" is not in {}", symbol, ResourceContent::File));
    }
}

void CheckAmounts(const ContentCheck& check, const std::vector<Resource>& amounts) {
    for (const auto& resource : amounts) {
        CheckSymbol(check, resource.Symbol);
        // Stricter than BalanceEntry, which accepts 0 while the game runs.
        check.That(resource.Amount > 0, "an amount must be above 0");
    }
}

} // namespace Trelk::Sandbox
