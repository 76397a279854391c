/*
 * Runs the launched game against its sandbox backend and checks that the player's account and the
 * server's agree after uploads, pushes, refreshes and errors. Player actions go through the
 * controllers and reach the server in batches, while pushes come in through the web socket's
 * message event. The time of the last action links the two directions, deciding whether a push is
 * still fresh enough to apply. Where the sandbox cannot give a wanted answer, a test raises a
 * message itself or builds an AccountClient on a scripted server.
 */
#include "backend/clients/IWebSocketClient.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "state/clients/AccountClient.h"
#include "state/controllers/AccountController.h"
#include "state/controllers/BatteryController.h"
#include "state/controllers/MineController.h"
#include "state/models/AccountModel.h"
#include "state/models/HalvoraModel.h"
#include "support/Game.h"
#include "support/ScriptedGraphQL.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class AccountSync : public Game {
protected:
    void SetUp() override { Launch("mid"); }

    AccountModel& Player() { return Resolve<AccountModel>(); }
    double Earth() { return GetValueBySymbol(Player().Resources, "EARTH"); }
    MineModel& Mine() { return *Resolve<HalvoraModel>().Mines[0]; }
    // Raises the socket's event directly, so a test can pick the exact text and time of a message,
    // including ones that are malformed.
    void Receive(const std::string& text) { Resolve<IWebSocketClient>().OnMessage.Raise(text); }

    // The time is the first value in the text though it is the second parameter, so the format
    // arguments are swapped.
    void PushEarth(double amount, int64_t lastUserActionAt) {
        Receive(fmt::format(R"({{"type": "RESOURCE_BALANCE_UPDATE", "data": {{"lastUserActionAt": {},
                                "balances": [{{"symbol": "EARTH", "amount": {}}}]}}}})",
                            lastUserActionAt, amount));
    }
};

// A reply that left the server before the latest action carries an older balance, and must not
// overwrite what the player has gained since.
TEST_F(AccountSync, ASlowReplyDoesNotUndoALaterAction) {
    Resolve<MineController>().StartMine(Mine());
    // Replies are held before the upload is asked for, so the claim below falls between the
    // request and its reply.
    Backend().HoldReplies("user-actions");
    const Task<> upload = Resolve<AccountController>().RequestAccountUpdate();
    Advance(8s);
    Resolve<MineController>().ClaimMineOutput(Mine());

    const double claimed = Earth();
    // Comparing only the final balance would miss a drop that is later corrected, so every amount
    // reported while the reply is applied is checked. The subscription is bound to this lifetime.
    const Lifetime watch;
    Player().ObserveResourceAmount("EARTH").Subscribe(watch, [&](double amount) { EXPECT_EQ(amount, claimed); });
    Backend().ReleaseReplies();
    Await(upload);
    // The second sync brings the claim itself to the server, whose balance must then match the one
    // on the device.
    Sync();
    EXPECT_EQ(Backend().Balance("EARTH"), claimed);
}

// A push replaces the balance when its time is equal to or later than the last action's, and is
// ignored when it is earlier.
TEST_F(AccountSync, APushIsAppliedAndAcknowledgedUnlessItIsOlderThanTheLastAction) {
    const double before = Earth();
    Backend().Give("EARTH", 5);
    Sync();
    EXPECT_EQ(Earth(), before + 5);
    EXPECT_EQ(Backend().UnacknowledgedPushes(), 0);

    Resolve<MineController>().StartMine(Mine());
    // Starting the mine sets this time. A push one millisecond before it is refused and the
    // balance stays, while one at exactly this time is applied and sets the balance to 2, a
    // replacement and not an addition.
    const int64_t stamp = Player().LastUserActionEpochTimeMs;
    PushEarth(1, stamp - 1);
    EXPECT_EQ(Earth(), before + 5);
    PushEarth(2, stamp);
    EXPECT_EQ(Earth(), 2);
    EXPECT_EQ(Player().Resources.Count(), 1);

    // A push without a time is refused even by an account that has not acted yet; the first millisecond is a time.
    Player().LastUserActionEpochTimeMs = 0;
    // Time 0 equals the stored 0, so the rule for equal times would let it through; it is refused
    // because 0 stands for no time. Time 1 is accepted.
    PushEarth(3, 0);
    EXPECT_EQ(Earth(), 2);
    PushEarth(4, 1);
    EXPECT_EQ(Earth(), 4);
    // Set back to 0 so that the next push can be refused only for naming no time, not for being
    // older than an action.
    Player().LastUserActionEpochTimeMs = 0;
    Receive(R"({"type": "RESOURCE_BALANCE_UPDATE", "data": {"balances": [{"symbol": "EARTH", "amount": 5}]}})");
    EXPECT_EQ(Earth(), 4) << "a push that names no time";
}

