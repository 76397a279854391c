#include "sandbox/SandboxTest.h"

namespace Trelk::Sandbox {
namespace {

class SandboxMarketAndQuests : public SandboxTest {
protected:
    SandboxMarketAndQuests() { sandbox.Become("ann"); }

    /// Every pool trades in every round, so the first price stands for them all.
    double FirstPrice() {
        return sandbox.Query("{ exchangePriceList { prices { amount } } }")["exchangePriceList"]["prices"][0]["amount"]
            .AsDouble();
    }
};

// The other traders play one round a minute, counted from the first launch: prices hold between rounds.
TEST_F(SandboxMarketAndQuests, TheOtherTradersMovePricesOnceAMinute) {
    double seen = FirstPrice();
    for (const int round : {1, 2}) {
        Clock::Advance(59s);
        EXPECT_EQ(FirstPrice(), seen) << "a second before round " << round;
        Clock::Advance(1s);
        EXPECT_NE(FirstPrice(), seen) << "round " << round;
        seen = FirstPrice();
    }
}

TEST_F(SandboxMarketAndQuests, EachEquipmentSetHasItsTierForEverySlot) {
    const std::map<std::string, std::string> tiers = {
        {"DIRTY", "COMMON"},     {"WASHED", "COMMON"},   {"FASHION", "UNCOMMON"}, {"WELDER", "UNCOMMON"},
        {"SPACE", "RARE"},       {"ASTRONAUT", "EPIC"},  {"CYBER", "EPIC"},       {"PLASMA", "LEGENDARY"},
        {"COSMIC", "LEGENDARY"}, {"VANGUARD", "MYTHIC"},
    };
    std::map<std::string, int> slots;
    const Json definitions = sandbox.Query("{ equipmentDefinitions { id slot tier set } }")["equipmentDefinitions"];
    for (const auto& definition : definitions.Items()) {
        const std::string set = definition["set"].AsString();
        ASSERT_TRUE(tiers.contains(set)) << set;
        EXPECT_EQ(definition["tier"], tiers.at(set)) << set;
        EXPECT_EQ(definition["id"], definition["slot"].AsString() + "_" + set);
        ++slots[set];
    }
    EXPECT_EQ(slots.size(), tiers.size());
    for (const auto& [set, count] : slots) {
        EXPECT_EQ(count, 6) << set;
    }
}

} // namespace
} // namespace Trelk::Sandbox
