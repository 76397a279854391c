/*
 * Checks how an edited exchange form is quoted, how the quote becomes a trade, and how a pending
 * trade is followed until it settles or fails. Some tests run against the launched game and its
 * sandbox backend, through the controller or by typing and tapping on the page. Others build a
 * client over the scripted GraphQL member, where an answer has to be queued before the request
 * that takes it. Time passes through Advance, so a test can stand one millisecond before a timer
 * and then step over it. The last two tests use the same scripting for the wait on a liquidity
 * write.
 */
#include "economy/clients/BankClient.h"
#include "economy/clients/ExchangeClient.h"
#include "economy/controllers/BankController.h"
#include "economy/controllers/ExchangeController.h"
#include "economy/models/ExchangeModel.h"
#include "platform/text/Format.h"
#include "platform/time/Clock.h"
#include "sandbox/exchange/Pools.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "support/ScriptedGraphQL.h"
#include "ui/models/PageModel.h"

#include <regex>
#include <set>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

// The trade text is pasted in unquoted, so it must be JSON itself: "null" gives an execution still
// pending, and Completed gives one that has settled. The doubled braces are fmt's escape for
// single ones. The quote inside is the same in each case, 5 MUD for 0.1 COIN, whatever amounts the
// test trades.
std::string Execution(std::string_view id, std::string_view trade) {
    return fmt::format(R"({{"id": "{}", "errorReason": "", "quote": {{"type": "EXACT_INPUT",
        "input": {{"symbol": "MUD", "amount": 5}}, "output": {{"symbol": "COIN", "amount": 0.1}}}}, "trade": {}}})",
                       id, trade);
}

constexpr auto Completed =
    R"({"transaction": {"hash": "0xab", "blockNumber": 7}, "input": {"symbol": "MUD", "amount": 5},
        "output": {"symbol": "COIN", "amount": 0.12}})";

// Each test gets a fresh fixture, so the game is launched anew and the scripted queries start out
// empty.
class Exchange : public Game {
protected:
    void SetUp() override { Launch("mid"); }

    // Reads the account at the moment of the call, so a test that compares balances must take the
    // first one before it trades.
    double Held(const std::string& symbol) { return GetValueBySymbol(Resolve<AccountModel>().Resources, symbol); }

    // Both sides start at zero and the output is COIN. The form belongs to the test and is no
    // page's form, so an edit reaches it only through the controller it is passed to.
    std::shared_ptr<ExchangeInputModel> Form(const std::string& input) {
        auto form = std::make_shared<ExchangeInputModel>();
        form->Input.Set(MakeResource(input, 0));
        form->Output.Set(MakeResource("COIN", 0));
        return form;
    }

    /// A client of the game's own models and account whose answers the test gives.
    std::shared_ptr<ExchangeClient> ScriptedClient() { return Services().Create<ExchangeClient>(scripted); }

    // Being a fixture member, this outlives the clients that the test bodies create over it. The
    // tests read Queries back from it to count what was asked.
    ScriptedGraphQL scripted;
};