// Messages of a wrong shape or type end up in the log, and the socket goes on handling the ones
// that follow.
TEST_F(AccountSync, AMessageThatCannotBeHandledIsLoggedAndDropped) {
    // Each message is paired with a part of the log line it must cause. Type names are matched
    // with their case, so the lower-case name is not recognized.
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "could not be parsed: [1]"},
        {"{}", "Received message without type"},
        {R"({"type": "resource_balance_update"})", "unrecognized type: resource_balance_update"},
        {R"({"type": "2"})", "Unable to handle message 2"},
    };
    ExpectLoggedError(R"(no "data")");
    for (const auto& [message, logged] : cases) {
        // The log grows over the whole test, so each message is judged by how much the count
        // rises. The array adds nothing to this count, as it has a log line of its own; each of
        // the three objects adds one.
        const int dropped = TimesLogged("Received unrecognized message");
        Receive(message);
        EXPECT_EQ(TimesLogged(logged), 1) << message;
        EXPECT_EQ(TimesLogged("Received unrecognized message"), dropped + (message[0] == '{' ? 1 : 0)) << message;
    }
    const int dropped = TimesLogged("Received unrecognized message");
    Receive(R"({"type": "RESOURCE_BALANCE_UPDATE", "data": {"lastUserActionAt": 1, "balances": []}})");
    EXPECT_EQ(TimesLogged("Received unrecognized message"), dropped) << "a message that was handled";
}

// An error pushed by the server and a batch that cannot be delivered lead to different texts on
// the screen.
TEST_F(AccountSync, AFailedBatchAndAPushedErrorEachTellThePlayer) {
    ExpectLoggedError("Web Socket received error message");
    Receive(R"({"error": "Too fast"})");
    Advance(1s);
    EXPECT_THAT(ShownTexts(), testing::Contains("The game will reload soon. Details: Too fast"));

    // The second half starts from a restarted game, so the reload announced by the first error
    // does not get in its way.
    Restart();
    ExpectLoggedError("BadGatewayException");
    // The fault is set before the action and stays on, so no repeated attempt at the upload can
    // succeed before the text is looked for.
    Backend().Fail(Sandbox::Fault::BadGateway, "user-actions", Sandbox::Server::Always);
    Resolve<MineController>().StartMine(Mine());
    Advance(11s);
    EXPECT_THAT(ShownTexts(), testing::Contains("Connection lost"));
}

// A refresh rewrites the account's values but leaves its wallets in place, and an answer lacking
// required fields throws instead of being applied in part.
TEST_F(AccountSync, ARefreshKeepsTheWalletsAndAnUnreadableAnswerFails) {
    const int wallets = Player().Wallets.Count();
    // Without a wallet to begin with, the comparison after the refresh would hold for 0 and 0 and
    // show nothing.
    ASSERT_GT(wallets, 0);
    // A value of -1 marks the field as not refreshed; any value from 0 up shows that the server's
    // answer was written over it.
    Player().SkillPoints.Set(-1);
    Await(Resolve<AccountController>().RequestAccountUpdate());
    EXPECT_GE(Player().SkillPoints.Value(), 0);
    EXPECT_EQ(Player().Wallets.Count(), wallets);

    for (const char* answer : {"{}", R"({"account": {"id": "1"}})"}) {
        EXPECT_THROW(Resolve<AccountClient>().UpdateAccountFromResponse(Json::Parse(answer)), JsonException) << answer;
    }
}

// A reply that cannot be read leaves the time of the last action alone; otherwise later pushes
// would be measured against a reply that was never applied.
TEST_F(AccountSync, ABatchReplyIsReadWholeBeforeItMovesTheLastActionTime) {
    const int64_t stamp = Player().LastUserActionEpochTimeMs;
    // The account is inserted as raw JSON, so a case can pass an object or null. The time is a
    // second after the current one, which makes a move easy to see.
    const auto reply = [&](const char* account) {
        return FromJson<UserActionsBatchResponseDTO>(Json::Parse(
            fmt::format(R"({{"data": {{"processed": [], "updatedAt": {}, "account": {}}}}})", stamp + 1000, account)));
    };
    auto& controller = Resolve<AccountController>();

    // The reply is parsed inside the lambda too, so the exception is caught whether it comes from
    // reading or from applying it. The message must give the full path of the bad field.
    EXPECT_THAT([&] { controller.UpdateAccountFromResponse(reply(R"({"power": "full"})")); },
                testing::ThrowsMessage<JsonException>(testing::HasSubstr("at data.account.power")));
    EXPECT_EQ(Player().LastUserActionEpochTimeMs, stamp);

    const float power = Player().Power.Value();
    // A null account is valid: the time moves on by 1000 while the power stays as it was.
    controller.UpdateAccountFromResponse(reply("null"));
    EXPECT_EQ(Player().LastUserActionEpochTimeMs, stamp + 1000);
    EXPECT_EQ(Player().Power.Value(), power);
}

