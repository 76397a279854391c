/*
 * Checks how the game behaves when its link to the server is slow, faulty, closed or offset in
 * time. Tests arm a fault, a held reply or a maintenance state on the sandbox backend, let the
 * client run into it, and then compare request counts, modals and model values. Player actions
 * take effect in the client's models first and travel to the server in batches, so a lost batch
 * ends in a reload that brings back the server's state. Most waiting happens in game time through
 * Advance, but websocket traffic needs real time and goes through Hears.
 */
#include "backend/clients/ApiTokenProvider.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "backend/factories/ErrorModalFactory.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "state/clients/HalvoraClient.h"
#include "state/controllers/MineController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/Game.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using Sandbox::Fault;
using testing::HasSubstr;

// These fragments identify requests on the backend, both for counting them and for choosing which
// ones fail or are held.
constexpr auto Ingest = "/user-actions/ingest";
constexpr auto Download = "AggregatedHalvoraConfigurationQuery";
constexpr auto Checksum = "query { checksum }";

class BackendLink : public Game {
protected:
    MineModel& Mine() { return *Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0); }
    void UpgradeMine() { Resolve<MineController>().UpgradeMine(Mine()); }
    double Held(std::string_view symbol) { return Resolve<AccountModel>().RequireResource(symbol).Amount.Value(); }

    /// Queues actions that the server accepts any number of times.
    void Act(int count) {
        // The actions share one area and differ in nothing but their timestamps, so the count
        // alone decides how full the queue gets.
        const std::string areaId = Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD").at(0)->Id;
        for (int index = 0; index < count; ++index) {
            Resolve<HalvoraClient>().TrackUserAction(UserActionType::SET_AREA_BOOSTER, SetAreaBoosterAction{areaId},
                                                     Resolve<TimeProvider>().Now());
        }
    }

    /// Runs frames while something travels over the websocket, which takes real time.
    bool Hears(const std::function<bool()>& condition) {
        // Each poll steps the game by a millisecond before it asks again, so that what the socket
        // delivered can reach the models.
        return Network::PumpUntil([&] {
            Step(1ms);
            return condition();
        });
    }

    /// Taps the modal's button, and waits for the main scene to be built anew.
    void ConfirmAndReload(const std::string& modal) {
        // The token belongs to the scene that is about to go. Without waiting for it to die,
        // WaitForTown could be satisfied by the old town, which is still standing right after the
        // tap.
        const LifetimeToken formerScene = Services().Life();
        Tap(modal + "/Confirm");
        ASSERT_TRUE(AdvanceUntil([&] { return !formerScene.IsAlive(); }));
        WaitForTown();
        Advance(0.5s);
        EXPECT_FALSE(IsShown(modal));
    }

    void Picture(std::string_view name) {
        Advance(0.4s);
        SavePicture(name);
    }
};

TEST_F(BackendLink, TheConfigurationIsDownloadedOnlyWhenTheCacheIsNotCurrent) {
    const auto counts = [this] {
        // The first number counts downloads of the configuration, the second counts checksum
        // queries.
        return std::pair(Backend().CountRequests(Download), Backend().CountRequests(Checksum));
    };
    Launch();
    // With no cache there is nothing to compare, so the first launch downloads without asking for
    // a checksum. The restart asks once and downloads nothing.
    EXPECT_EQ(counts(), std::pair(1, 0));
    Restart();
    EXPECT_EQ(counts(), std::pair(1, 1));

    // A checksum that cannot match makes the next start ask, find a difference and download again:
    // both counts go from 1 to 2.
    Files::Write(DataPath("halvora-cached-config"), R"({"checksum": "of last week"})");
    Restart();
    EXPECT_EQ(counts(), std::pair(2, 2));
}

TEST_F(BackendLink, AFailingConfigurationQueryEndsInModalsThatLeadBackToTheTown) {
    ExpectLoggedError("GraphQLException: 502");
    AllowLoggedError("The configuration could not be loaded");
    Backend().Fail(Fault::BadGateway, Download);
    Boot();
    WaitFor("ErrorModal");
    Picture("error-start-up");
    // Other error modals may come before the one about the configuration. They are confirmed one
    // at a time, at most three, so that a wrong text fails the test instead of looping forever.
    for (int modal = 0; modal < 3 && TextOf("ErrorModal/Body") != "Failed to fetch halvora"; ++modal) {
        Tap("ErrorModal/Confirm");
        Advance(0.5s);
    }
    EXPECT_EQ(TextOf("ErrorModal/Body"), "Failed to fetch halvora");
    ConfirmAndReload("ErrorModal");
}