TEST_F(Exchange, AnEditMakesTheQuoteInFlightStaleAndTheFormInvalid) {
    auto& controller = Resolve<ExchangeController>();
    const auto form = Form("MUD");
    // Holding the reply keeps the quote for 5 in flight while the form is edited again. The 0.3 s
    // that follow outlast the 0.2 s of quiet that typing needs, so the question has left by then.
    Backend().HoldReplies("exactInputQuote");
    controller.UpdateInput(form, 5);
    Advance(0.3s);
    EXPECT_FALSE(form->IsValid.Value());

    controller.UpdateInput(form, 7);
    Backend().ReleaseReplies();
    // A tenth of a second is shorter than the quiet time, so 7 has not been asked yet and the
    // answer for 5 is the one that can arrive here.
    Advance(0.1s);
    EXPECT_FALSE(form->IsValid.Value()) << "the answer for 5 must not settle the form that now asks for 7";
    EXPECT_EQ(form->CurrentQuote.Value(), nullptr);

    Advance(1s);
    ASSERT_TRUE(form->IsValid.Value());
    EXPECT_DOUBLE_EQ(form->CurrentQuote.Value()->Input.Value()->Amount.Value(), 7);

    // The order matters. SetOutput comes after SwapDirection because before it the output is the
    // COIN side; after it COIN is given and the output is free to become SAND. Each pass ends with
    // the replies released and a second gone, so the next edit starts from a form that had time to
    // settle.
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
    // The controller works on the client it is given, so the client is declared first and thereby
    // destroyed last.
    const auto controller = Services().Create<ExchangeController>(*client);
    // The field names the operation being answered, while the quote inside says EXACT_INPUT for
    // both directions. The answer must name the form's own input resource, or it is not written to
    // the form.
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
    // The wait has to be exceeded, not just reached: at exactly 200 ms nothing has been asked, and
    // one millisecond later the query is there.
    Advance(200ms);
    EXPECT_TRUE(scripted.Queries.empty()) << "still typing";
    Advance(1ms);
    ASSERT_EQ(scripted.Queries.size(), 1u) << "a single unit is quoted";
    EXPECT_TRUE(form->IsValid.Value());
    EXPECT_DOUBLE_EQ(received(), 0.25);

    answer("exactOutputQuote", "MUD", 8, 2);
    // With these two flags the edit skips the 200 ms wait, so one millisecond is enough. The quote
    // runs backwards here: 2 COIN are wanted, and the answer fills in 8 MUD on the input side.
    controller->UpdateOutput(form, 2, false, true);
    Advance(1ms);
    ASSERT_EQ(scripted.Queries.size(), 2u) << "a picked amount is quoted at once";
    EXPECT_DOUBLE_EQ(given(), 8);

    // The execution reports 5 MUD for 0.12 COIN, but none of that goes into the form: both sides
    // return to zero from 8 and 2.
    scripted.Answer(fmt::format(R"({{"executeTrade": {{"tradeExecution": {}}}}})", Execution("t", Completed)));
    Await(controller->ExecuteTrade(form, TradeSource::Exchange));
    EXPECT_EQ(given(), 0);
    EXPECT_EQ(received(), 0);

    // The form still gives MUD, so the 9 CLAY of this answer must not show up as 9 MUD.
    answer("exactOutputQuote", "CLAY", 9, 3);
    controller->UpdateOutput(form, 3, false, true);
    Advance(1ms);
    EXPECT_EQ(given(), 0) << "a quote for another resource writes nothing here";

    // The quotes after these edits come back empty, so each side shows what the edit left.
    const size_t asked = scripted.Queries.size();
    // The new input starts at zero while the output keeps its 3 COIN, so the quote is asked by the
    // output. The swap then moves the COIN to the input side, which is why the next two edits are
    // asked by the input. An answer queued under the wrong operation would not fit the edit.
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

    // The quote is requested directly, without an edit or a wait, so the missing side alone is
    // what stops it.
    form->Output.Set(nullptr);
    Await(controller->UpdateInputQuote(form));
    EXPECT_EQ(scripted.Queries.size(), asked + 3) << "a form without its other side asks nothing";
    // The output starts at 4 so that the zero read below proves a write: an input of nothing
    // clears the other side and leaves the form valid without a query.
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
    // Zero makes a valid form, since there is nothing to quote, so validity alone does not allow a
    // trade. ExecuteTrade must still throw, and before a trade event is tracked.
    controller.UpdateInput(form, 0);
    Advance(0.5s);
    EXPECT_TRUE(form->IsValid.Value());
    EXPECT_THROW(Await(controller.ExecuteTrade(form, TradeSource::Exchange)), std::exception);
    EXPECT_TRUE(Tracked("trade").empty());

    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    // Taken once the page has opened and settled, so that quotes asked on opening do not count
    // against the typed texts.
    const int quotes = Backend().CountRequests("Quote");
    for (const auto* typed : {"-5", "-0.5", "abc"}) {
        Type("ExchangePage/Give", typed);
        Advance(1s);
        EXPECT_TRUE(IsShown("ExchangePage/SwapDisabled")) << typed;
        EXPECT_EQ(Backend().CountRequests("Quote"), quotes) << typed << ": counts as nothing, which needs no quote";
    }
    // Shows that the count does move for a real amount; without this the equal counts above could
    // come from a page that never asks.
    Type("ExchangePage/Give", "5");
    Advance(1s);
    EXPECT_GT(Backend().CountRequests("Quote"), quotes) << "an amount is quoted";
}