// An ad's boost of a mine counts only once the server lists that very mine as boosted, and the account is fetched
// only while the game holds none.
TEST_F(AccountSync, TheAccountClientAsksTheServerOnlyForWhatItLacks) {
    ScriptedGraphQL server;
    const auto client = Services().Create<AccountClient>(server);
    // "slow" is listed without a boost and "gone" is not listed at all; both give false. The
    // answer also lists "new" without the flag, which must not stop the others from being read.
    const std::pair<const char*, bool> mines[] = {{"slow", false}, {"fast", true}, {"gone", false}};
    for (const auto& [mine, boosted] : mines) {
        // The answer is given anew for each mine, as every call asks the server again.
        server.Answer(R"({"account": {"mines": [{"id": "slow", "boostedNextRun": false},
                                                {"id": "fast", "boostedNextRun": true}, {"id": "new"}]}})");
        EXPECT_EQ(Await(client->FetchMineIsBoosted(mine)), boosted) << mine;
    }

    // The account is asked for only while the game has none.
    server.Queries.clear();
    // The address is compared, so the client must hand back the game's own account and not a copy.
    EXPECT_EQ(Await(client->GetAccount()), &Player());
    EXPECT_THAT(server.Queries, testing::IsEmpty());
    // Clearing this flag is what makes the client treat the account as missing; the fetch sets it
    // again.
    Player().IsInitialized.Set(false);
    server.Answer(R"({"account": {"id": "1", "updatedAt": "2100-01-01T00:00:00Z", "skillPoints": 7,
                     "claimedMasterpieceIds": [], "eventBoosters": [], "adWatchCounts": []}})");
    Await(client->GetAccount());
    EXPECT_EQ(server.Queries.size(), 1);
    EXPECT_TRUE(Player().IsInitialized.Value());
    EXPECT_EQ(Player().SkillPoints.Value(), 7);
}

// Only a clear yes from the server counts as a deletion, and an account marked so is no longer
// updated from later fetches.
TEST_F(AccountSync, ADeletionCountsOnlyOnceTheServerHasMarkedTheAccount) {
    ScriptedGraphQL refusing;
    refusing.Answer(R"({"markForDeletion": false})");
    // One answer serves two calls: the first is told false, the second gets no data, and both must
    // report false without throwing.
    const auto client = Services().Create<AccountClient>(refusing);
    EXPECT_FALSE(Await(client->MarkAccountForDeletion()));
    EXPECT_FALSE(Await(client->MarkAccountForDeletion())) << "without data";
    EXPECT_TRUE(Await(Resolve<AccountController>().DeleteAccount()));

    ExpectLoggedError("Account was deleted");
    // The -1 must survive the fetch, which shows that the answer for a deleted account was not
    // applied.
    Player().SkillPoints.Set(-1);
    Await(Resolve<AccountClient>().FetchAndUpdateAccount());
    Advance(1s);
    EXPECT_EQ(Player().SkillPoints.Value(), -1);
}

// The offer is made when the power reaches zero, not before, and is not repeated while the battery
// stays empty.
TEST_F(AccountSync, AnEmptyBatteryIsOfferedAFillOnce) {
    const int full = static_cast<int>(Player().MaxPower());
    // Taking full - 1 leaves a power of 1, so nothing is offered yet; the next 1 empties the
    // battery. Taking 0 from the empty battery then changes nothing and must not bring a second
    // offer.
    Player().DecreasePowerBy(full - 1);
    EXPECT_EQ(TimesLogged(BatteryController::ZeroBatteryPlacement), 0);
    Player().DecreasePowerBy(1);
    Player().DecreasePowerBy(0);
    EXPECT_EQ(TimesLogged(BatteryController::ZeroBatteryPlacement), 1);

    auto& battery = Resolve<BatteryController>();
    // From empty, this leaves the battery 2 short of full, so the fill is worth exactly 2 and the
    // watched ad brings the power to full.
    Player().IncreasePowerBy(full - 2);
    EXPECT_EQ(battery.GetBatteryFillValue(), 2);
    battery.OnBatteryFillAdWatched();
    EXPECT_EQ(Player().Power.Value(), full);
}

} // namespace
} // namespace Trelk::Testing
