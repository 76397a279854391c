#include "economy/clients/BankClient.h"
#include "economy/clients/ExchangeClient.h"
#include "economy/controllers/BankController.h"
#include "economy/controllers/ExchangeController.h"
#include "economy/models/ExchangeModel.h"
#include "platform/text/Format.h"
#include "sandbox/exchange/Pools.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "support/ScriptedGraphQL.h"
#include "ui/models/PageModel.h"

#include <regex>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

std::string Execution(std::string_view id, std::string_view trade) {
    return fmt::format(R"({{"id": "{}", "errorReason": "", "quote": {{"type": "EXACT_INPUT",
        "input": {{"symbol": "MUD", "amount": 5}}, "output": {{"symbol": "COIN", "amount": 0.1}}}}, "trade": {}}})",
                       id, trade);
}

constexpr auto Completed =
    R"({"transaction": {"hash": "0xab", "blockNumber": 7}, "input": {"symbol": "MUD", "amount": 5},
        "output": {"symbol": "COIN", "amount": 0.12}})";

class Exchange : public Game {
protected:
    void SetUp() override { Launch("mid"); }

    double Held(const std::string& symbol) { return GetValueBySymbol(Resolve<AccountModel>().Resources, symbol); }

    std::shared_ptr<ExchangeInputModel> Form(const std::string& input) {
        auto form = std::make_shared<ExchangeInputModel>();
        form->Input.Set(MakeResource(input, 0));
        form->Output.Set(MakeResource("COIN", 0));
        return form;
    }

    /// A client of the game's own models and account whose answers the test gives.
    std::shared_ptr<ExchangeClient> ScriptedClient() { return Services().Create<ExchangeClient>(scripted); }

    ScriptedGraphQL scripted;
};

TEST_F(Exchange, AnEditMakesTheQuoteInFlightStaleAndTheFormInvalid) {
    auto& controller = Resolve<ExchangeController>();
    const auto form = Form("MUD");
    Backend().HoldReplies("exactInputQuote");
    controller.UpdateInput(form, 5);
    Advance(0.3s);
    EXPECT_FALSE(form->IsValid.Value());

    controller.UpdateInput(form, 7);
    Backend().ReleaseReplies();
    Advance(0.1s);
    EXPECT_FALSE(form->IsValid.Value()) << "the answer for 5 must not settle the form that now asks for 7";
    EXPECT_EQ(form->CurrentQuote.Value(), nullptr);

    Advance(1s);
    ASSERT_TRUE(form->IsValid.Value());
    EXPECT_DOUBLE_EQ(form->CurrentQuote.Value()->Input.Value()->Amount.Value(), 7);

    for (const auto& edit : std::vector<std::function<void()>>{[&] { controller.SetInput("CLAY", form); },
                                                               [&] { controller.SwapDirection(form); },
                                                               [&] { controller.SetOutput("SAND", form); }}) {
        Backend().HoldReplies("Quote");
        edit();
        EXPECT_FALSE(form->IsValid.Value());
        Backend().ReleaseReplies();
        Advance(1s);
    }
}

// Typing is quoted after a fifth of a second of quiet, a picked amount at once. The answer writes the other side, a
// trade or a new resource starts its side from nothing, and a side of nothing needs no quote.
TEST_F(Exchange, EachEditIsQuotedInTimeAndTheAnswerWritesTheOtherSide) {
    const auto client = ScriptedClient();
    const auto controller = Services().Create<ExchangeController>(*client);
    const auto answer = [&](const char* field, const char* input, double given, double received) {
        scripted.Answer(fmt::format(R"({{"{}": {{"type": "EXACT_INPUT", "input": {{"symbol": "{}", "amount": {}}},
            "output": {{"symbol": "COIN", "amount": {}}}}}}})",
                                    field, input, given, received));
    };
    const auto nothing = [&](const char* field) { scripted.Answer(fmt::format(R"({{"{}": null}})", field)); };
    const auto form = Form("MUD");
    const auto given = [&] { return form->Input.Value()->Amount.Value(); };
    const auto received = [&] { return form->Output.Value()->Amount.Value(); };

    answer("exactInputQuote", "MUD", 1, 0.25);
    controller->UpdateInput(form, 1);
    Advance(200ms);
    EXPECT_TRUE(scripted.Queries.empty()) << "still typing";
    Advance(1ms);
    ASSERT_EQ(scripted.Queries.size(), 1u) << "a single unit is quoted";
    EXPECT_TRUE(form->IsValid.Value());
    EXPECT_DOUBLE_EQ(received(), 0.25);

    answer("exactOutputQuote", "MUD", 8, 2);
    controller->UpdateOutput(form, 2, false, true);
    Advance(1ms);
    ASSERT_EQ(scripted.Queries.size(), 2u) << "a picked amount is quoted at once";
    EXPECT_DOUBLE_EQ(given(), 8);

    scripted.Answer(fmt::format(R"({{"executeTrade": {{"tradeExecution": {}}}}})", Execution("t", Completed)));
    Await(controller->ExecuteTrade(form, TradeSource::Exchange));
    EXPECT_EQ(given(), 0);
    EXPECT_EQ(received(), 0);

    answer("exactOutputQuote", "CLAY", 9, 3);
    controller->UpdateOutput(form, 3, false, true);
    Advance(1ms);
    EXPECT_EQ(given(), 0) << "a quote for another resource writes nothing here";

    // The quotes after these edits come back empty, so each side shows what the edit left.
    const size_t asked = scripted.Queries.size();
    nothing("exactOutputQuote");
    controller->SetInput("CLAY", form);
    EXPECT_EQ(given(), 0);
    nothing("exactInputQuote");
    controller->SwapDirection(form);
    EXPECT_EQ(form->Input.Value()->Symbol.Value(), "COIN");
    EXPECT_EQ(received(), 0);
    nothing("exactInputQuote");
    controller->SetOutput("SAND", form);
    EXPECT_EQ(received(), 0);
    EXPECT_EQ(scripted.Queries.size(), asked + 3);

    form->Output.Set(nullptr);
    Await(controller->UpdateInputQuote(form));
    EXPECT_EQ(scripted.Queries.size(), asked + 3) << "a form without its other side asks nothing";
    form->Output.Set(MakeResource("SAND", 4));
    controller->UpdateInput(form, 0);
    Advance(1s);
    EXPECT_EQ(scripted.Queries.size(), asked + 3);
    EXPECT_EQ(received(), 0);
    EXPECT_TRUE(form->IsValid.Value());
}