TEST_F(Exchange, ATradeThatComesBackSettledIsNeitherFollowedNorTakenTwice) {
    const auto client = ScriptedClient();
    const double mud = Held("MUD");
    // The reply already carries the finished trade, so the execution is complete on return and
    // never enters the pending list.
    scripted.Answer(fmt::format(R"({{"executeTrade": {{"tradeExecution": {}}}}})", Execution("settled", Completed)));
    const auto execution =
        Await(client->ExecuteTrade(MakeResource("MUD", 5), MakeResource("COIN", 0.1), QuoteType::EXACT_INPUT));
    EXPECT_EQ(execution->State.Value(), TransactionState::COMPLETED);
    // Compares shared pointers, so the history must hold the very object that was returned, at its
    // front.
    EXPECT_EQ(Resolve<TradeHistoryModel>().Trades[0], execution);
    EXPECT_TRUE(Resolve<TradeHistoryModel>().PendingTrades.IsEmpty());
    // Taking the input locally as well would leave 5 MUD less than before.
    EXPECT_DOUBLE_EQ(Held("MUD"), mud);
}

// The prices are asked again every minute, and a pending trade every two seconds until it settles.
TEST_F(Exchange, PricesArePolledEveryMinuteAndAPendingTradeEveryTwoSeconds) {
    const auto client = ScriptedClient();
    // Counts the queries whose text contains the operation's name, so polls for prices and for
    // trades can be told apart in one list.
    const auto asked = [&](const char* operation) {
        return std::ranges::count_if(scripted.Queries,
                                     [&](const auto& query) { return query.find(operation) != std::string::npos; });
    };
    const auto prices = R"({"exchangePriceList": {"baseSymbol": "COIN", "prices": [{"referenceSymbol": "MUD",
        "amount": 1}]}})";
    scripted.Answer(prices);
    // Read before Initialize, which asks for the prices at once, so the minute is measured from
    // that first request.
    const DateTime start = Clock::UtcNow();
    client->Initialize();
    ASSERT_EQ(asked("exchangePriceList"), 1);
    // A trade of null leaves the execution pending, and that starts the polling.
    scripted.Answer(fmt::format(R"({{"executeTrade": {{"tradeExecution": {}}}}})", Execution("p", "null")));
    const auto execution =
        Await(client->ExecuteTrade(MakeResource("MUD", 1), MakeResource("COIN", 0.1), QuoteType::EXACT_INPUT));
    // Queued before the clock moves, because the poll that takes it fires inside Advance. As with
    // typing, exactly 2000 ms is still too early and 2001 ms is not.
    scripted.Answer(fmt::format(R"({{"account": {{"tradeExecutionById": {}}}}})", Execution("p", Completed)));
    Advance(2000ms);
    EXPECT_EQ(asked("tradeExecutionById"), 0);
    Advance(1ms);
    EXPECT_EQ(asked("tradeExecutionById"), 1);
    Sync();
    EXPECT_EQ(execution->State.Value(), TransactionState::COMPLETED);
    // Ten seconds would have room for several more polls if settling did not end them.
    Advance(10s);
    EXPECT_EQ(asked("tradeExecutionById"), 1) << "a settled trade is not asked for again";

    scripted.Answer(prices);
    // Takes off the time already spent, so the clock stands at 60000 ms after the start. With the
    // 2001 ms and 10 s above alone, that leaves 47999 ms to go.
    Advance(std::chrono::milliseconds(60000 - static_cast<int64_t>((Clock::UtcNow() - start).TotalMilliseconds())));
    EXPECT_EQ(asked("exchangePriceList"), 1);
    Advance(1ms);
    EXPECT_EQ(asked("exchangePriceList"), 2);
}

