/*
 * Checks how price lists, trades, bank amounts and vault slots are read from records and merged
 * into models that are already held. A record is parsed or built by hand, a converter turns it
 * into a fresh model, and UpdateFrom folds that into the held one. The recurring rule is that a
 * held object stays the same object and takes the new values, so whatever follows it sees the
 * change. The tests therefore compare pointers as well as values.
 */
#include "economy/converters/ExchangeConverters.h"
#include "economy/converters/VaultConverters.h"
#include "economy/dtos/BankDTO.h"
#include "state/converters/ResourceConverter.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

class ExchangeModels : public testing::Test {
protected:
    // Goes the full way from JSON through the record to the model, so field names and enum texts
    // are tested along with the conversion.
    std::shared_ptr<TradeExecutionModel> Execution(std::string_view json) const {
        return executions.Convert(FromJson<TradeExecutionDTO>(Json::Parse(json)));
    }

    std::shared_ptr<TradeHistoryModel> History(std::string_view json) const {
        return history.Convert(FromJson<std::vector<TradeExecutionDTO>>(Json::Parse(json)));
    }

    // Members are built in the order of declaration, and the ones below are given those above, so
    // this order must be kept.
    ResourceConverter resources;
    QuoteConverter quotes{resources};
    TradeExecutionConverter executions{quotes, resources};
    TradeHistoryConverter history{executions};
    ExchangeConverter lists;
};

TEST_F(ExchangeModels, FreshPricesGoIntoTheHeldObjects) {
    const auto read = [this](std::string_view prices) {
        return lists.Convert({FromJson<ExchangePriceListDTO>(Json::Parse(prices))});
    };
    ExchangeModel exchange;
    // MUD comes without a recommendation, which has to read as Unknown instead of failing.
    exchange.UpdateFrom(*read(R"({"baseSymbol": "COIN", "prices": [{"referenceSymbol": "MUD", "amount": 1},
        {"referenceSymbol": "CLAY", "amount": 2, "recommendation": "BUY"}]})"));
    const auto list = exchange.CurrentPriceList.Value();
    const auto mud = list->GetBySymbol("MUD");
    EXPECT_EQ(mud->Recommendation.Value(), Recommendation::Unknown);

    // The second list leaves out CLAY and changes MUD. The list and the MUD price must stay the
    // same objects, with MUD going from 1 to 3, while CLAY disappears.
    exchange.UpdateFrom(*read(R"({"baseSymbol": "COIN", "prices": [{"referenceSymbol": "MUD", "amount": 3,
        "recommendation": "SELL"}]})"));
    EXPECT_EQ(exchange.CurrentPriceList.Value(), list);
    EXPECT_EQ(list->GetBySymbol("MUD"), mud);
    EXPECT_FLOAT_EQ(mud->Amount.Value(), 3);
    EXPECT_EQ(mud->Recommendation.Value(), Recommendation::SELL);
    EXPECT_EQ(list->GetBySymbol("CLAY"), nullptr);
    // A price belongs to one symbol for good: values meant for CLAY are refused, so a wrong match
    // cannot overwrite MUD.
    EXPECT_THROW(mud->UpdateFrom({"CLAY", 1, Recommendation::BUY}), std::logic_error);
}

