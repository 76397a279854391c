/*
 * Starts the game against a scripted backend and checks where each start ends: in the town, at a
 * login, or at an error that the player confirms. What should shape a start, such as the launch
 * link, a stored preference or a fault, is set before Boot or Launch. The later tests leave,
 * return to or close a running game and judge it by the requests that the backend has counted and
 * by what is on screen.
 */
#include "platform/audio/Mixer.h"
#include "platform/storage/Preferences.h"
#include "state/controllers/MineController.h"
#include "state/models/HalvoraModel.h"
#include "state/models/MineModel.h"
#include "support/Game.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using Sandbox::Fault;
using testing::Contains;
using testing::ElementsAre;

class StartUp : public Game {
protected:
    // Matches a whole text, so a longer message that merely contains it does not count.
    bool Shows(const std::string& text) { return std::ranges::count(ShownTexts(), text) > 0; }

    // Leaves one action waiting for upload. The game must be launched by then, with a mine at
    // index 0.
    void QueueAnAction() { Resolve<MineController>().StartMine(*Resolve<HalvoraModel>().Mines[0]); }
    int Uploads() { return Backend().CountRequests("user-actions"); }
    int StateFetches() { return Backend().CountRequests("AggregatedHalvoraDataQuery"); }
};

TEST_F(StartUp, ANewPlayerIsSignedInAndReachesTheTownAndReturnsToIt) {
    ThisDevice.SystemMemoryMb = 4096;
    Boot();
    WaitFor("LoadingCanvas");
    EXPECT_EQ(TextOf("LoadingCanvas/Version"), "v1.0.0");
    WaitForTown();

    EXPECT_THAT(App().GetScenes().LoadedNames(), ElementsAre("MainScene"));
    EXPECT_FALSE(IsShown("LoadingCanvas"));
    EXPECT_THAT(Resolve<Mixer>().Playing(), Contains("music"));
    EXPECT_EQ(Tracked("game_ready").size(), 1);
    EXPECT_EQ(App().TargetFrameRate(), 30);

    const std::string uid = Uid();
    // The link is set only for the second start, when the player already has a uid: the same uid
    // must come back.
    ThisDevice.LaunchUrl = "https://halvora.example/?ref-id=pendrel";
    Restart();
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(Backend().CountRequests("AggregatedHalvoraConfigurationQuery"), 1);
}

TEST_F(StartUp, APartnersLinkLeadsASignedOutPlayerToThePartnersLogin) {
    ThisDevice.LaunchUrl = "https://halvora.example/?ref-id=pendrel";
    Boot();
    WaitFor("PendrelLoginScene");
    EXPECT_EQ(Uid(), "");
}

TEST_F(StartUp, AStoredUidWithoutASessionLeadsToTheLogin) {
    // Written before the start, so that the game finds a last used uid while no session backs it.
    Preferences().SetString("Trelk.LastUsedUID", "forgotten");
    Boot();
    WaitFor("LoginScene");
    Advance(100ms);
    EXPECT_FALSE(IsShown("LoadingCanvas"));
    EXPECT_EQ(Tracked("login_ready").size(), 1);
}

TEST_F(StartUp, AFailedSignInCanBeTriedAgain) {
    ExpectLoggedError("The identity service did not answer");
    Backend().Fail(Fault::BadGateway, "signUp");
    Boot();
    Tap("ErrorModal/Confirm");
    WaitForTown();
}

TEST_F(StartUp, AFailedFetchIsShownAboveTheLoadingCanvasAndLeadsBackIntoTheTown) {
    ExpectLoggedError("GraphQLException");
    Backend().Fail(Fault::Refused, "AggregatedHalvoraDataQuery");
    Boot();
    Tap("ErrorModal/Confirm");
    // The first confirmation is followed by a second error with this text, and only confirming
    // that one too leads to the town.
    ASSERT_TRUE(AdvanceUntil([&] { return Shows("Failed to fetch halvora"); }));
    EXPECT_EQ(TextOf("ErrorModal/Headline"), "Trelk::Core::Utils::GraphQLException");
    Advance(1s);
    SavePicture("fetch-failed");
    Tap("ErrorModal/Confirm");
    WaitForTown();
    // The refused fetch counts as well: one refused and one answered make two.
    EXPECT_EQ(StateFetches(), 2);
}