TEST_F(Exchange, ATradeThatTheAccountCannotCoverLocallyIsStillFollowed) {
    const auto client = ScriptedClient();
    // Must be announced before the trade, as the error is logged while the trade runs: a billion
    // MUD cannot be deducted from this account.
    ExpectLoggedError("could not be taken locally");
    scripted.Answer(fmt::format(R"({{"executeTrade": {{"tradeExecution": {}}}}})", Execution("big", "null")));
    const auto execution =
        Await(client->ExecuteTrade(MakeResource("MUD", 1e9), MakeResource("COIN", 0.1), QuoteType::EXACT_INPUT));
    EXPECT_EQ(Resolve<TradeHistoryModel>().PendingTrades.Count(), 1);

    scripted.Answer(fmt::format(R"({{"account": {{"tradeExecutionById": {}}}}})", Execution("big", Completed)));
    // Three seconds pass the first poll at two seconds, which brings the settled answer. The trade
    // completes although its input was never deducted locally.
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
    // Moves the market on the server after the page has its quote and before the swap is tapped.
    // The page therefore trades on the old price, and the server refuses. Moved any earlier, the
    // quote would already carry the new price.
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        auto& market = Sandbox::OpenMarket(player);
        Sandbox::SwapExactInput(market, {"EARTH", 2000000}, "COIN");
    });
    Tap("ExchangePage/Swap");
    // Half a second is less than the two seconds to the first poll, so the input is seen deducted
    // while the trade is still pending. The ten seconds further down let the failure arrive and
    // the 100 EARTH return.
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
    // Captures the number between the equals sign and the next sprite, which is what one unit of
    // the input is worth.
    static const std::regex rate(R"re(= ([0-9.]+)<sprite)re");
    for (const double earth : {40.0, 300.0}) {
        Type("ExchangePage/Give", fmt::format("{}", earth));
        Advance(1s);
        std::smatch quoted;
        const std::string line = TextOf("ExchangePage/Rate");
        ASSERT_TRUE(std::regex_search(line, quoted, rate)) << line;
        const double expected = earth * std::stod(quoted[1]);
        // Guards the amounts chosen above. For 300 EARTH to stay below 10 the rate must be under
        // 1/30, and then 40 EARTH bring less than 1.34.
        ASSERT_LT(expected, 10) << "a case for two decimals";
        SavePicture(fmt::format("exchange-output-{}", earth));
        const std::string shown = TextOf("ExchangePage/Get");
        // Text that is no number becomes -1 and fails the comparison instead of throwing. An
        // output of 0.41 cut to a whole number would read 0 and miss by far more than 0.01.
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
        // Without a real balance, the checks on Max and on the cap could pass with nothing to
        // give.
        ASSERT_GT(Held(symbol), 10) << symbol;
        Tap("ExchangePage/Max");
        Advance(1s);
        EXPECT_DOUBLE_EQ(given(), Held(symbol)) << symbol;
        EXPECT_TRUE(IsShown("ExchangePage/Swap")) << symbol;
        // The page must cut this back to the balance itself: with 500 held, typing 1500 leaves 500
        // in the field.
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
    // The leeway is one percent of the cost, not a fixed amount, because the rate is read back
    // from rounded text. At a rate of 0.01 half a coin costs 50, give or take 0.5.
    EXPECT_NEAR(given(), 0.5 / std::stod(quoted[1]), 0.01 * given()) << "the cost of half a coin";

    const auto chevronTint = [&](const std::string& side) {
        return Image(Find("ExchangePage/" + side + "/Chevron")).GetColor();
    };
    const auto chevron = [&](const std::string& side) { return chevronTint(side).A; };
    EXPECT_FLOAT_EQ(chevron("GiveSymbol"), 1);
    EXPECT_FLOAT_EQ(chevron("GetSymbol"), 0.4f) << "the coin side's chevron is greyed";
    // The alpha is set to 1 before comparing, since the greyed side differs in alpha by design and
    // only the colour should match.
    EXPECT_EQ(chevronTint("GiveSymbol"), chevronTint("GetSymbol").WithAlpha(1)) << "both chevrons keep their colour";
    Tap("ExchangePage/GetSymbol");
    Advance(1s);
    EXPECT_FALSE(IsShown("Choice_MUD")) << "the coin side offers no choice";

    // The grey moves with the coin, so it marks the side that holds COIN and not a fixed place on
    // the form.
    Tap("ExchangePage/SwapDirection");
    Advance(1s);
    EXPECT_FLOAT_EQ(chevron("GiveSymbol"), 0.4f) << "the coin is given now";
    EXPECT_FLOAT_EQ(chevron("GetSymbol"), 1);
    Tap("ExchangePage/GiveSymbol");
    Advance(1s);
    EXPECT_FALSE(IsShown("Choice_MUD")) << "nor when it is given";
    ASSERT_GT(Held("COIN"), 1);
    Tap("ExchangePage/Max");
    Advance(1s);
    EXPECT_DOUBLE_EQ(given(), Held("COIN")) << "the coins held can all be given";
    // Turns the form back so that the give side holds a resource again and its list can open.
    Tap("ExchangePage/SwapDirection");
    Advance(1s);
    // MUD is held, but the market stops pricing it.
    auto& prices = *Resolve<ExchangeModel>().CurrentPriceList.Value();
    // Edits the live price list in place, before the list of choices is opened. MUD stays in the
    // account, so its absence from the list can only come from its missing price.
    prices.Prices.Remove(prices.GetBySymbol("MUD"));
    Tap("ExchangePage/GiveSymbol");
    Advance(1s);
    EXPECT_FALSE(IsShown("Choice_MUD"));
    for (const auto& resource : Resolve<AccountModel>().Resources) {
        const std::string& symbol = resource->Symbol.Value();
        // Goes through the whole account: COIN is held but is the base symbol, MUD is held but has
        // no price now, and neither may be offered.
        EXPECT_EQ(IsShown("Choice_" + symbol), symbol != prices.BaseSymbol && prices.GetBySymbol(symbol) != nullptr)
            << symbol << ": only what the exchange prices can be given";
    }
}