// A hint that this client does not know costs nothing but the hint: the price list is still read whole.
TEST_F(ExchangeModels, AnUnknownRecommendationKeepsThePriceList) {
    // The unknown text stands in the first entry, so the second one shows that reading went on
    // after it.
    const auto exchange = lists.Convert({FromJson<ExchangePriceListDTO>(Json::Parse(R"({"baseSymbol": "COIN",
        "prices": [{"referenceSymbol": "MUD", "amount": 1, "recommendation": "STRONG_BUY"},
        {"referenceSymbol": "CLAY", "amount": 2, "recommendation": "SELL"}]})"))});
    ExchangeModel held;
    held.UpdateFrom(*exchange);
    const auto prices = held.CurrentPriceList.Value();
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->GetBySymbol("MUD")->Recommendation.Value(), Recommendation::Unknown);
    EXPECT_FLOAT_EQ(prices->GetBySymbol("MUD")->Amount.Value(), 1);
    EXPECT_EQ(prices->GetBySymbol("CLAY")->Recommendation.Value(), Recommendation::SELL);
}

TEST_F(ExchangeModels, AnExecutionsStateAndShownAmountsComeFromItsRecord) {
    // The quote promises 1 COIN and the trade below brings 1.2, so the shown output tells which of
    // the two was used.
    const std::string quote = R"("quote": {"type": "EXACT_OUTPUT", "input": {"symbol": "MUD", "amount": 5},
        "output": {"symbol": "COIN", "amount": 1}})";
    const std::string trade = R"("input": {"symbol": "MUD", "amount": 5}, "output": {"symbol": "COIN", "amount": 1.2})";
    // Has an error as well as a block number; the error wins, and the state is ERROR.
    const auto failed = Execution(R"({"id": "1", "errorReason": "no", )" + quote +
                                  R"(, "trade": {"transaction": {"hash": "0x1", "blockNumber": 7}, )" + trade + "}}");
    // Has a trade but no transaction, so it counts as pending and shows the quoted 1. Once there
    // is a block, the real 1.2 is shown.
    const auto pending = Execution(R"({"id": "2", )" + quote + R"(, "trade": {)" + trade + "}}");
    const auto completed = Execution(
        R"({"id": "3", )" + quote + R"(, "trade": {"transaction": {"hash": "0x1", "blockNumber": 7}, )" + trade + "}}");
    EXPECT_EQ(failed->State.Value(), TransactionState::ERROR);
    EXPECT_EQ(pending->State.Value(), TransactionState::PENDING);
    EXPECT_DOUBLE_EQ(pending->ViewOutput.Value()->Amount.Value(), 1);
    EXPECT_EQ(completed->State.Value(), TransactionState::COMPLETED);
    EXPECT_DOUBLE_EQ(completed->ViewOutput.Value()->Amount.Value(), 1.2);
    EXPECT_EQ(completed->Quote.Type.Value(), QuoteType::EXACT_OUTPUT);

    // Type names are matched by exact case, and a text that is not recognised falls back to
    // EXACT_INPUT without an error.
    for (const auto* type : {"exact_output", "NONE"}) {
        EXPECT_EQ(quotes.Convert({.Type = type})->Type.Value(), QuoteType::EXACT_INPUT) << type;
    }
}

TEST_F(ExchangeModels, AHistoryInAnotherOrderKeepsEachExecutionWithItsOwnData) {
    const std::string quote = R"("quote": {"type": "EXACT_INPUT", "input": {"symbol": "MUD", "amount": 1},
        "output": {"symbol": "COIN", "amount": 1}})";
    // Here a has failed and b has neither error nor trade, so b is the one that is pending.
    const auto held = History(R"([{"id": "a", "errorReason": "late", )" + quote + R"(}, {"id": "b", )" + quote + "}]");
    const auto a = held->Trades[0];
    const auto b = held->Trades[1];
    ASSERT_EQ(held->PendingTrades[0], b);

    // Puts a new execution c in front and moves a from first to last. Matching by position would
    // write the data of c into a; matching by id keeps a and b as they were, and b takes its new
    // error.
    held->UpdateFrom(*History(R"([{"id": "c", )" + quote + R"(}, {"id": "b", "errorReason": "refused", )" + quote +
                              R"(}, {"id": "a", "errorReason": "late", )" + quote + "}]"));
    ASSERT_EQ(held->Trades.Count(), 3);
    EXPECT_EQ(held->Trades[1], b);
    EXPECT_EQ(held->Trades[2], a);
    EXPECT_EQ(b->ErrorReason.Value(), "refused");
    EXPECT_EQ(a->ErrorReason.Value(), "late");
    // Having been refused, b leaves the pending list and c enters it. The pending list holds the
    // same objects as Trades, not copies.
    EXPECT_EQ(held->PendingTrades.Count(), 1);
    EXPECT_EQ(held->PendingTrades[0], held->Trades[0]);

    const std::string twice = R"({"id": "a", "errorReason": "late", )" + quote + "}";
    // This answer also leaves out b and c, so they go, and the single row left is still the first
    // object for a.
    held->UpdateFrom(*History("[" + twice + "," + twice + "]"));
    ASSERT_EQ(held->Trades.Count(), 1) << "an execution that an answer lists twice is held once";
    EXPECT_EQ(held->Trades[0], a);
}

// A quote's side that is still empty takes the fresh object; one already held keeps its object and takes the values.
TEST(TradeModels, AnEmptySideTakesTheFreshResourceAndAHeldOneItsValues) {
    QuoteModel held;
    QuoteModel fresh;
    fresh.Input.Set(MakeResource("MUD", 5));
    // The empty side takes over the very object of the fresh quote, so from here on both quotes
    // share it. The output is empty on both sides and stays null.
    held.UpdateFrom(fresh);
    ASSERT_EQ(held.Input.Value(), fresh.Input.Value());
    EXPECT_EQ(held.Output.Value(), nullptr);

    QuoteModel later;
    later.Input.Set(MakeResource("CLAY", 7));
    // The symbol is overwritten along with the amount: 5 MUD becomes 7 CLAY in the same object. A
    // quote's side is not tied to its symbol as a price is.
    held.UpdateFrom(later);
    EXPECT_EQ(held.Input.Value(), fresh.Input.Value()) << "the object that views follow stays";
    EXPECT_EQ(held.Input.Value()->Symbol.Value(), "CLAY");
    EXPECT_EQ(held.Input.Value()->Amount.Value(), 7);
    held.UpdateFrom(QuoteModel());
    EXPECT_EQ(held.Input.Value()->Amount.Value(), 7) << "an answer without the side leaves it";
}