TEST_F(Exchange, AnAmountThatMatchesNoQuoteCannotBeTraded) {
    auto& controller = Resolve<ExchangeController>();
    const auto form = Form("MUD");
    controller.UpdateInput(form, 0);
    Advance(0.5s);
    EXPECT_TRUE(form->IsValid.Value());
    EXPECT_THROW(Await(controller.ExecuteTrade(form, TradeSource::Exchange)), std::exception);
    EXPECT_TRUE(Tracked("trade").empty());

    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    const int quotes = Backend().CountRequests("Quote");
    for (const auto* typed : {"-5", "-0.5", "abc"}) {
        Type("ExchangePage/Give", typed);
        Advance(1s);
        EXPECT_TRUE(IsShown("ExchangePage/SwapDisabled")) << typed;
        EXPECT_EQ(Backend().CountRequests("Quote"), quotes) << typed << ": counts as nothing, which needs no quote";
    }
    Type("ExchangePage/Give", "5");
    Advance(1s);
    EXPECT_GT(Backend().CountRequests("Quote"), quotes) << "an amount is quoted";
}

TEST_F(Exchange, ATradeThatComesBackSettledIsNeitherFollowedNorTakenTwice) {
    const auto client = ScriptedClient();
    const double mud = Held("MUD");
    scripted.Answer(fmt::format(R"({{"executeTrade": {{"tradeExecution": {}}}}})", Execution("settled", Completed)));
    const auto execution =
        Await(client->ExecuteTrade(MakeResource("MUD", 5), MakeResource("COIN", 0.1), QuoteType::EXACT_INPUT));
    EXPECT_EQ(execution->State.Value(), TransactionState::COMPLETED);
    EXPECT_EQ(Resolve<TradeHistoryModel>().Trades[0], execution);
    EXPECT_TRUE(Resolve<TradeHistoryModel>().PendingTrades.IsEmpty());
    EXPECT_DOUBLE_EQ(Held("MUD"), mud);
}

TEST_F(Exchange, ATradeThatTheAccountCannotCoverLocallyIsStillFollowed) {
    const auto client = ScriptedClient();
    ExpectLoggedError("could not be taken locally");
    scripted.Answer(fmt::format(R"({{"executeTrade": {{"tradeExecution": {}}}}})", Execution("big", "null")));
    const auto execution =
        Await(client->ExecuteTrade(MakeResource("MUD", 1e9), MakeResource("COIN", 0.1), QuoteType::EXACT_INPUT));
    EXPECT_EQ(Resolve<TradeHistoryModel>().PendingTrades.Count(), 1);

    scripted.Answer(fmt::format(R"({{"account": {{"tradeExecutionById": {}}}}})", Execution("big", Completed)));
    Advance(3s);
    Sync();
    EXPECT_EQ(execution->State.Value(), TransactionState::COMPLETED);
    EXPECT_TRUE(Resolve<TradeHistoryModel>().PendingTrades.IsEmpty());
}

TEST_F(Exchange, ATradeThatThePriceHasRunAwayFromFailsWithItsReasonAndGivesTheInputBack) {
    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    const double earth = Held("EARTH");
    Type("ExchangePage/Give", "100");
    Advance(1s);
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        auto& market = Sandbox::OpenMarket(player);
        Sandbox::SwapExactInput(market, {"EARTH", 2000000}, "COIN");
    });
    Tap("ExchangePage/Swap");
    Advance(0.5s);
    EXPECT_DOUBLE_EQ(Held("EARTH"), earth - 100);
    Advance(10s);
    Sync();
    SavePicture("exchange-refused");
    EXPECT_EQ(TextOf("ExchangePage/History/ErrorReason"), "The price of COIN moved too far since the quote");
    EXPECT_TRUE(IsShown("ExchangePage/History/Failed"));
    EXPECT_DOUBLE_EQ(Held("EARTH"), earth);
}