TEST_F(BackendLink, ActionsUploadByThemselvesAndSurviveARestart) {
    Launch("mid");
    const int level = Mine().Level.Value();
    UpgradeMine();
    // A single action is sent within ten seconds, while the five below are sent within a tenth of
    // a second.
    Advance(10.1s);
    EXPECT_EQ(Backend().CountRequests(Ingest), 1);
    Act(5);
    Advance(0.1s);
    EXPECT_EQ(Backend().CountRequests(Ingest), 2);

    // Boots again without going through Restart; the upgrade must come back from the server.
    Boot();
    WaitForTown();
    EXPECT_EQ(Mine().Level.Value(), level + 1);
}

TEST_F(BackendLink, TheFifteenthWaitingActionRaisesTheOverlayUntilTheQueueDrains) {
    Launch("mid");
    // With the replies held, nothing leaves the queue, so fourteen actions stay below the limit
    // and one more reaches it.
    Backend().HoldReplies(Ingest);
    Act(14);
    Advance(1s);
    EXPECT_FALSE(IsShown("BusyOverlay"));
    Act(1);
    Advance(1s);
    EXPECT_TRUE(IsShown("BusyOverlay"));

    Backend().ReleaseReplies();
    Advance(1s);
    EXPECT_FALSE(IsShown("BusyOverlay"));
}

TEST_F(BackendLink, AnExpiredTokenOrOneBadGatewayGoesUnnoticed) {
    Launch("mid");
    Resolve<ApiTokenProvider>().SetToken("jwt_expired");
    Act(1);
    Sync();
    for (const Fault fault : {Fault::BadGateway, Fault::LostReply}) {
        Backend().Fail(fault, Ingest);
        Act(1);
        Sync();
    }
    // Three actions, each sent twice: once into the expired token, the bad gateway or the lost
    // reply, and once more as the retry.
    EXPECT_EQ(Backend().CountRequests(Ingest), 6);
    EXPECT_FALSE(IsShown("ErrorModal"));
}

TEST_F(BackendLink, AFailedBatchReloadsTheServersState) {
    ExpectLoggedError("Bad Gateway");
    Launch("mid");
    const int level = Mine().Level.Value();
    // Two faults in a row also defeat the retry, which would have hidden a single one.
    Backend().Fail(Fault::BadGateway, Ingest, 2);
    UpgradeMine();
    Sync();

    EXPECT_EQ(TextOf("ErrorModal/Headline"), "Connection lost");
    Picture("connection-lost");
    // The client keeps its own upgraded level while the modal is open; the reload then replaces it
    // with the server's, which never received the upgrade.
    EXPECT_EQ(Mine().Level.Value(), level + 1);
    ConfirmAndReload("ErrorModal");
    EXPECT_EQ(Mine().Level.Value(), level);
}

TEST_F(BackendLink, PushesArriveAndAreAcknowledgedAlsoAfterTheSocketWasDropped) {
    Launch("mid");
    const double earth = Held("EARTH");
    Backend().Give("EARTH", 5);
    // Waiting for the acknowledgement as well as the amount shows that the push was both applied
    // and confirmed.
    ASSERT_TRUE(Hears([&] { return Held("EARTH") == earth + 5 && Backend().UnacknowledgedPushes() == 0; }));
    Advance(2s);
    EXPECT_THAT(ShownTexts(), testing::Contains(fmt::to_string(earth + 5)));

    Backend().DropSockets();
    // The second token request is the reconnect. The new socket must be registered before the next
    // gift, or there would be no connection to push it over.
    ASSERT_TRUE(Hears([&] { return Backend().CountRequests("/socket/token") == 2 && Backend().HasSocket(Uid()); }));
    Backend().Give("EARTH", 5);
    ASSERT_TRUE(Hears([&] { return Held("EARTH") == earth + 10; }));

    // Every token is a JWT, and so begins with an encoded brace.
    EXPECT_EQ(TimesLogged("eyJ"), 0);
}