// An execution that had no trade yet takes the one that arrives, and then keeps that object for later answers.
TEST(TradeModels, AnExecutionTakesItsFirstTradeAndThenItsValues) {
    TradeExecutionModel held;
    TradeExecutionModel fresh;
    // Neither side has a trade yet, which must pass without creating one.
    held.UpdateFrom(fresh);
    EXPECT_EQ(held.Trade.Value(), nullptr);

    fresh.Trade.Set(std::make_shared<TradeModel>());
    fresh.Trade.Value()->BlockNumber.Set(7);
    held.UpdateFrom(fresh);
    const auto trade = held.Trade.Value();
    ASSERT_EQ(trade, fresh.Trade.Value());

    TradeExecutionModel later;
    later.Trade.Set(std::make_shared<TradeModel>());
    later.Trade.Value()->BlockNumber.Set(8);
    // The block number 8 is copied into the trade already held, and the later trade object itself
    // is not taken over.
    held.UpdateFrom(later);
    EXPECT_EQ(held.Trade.Value(), trade);
    EXPECT_EQ(trade->BlockNumber.Value(), 8);
}

TEST(BankModels, ExactAmountsComeFromTheirWei) {
    // The third field counts units of 10^-18, so 1500000000000000000 is 1.5. The comparison is
    // with a Decimal, as a binary floating-point number could not hold every digit.
    EXPECT_EQ(ResourceV2DTO({"COIN", "", "1500000000000000000"}).AsModel()->Amount.Value(), Decimal::Parse("1.5"));
    EXPECT_EQ(ResourceV2DTO({"COIN", "", "1"}).AsModel()->Amount.Value(), Decimal::Parse("0.000000000000000001"));
    // A fraction of the smallest unit is no valid count. It throws even though the second field
    // holds a readable 1, so there is no silent fall back to that field.
    EXPECT_THROW(ResourceV2DTO({"COIN", "1", "1.5"}).AsModel(), std::exception);
}

TEST(VaultModels, FreshSlotsGoIntoTheHeldOnesByPosition) {
    const VaultItemConverter converter;
    // Builds a whole vault from records, in their order, since the order is what slots are matched
    // by.
    const auto read = [&](const std::vector<VaultItemDTO>& records) {
        auto vault = std::make_unique<VaultModel>();
        for (const auto& record : records) {
            vault->Items.Add(converter.Convert(record));
        }
        return vault;
    };
    VaultModel vault;
    vault.UpdateFrom(*read({{"MUD", 0, 100}, {"CLAY", 0, 50}}));
    const auto first = vault.Items[0];
    EXPECT_FALSE(vault.HasClaimable());

    // One slot replaces two: the first object is kept with its new values, and the second slot is
    // dropped. Its amount going from 0 to 1 is enough to make the vault claimable.
    vault.UpdateFrom(*read({{"MUD", 1, 200, false, 2}}));
    EXPECT_EQ(vault.Items.Count(), 1);
    EXPECT_EQ(vault.Items[0], first);
    EXPECT_EQ(first->Capacity.Value(), 200);
    EXPECT_EQ(first->BuildingUnlockLevel.Value(), 2);
    EXPECT_TRUE(vault.HasClaimable()) << "a locked slot that holds a single unit counts";

    const VaultUpgradePerkConverter perks;
    // The previous capacity is the capacity less the gain. With 500 and 500 nothing was there
    // before, so the perk is new; with 800 and 300 there were 500 already.
    const auto fresh = perks.Convert(VaultUpgradePerkDTO{"SAND", 500, 500});
    const auto bigger = perks.Convert(VaultUpgradePerkDTO{"MUD", 800, 300});
    EXPECT_TRUE(fresh.IsNew());
    EXPECT_EQ(fresh.PreviousCapacity(), 0);
    EXPECT_FALSE(bigger.IsNew());
    EXPECT_EQ(bigger.PreviousCapacity(), 500);
}

} // namespace
} // namespace Trelk::Core