// The rate reads the quote as it came, each word of a name that starts with a letter as its sprite; the received
// amount keeps its decimals below a hundred; and the swap waits for a quote that fits what is typed.
TEST_F(Exchange, TheRateAndTheReceivedAmountReadTheQuoteAsItCame) {
    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    EXPECT_EQ(TextOf("ExchangePage/Give"), "") << "a fresh form shows its placeholders";
    EXPECT_EQ(TextOf("ExchangePage/Get"), "");
    // The rate is output divided by input, to five decimals: 99.5 / 4 gives 24.87500, and an input
    // of 0 gives 0.00000 instead of a division by zero. From a hundred on the received amount
    // loses its decimals, so 100.5 shows as 100. The cases build on each other: the last quote has
    // no output, so the 100 of the case before stays.
    const struct {
        const char* Typed;
        std::string Quote;
        const char* Rate;
        const char* Received;
    } cases[] = {
        {"1", R"("input": {"symbol": "EARTH", "amount": 1}, "output": {"symbol": "COIN", "amount": 0.5})",
         "1<sprite name=earth> = 0.50000<sprite name=coin>", "0.5"},
        {"2", R"("input": {"symbol": "EARTH", "amount": 0}, "output": {"symbol": "COIN", "amount": 5})",
         "1<sprite name=earth> = 0.00000<sprite name=coin>", "5"},
        {"3", R"("input": {"symbol": "EARTH 2", "amount": 4}, "output": {"symbol": "COIN", "amount": 2})",
         "1<sprite name=earth> 2 = 0.50000<sprite name=coin>", "2"},
        {"4", R"("input": {"symbol": "EARTH", "amount": 4}, "output": {"symbol": "COIN", "amount": 99.5})",
         "1<sprite name=earth> = 24.87500<sprite name=coin>", "99.5"},
        {"5", R"("input": {"symbol": "EARTH", "amount": 5}, "output": {"symbol": "COIN", "amount": 100.5})",
         "1<sprite name=earth> = 20.10000<sprite name=coin>", "100"},
        {"6", R"("input": {"symbol": "EARTH", "amount": 6})", nullptr, "100"},
    };
    for (const auto& [typed, quote, rate, received] : cases) {
        SCOPED_TRACE(typed);
        const std::string reply = R"({"data": {"exactInputQuote": {"type": "EXACT_INPUT", )" + quote + "}}}";
        // Replaces the whole answer to the quote and passes other replies through unchanged. The
        // text is captured by value because the callback stays in place after this pass of the
        // loop has ended.
        Backend().DamageReplies([reply](const std::string& text) {
            return text.find("exactInputQuote") != std::string::npos ? reply : text;
        });
        Type("ExchangePage/Give", typed);
        // A single step falls within the quiet time after typing, so the swap has to be disabled
        // although a quote for the previous amount is still shown.
        Step();
        EXPECT_TRUE(IsShown("ExchangePage/SwapDisabled")) << "no quote fits the typed amount yet";
        Advance(1s);
        if (rate != nullptr) {
            EXPECT_EQ(TextOf("ExchangePage/Rate"), rate);
        } else {
            EXPECT_FALSE(IsShown("ExchangePage/Rate")) << "a quote without both sides gives no rate";
        }
        EXPECT_EQ(TextOf("ExchangePage/Get"), received);
        EXPECT_TRUE(IsShown("ExchangePage/Swap"));
    }
    Backend().DamageReplies({});
}