TEST_F(StartUp, AChainThatDoesNotAnswerLeavesTheStartToTheTown) {
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Fault::Refused, "resourcesOnChain", Sandbox::Server::Always);
    Launch("mid");
    EXPECT_FALSE(IsShown("ErrorModal"));
    EXPECT_EQ(Tracked("game_ready").size(), 1);
}

TEST_F(StartUp, LeavingSendsTheActionsAndPausesAndReturningCatchesUp) {
    Launch("mid");
    QueueAnAction();
    SetFocus(false);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_THAT(Resolve<Mixer>().Playing(), testing::Not(Contains("music")));
    const int polls = Backend().CountRequests("client-config");
    // Four minutes stay under the five after which a return fetches the state again, so on
    // returning the configuration is asked for once and the state count stays at 1.
    Advance(4min);
    EXPECT_EQ(Backend().CountRequests("client-config"), polls);

    SetFocus(true);
    EXPECT_THAT(Resolve<Mixer>().Playing(), Contains("music"));
    EXPECT_EQ(Backend().CountRequests("client-config"), polls + 1);
    EXPECT_EQ(StateFetches(), 1);

    SetFocus(false);
    Advance(5min + 1s);
    SetFocus(true);
    Advance(1s);
    EXPECT_EQ(StateFetches(), 2);
}

TEST_F(StartUp, AFailedClockCatchUpAfterALongPauseLeavesTheTownPlaying) {
    Launch("mid");
    SetFocus(false);
    Advance(5min + 1s);
    ExpectLoggedError("A scripted fault");
    // The refused clock query keeps the state from being fetched, so the count stays at 1 after a
    // pause that would otherwise raise it to 2.
    Backend().Fail(Fault::Refused, "FetchServerTime");
    SetFocus(true);
    Advance(2s);
    EXPECT_FALSE(IsShown("ErrorModal"));
    EXPECT_TRUE(IsInTown());
    EXPECT_EQ(StateFetches(), 1);
}

TEST_F(StartUp, UploadsGoOnAfterReturningWithoutANetwork) {
    ExpectLoggedError("No internet connection");
    Launch("mid");
    SetFocus(false);
    SetOnline(false);
    // The focus comes back while the network is still off; the uploads have to survive that and
    // resume once it is on.
    SetFocus(true);
    Advance(20s);
    SetOnline(true);

    QueueAnAction();
    // No loss of focus forces this upload; passing time alone has to bring it about.
    Advance(11s);
    EXPECT_EQ(Uploads(), 1);
}

TEST_F(StartUp, ClosingTheWindowFirstSendsTheQueuedActions) {
    Launch("mid");
    QueueAnAction();
    // Holding the reply keeps the upload unfinished, so the overlay is still there to be seen.
    Backend().HoldReplies("user-actions");
    App().RequestClose();
    Advance(1s);
    SavePicture("busy");
    EXPECT_EQ(Uploads(), 1);
    EXPECT_TRUE(IsShown("BusyOverlay"));
}

TEST_F(StartUp, ClosingTheWindowDuringARepairStillRebuildsTheMine) {
    Launch();
    Tap("MineRuinUIView_EARTH/Rebuild");
    App().RequestClose();
    Advance(1s);
    EXPECT_EQ(Uploads(), 1);

    // The second start takes the town from the backend again: the ruin stays gone only if the
    // upload on closing carried the rebuild.
    Boot();
    WaitForTown();
    EXPECT_FALSE(IsShown("MineRuinUIView_EARTH"));
    EXPECT_TRUE(IsShown("MineUIView_EARTH"));
}

} // namespace
} // namespace Trelk::Testing