// An output below a hundred keeps its decimals, so that 0.41 coins do not read as none, nor 3.08 as 3.
TEST_F(Exchange, TheFormShowsASmallOutputWithItsDecimals) {
    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    static const std::regex rate(R"re(= ([0-9.]+)<sprite)re");
    for (const double earth : {40.0, 300.0}) {
        Type("ExchangePage/Give", fmt::format("{}", earth));
        Advance(1s);
        std::smatch quoted;
        const std::string line = TextOf("ExchangePage/Rate");
        ASSERT_TRUE(std::regex_search(line, quoted, rate)) << line;
        const double expected = earth * std::stod(quoted[1]);
        ASSERT_LT(expected, 10) << "a case for two decimals";
        SavePicture(fmt::format("exchange-output-{}", earth));
        const std::string shown = TextOf("ExchangePage/Get");
        EXPECT_NEAR(TryParseDouble(shown, Culture::Current()).value_or(-1), expected, 0.01) << shown;
    }
}

// The form gives at most what is held, fills in what a wanted output costs, and lets the player pick what to give
// but never the coin it is priced in.
TEST_F(Exchange, TheFormGivesWhatIsHeldAndAsksWhatAWantedOutputCosts) {
    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    const auto given = [&] { return TryParseDouble(TextOf("ExchangePage/Give"), Culture::Current()).value_or(-1); };
    for (const std::string symbol : {"EARTH", "MUD"}) {
        Tap("ExchangePage/GiveSymbol");
        Tap("Choice_" + symbol);
        Advance(1s);
        ASSERT_GT(Held(symbol), 10) << symbol;
        Tap("ExchangePage/Max");
        Advance(1s);
        EXPECT_DOUBLE_EQ(given(), Held(symbol)) << symbol;
        EXPECT_TRUE(IsShown("ExchangePage/Swap")) << symbol;
        Type("ExchangePage/Give", fmt::format("{}", Held(symbol) + 1000));
        Advance(1s);
        EXPECT_DOUBLE_EQ(given(), Held(symbol)) << symbol << ": no more than is held";
    }

    Type("ExchangePage/Get", "0.5");
    Advance(2s);
    static const std::regex rate(R"re(= ([0-9.]+)<sprite)re");
    std::smatch quoted;
    const std::string line = TextOf("ExchangePage/Rate");
    ASSERT_TRUE(std::regex_search(line, quoted, rate)) << line;
    EXPECT_EQ(TextOf("ExchangePage/Get"), "0.5");
    EXPECT_NEAR(given(), 0.5 / std::stod(quoted[1]), 0.01 * given()) << "the cost of half a coin";

    const auto chevron = [&](const std::string& side) {
        return Image(Find("ExchangePage/" + side + "/Chevron")).GetColor().A;
    };
    EXPECT_FLOAT_EQ(chevron("GiveSymbol"), 1);
    EXPECT_FLOAT_EQ(chevron("GetSymbol"), 0.4f) << "the coin side's chevron is greyed";
    Tap("ExchangePage/GetSymbol");
    Advance(1s);
    EXPECT_FALSE(IsShown("Choice_MUD")) << "the coin side offers no choice";
}

TEST_F(Exchange, RefreshingThePricesAsksForThemAndAFailureSaysSo) {
    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    const int asked = Backend().CountRequests("exchangePriceList");
    Tap("ExchangePage/RefreshPrices");
    Advance(1s);
    EXPECT_EQ(Backend().CountRequests("exchangePriceList"), asked + 1);

    Backend().Fail(Sandbox::Fault::Refused, "exchangePriceList", Sandbox::Server::Always);
    Tap("ExchangePage/RefreshPrices");
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("Body"); }, 20s));
    EXPECT_EQ(TextOf("Body"), "Failed to get price list");
    Tap("Confirm");
}

TEST_F(Exchange, ALiquidityWriteThatTheServerRefusesFailsAtOnceWithItsReason) {
    const auto client = Services().Create<BankClient>(scripted);
    const auto controller = Services().Create<BankController>(*client);
    scripted.Answer(
        R"({"liquidityPositionExecution": {"id": "x", "blockNumber": 12, "errorReason": "Resource COIN is short"}})");
    const auto wait = controller->WaitForLiquidityPositionExecution("x");
    Advance(0.1s);
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THAT([&] { wait.Result(); }, testing::ThrowsMessage<std::runtime_error>("Resource COIN is short"));
    EXPECT_EQ(scripted.Queries.size(), 1u);
}

} // namespace
} // namespace Trelk::Testing