// Each price shows the server's hint, and a dash where there is none.
TEST_F(Exchange, EachPriceShowsTheServersHint) {
    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    const auto& prices = Resolve<ExchangeModel>().CurrentPriceList.Value()->Prices;
    // With no prices there would be no hint to read, and the loop below would change nothing.
    ASSERT_FALSE(prices.IsEmpty());
    std::set<std::string> hints;
    // Unknown comes last because the final check reads the hint that the last pass leaves.
    for (const auto recommendation : {Recommendation::SELL, Recommendation::BUY, Recommendation::Unknown}) {
        // Sets the same hint on the entire list, so it does not matter which row the text is read
        // from.
        for (const auto& price : prices) {
            price->Recommendation.Set(recommendation);
        }
        Step();
        hints.insert(TextOf("ExchangePage/Prices/Hint"));
    }
    EXPECT_EQ(hints.size(), 3u) << "selling, buying and no hint each read their own way";
    EXPECT_EQ(TextOf("ExchangePage/Prices/Hint"), "-");
}

TEST_F(Exchange, RefreshingThePricesAsksForThemAndAFailureSaysSo) {
    Resolve<PageModel>().CurrentPage.Set(Page::EXCHANGE);
    Advance(2s);
    // Opening the page or the minute's poll may have asked already, so the refresh is measured
    // against the count at this point.
    const int asked = Backend().CountRequests("exchangePriceList");
    Tap("ExchangePage/RefreshPrices");
    Advance(1s);
    EXPECT_EQ(Backend().CountRequests("exchangePriceList"), asked + 1);

    // The refusal stays in force however often the list is asked for, so the message must come up
    // in the end; it gets up to 20 seconds.
    Backend().Fail(Sandbox::Fault::Refused, "exchangePriceList", Sandbox::Server::Always);
    Tap("ExchangePage/RefreshPrices");
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("Body"); }, 20s));
    EXPECT_EQ(TextOf("Body"), "Failed to get price list");
    Tap("Confirm");
}

TEST_F(Exchange, ALiquidityWriteThatTheServerRefusesFailsAtOnceWithItsReason) {
    const auto client = Services().Create<BankClient>(scripted);
    const auto controller = Services().Create<BankController>(*client);
    // The answer has both a block number and a reason. The reason wins: a write that reached a
    // block still counts as refused.
    scripted.Answer(
        R"({"liquidityPositionExecution": {"id": "x", "blockNumber": 12, "errorReason": "Resource COIN is short"}})");
    const auto wait = controller->WaitForLiquidityPositionExecution("x");
    // Far less than the two seconds between looks, so the failure has to come from the first
    // answer.
    Advance(0.1s);
    ASSERT_TRUE(wait.IsFaulted());
    // Result rethrows what the task failed with, so the server's reason must arrive as the
    // exception's message, word for word.
    EXPECT_THAT([&] { wait.Result(); }, testing::ThrowsMessage<std::runtime_error>("Resource COIN is short"));
    EXPECT_EQ(scripted.Queries.size(), 1u);
}

// A liquidity write is looked for 45 times, two seconds apart, before it counts as unconfirmed.
TEST_F(Exchange, ALiquidityWriteIsLookedForFortyFiveTimesTwoSecondsApart) {
    const auto client = Services().Create<BankClient>(scripted);
    const auto controller = Services().Create<BankController>(*client);
    // One answer more than the 45 looks, so that a 46th look would find an answer and show up in
    // the count at the end.
    for (int look = 0; look < 46; ++look) {
        // No block number and no reason means neither confirmed nor refused, so the wait goes on.
        scripted.Answer(R"({"liquidityPositionExecution": {"id": "x", "blockNumber": null, "errorReason": ""}})");
    }
    const auto wait = controller->WaitForLiquidityPositionExecution("x");
    ASSERT_EQ(scripted.Queries.size(), 1u);
    // The first look happens at once, and the next ones at 2 s and 4 s. Unlike the poll of a
    // pending trade, this one is due at exactly 2000 ms.
    for (size_t look = 2; look <= 3; ++look) {
        Advance(1999ms);
        EXPECT_EQ(scripted.Queries.size(), look - 1);
        Advance(1ms);
        ASSERT_EQ(scripted.Queries.size(), look);
    }
    // The 45th look falls 44 pauses after the first, at 88 s, so three minutes more lie well
    // beyond the timeout and would reveal any further look.
    Advance(3min);
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THAT([&] { wait.Result(); }, testing::ThrowsMessage<std::runtime_error>(
                                            "Timeout waiting for liquidity position execution confirmation"));
    EXPECT_EQ(scripted.Queries.size(), 45u);
}

} // namespace
} // namespace Trelk::Testing