TEST_F(BackendLink, AnErrorPushReloadsTheTown) {
    ExpectLoggedError("Web Socket received error message");
    Launch();
    Backend().SendToSocket(Uid(), R"({"error": "The <b>mine</b> is gone"})");
    ASSERT_TRUE(Hears([&] { return IsShown("ErrorModal"); }));

    EXPECT_EQ(TextOf("ErrorModal/Headline"), "Action failed");
    // The markup in the message has to arrive as plain characters, unchanged.
    EXPECT_THAT(TextOf("ErrorModal/Body"), HasSubstr("Details: The <b>mine</b> is gone"));
    ConfirmAndReload("ErrorModal");
}

TEST_F(BackendLink, MaintenanceStopsTheGameUntilItIsOver) {
    Backend().SetMaintenance(true);
    Boot();
    WaitFor("MaintenanceModal");
    Backend().SetMaintenance(false);
    ConfirmAndReload("MaintenanceModal");

    Backend().SetMaintenance(true);
    // No action of the player is needed here: the running game finds out by polling, within about
    // thirty seconds.
    WaitFor("MaintenanceModal", 30.1s);
    Picture("maintenance");
    const int polls = Backend().CountRequests("/client-config/");
    Advance(2min);
    // The count must not move for two minutes, since polling rests while the modal is up.
    EXPECT_EQ(Backend().CountRequests("/client-config/"), polls);

    Tap("MaintenanceModal/Confirm");
    Advance(2s);
    // Confirming during maintenance checks again and leads back to the same modal.
    EXPECT_TRUE(IsShown("MaintenanceModal"));
    Backend().SetMaintenance(false);
    ConfirmAndReload("MaintenanceModal");

    // Once maintenance is over, ordinary error modals must be able to open again.
    Resolve<ErrorModalFactory>().CreateErrorModal("A later error", "is not held back");
    EXPECT_TRUE(IsShown("ErrorModal"));
}

TEST_F(BackendLink, AnOutdatedGameIsSentToItsStore) {
    AllowLoggedError("no longer supported");
    // Set before booting, because the platform decides which store the modal names and opens.
    ThisDevice.Platform = DevicePlatform::Android;
    // The fault stays armed, so that no retry can get past it.
    Backend().Fail(Fault::OutdatedVersion, "FetchServerTime", Sandbox::Server::Always);
    Boot();
    Tap(WaitFor("VersionErrorModal/Confirm"));
    Picture("version");

    EXPECT_THAT(ThisDevice.OpenedUrls(), testing::ElementsAre(Configuration.Links.AndroidStore));
    EXPECT_THAT(TextOf("VersionErrorModal/Body"), HasSubstr("Google Play"));
    EXPECT_FALSE(IsShown("ErrorModal"));
}

TEST_F(BackendLink, OfflineAStartDoesNothingAndTheIndicatorCountsDownAndClearsByItself) {
    Launch("mid");
    ASSERT_FALSE(Mine().IsInProgress());
    SetOnline(false);
    Tap("MineUIView_EARTH/MainButtonBasePlay");
    EXPECT_FALSE(Mine().IsInProgress());
    EXPECT_TRUE(IsShown("OfflineIndicator"));
    // After 1.5 seconds four are left on the countdown; four seconds later, at 5.5, the reload
    // button has taken over.
    Advance(1.5s);
    EXPECT_EQ(TextOf("OfflineIndicator/Countdown"), "Wait for 4 seconds");
    EXPECT_FALSE(IsShown("OfflineIndicator/Reload"));
    Advance(4s);
    EXPECT_TRUE(IsShown("OfflineIndicator/Reload"));
    Picture("offline");

    SetOnline(true);
    Advance(1.1s);
    EXPECT_FALSE(IsShown("OfflineIndicator"));
}

TEST_F(BackendLink, ProductionFollowsTheServersClock) {
    // The offset is set before the launch, so that the client already meets the shifted clock when
    // it first fetches the time.
    Backend("mid").SetClockOffset(1h);
    Launch("mid");
    Resolve<MineController>().StartMine(Mine());
    const double duration = Mine().CurrentDurationInMilliseconds();
    EXPECT_NEAR((Mine().StartedAt.Value() - Clock::UtcNow()).TotalSeconds(), 3600, 1);

    Advance(2s);
    Restart();
    // Two seconds were advanced and the restart takes some more, so between two and four seconds
    // may have passed. A client that mixed up the two clocks would be wrong by an hour.
    EXPECT_NEAR(Mine().CurrentRemainingTimeInMilliseconds(), duration - 3000, 1000);
}

} // namespace
} // namespace Trelk::Testing
