#pragma once

#include "sandbox/core/Content.h"

#include <algorithm>

namespace Trelk::Sandbox {

/// An amount of one resource.
struct Resource {
    std::string Symbol;
    double Amount = 0;

    Resource Times(double factor) const { return {Symbol, Amount * factor}; }
};
BOOST_DESCRIBE_STRUCT(Resource, (), (Symbol, Amount))

/// What a resource can be turned into on the chain.
struct Conversion {
    std::string Symbol;
    float Factor = 1;
};
BOOST_DESCRIBE_STRUCT(Conversion, (), (Symbol, Factor))

/// One entry of the catalogue.
struct ResourceKind {
    std::string Symbol;
    /// 0 for what no factory makes.
    int Sector = 0;
    /// False for what a flexible area can be given.
    bool IsFixed = true;
    /// What a unit is worth in coins before anyone trades.
    double Worth = 0;
    std::vector<std::string> Features;
    std::vector<Conversion> Conversions;

    /// Bought with tokens or paid out on the chain, never made in the town.
    bool IsToken() const { return std::ranges::count(Features, "token") > 0; }
};
BOOST_DESCRIBE_STRUCT(ResourceKind, (), (Symbol, Sector, IsFixed, Worth, Features, Conversions))

/// Every resource, in the order in which the game shows them.
struct ResourceContent {
    static constexpr auto File = "resources.json";

    int ChainId = 0;
    std::vector<ResourceKind> Resources;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(ResourceContent, (), (ChainId, Resources))

/// For other content files: the symbol is in the catalogue, and an amount is above 0.
void CheckSymbol(const ContentCheck& check, const std::string& symbol);
void CheckAmounts(const ContentCheck& check, const std::vector<Resource>& amounts);

} // namespace Trelk::Sandbox
