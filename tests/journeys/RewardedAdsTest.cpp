/*
 * Plays rewarded ads through a launched game from two sides: an ad button placed alone on the
 * screen, and the mediation layer called directly for one ad unit. Button tests judge by
 * `rewards`, which the button's own event raises, and by what the screen and the fake server show.
 * Mediation tests judge by `heard`, which the listener fills. Each test launches an account first,
 * because the button and the listener both come from the running game's services.
 */
#include "platform/kits/LocalRewardedAdKit.h"
#include "services/clients/IAdMediation.h"
#include "services/views/RewardedAdButtonView.h"
#include "state/controllers/HalvoraController.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class RewardedAds : public Game {
protected:
    /// A button on its own, in the middle of the screen.
    Ref<RewardedAdButtonView> AddButton(const std::string& placement) {
        const auto button =
            Template("services/RewardedAdButton").Instantiate<RewardedAdButtonView>(Services(), App().Persistent());
        button.GetNode().SetName("Offer");
        button.GetNode().SetScreenPosition({270, 480});
        button->OnAdRewarded.Subscribe(Forever(), [this] { ++rewards; });
        button->Initialize(placement);
        return button;
    }

    // Relies on the name "Offer" that AddButton gives. It does not check for a reward, so a
    // refused claim passes through here too and the caller compares `rewards`.
    void Claim() {
        Tap("Offer/AdEnabled");
        Advance(200ms);
        Sync();
    }

    /// Notes in `heard` what becomes of the ads of one unit.
    IRewardedAdIntegration& Listen() {
        const auto listener = std::make_shared<RewardedAdButtonEventListener>();
        listener->OnLoadedRewardedAdCallback.Subscribe(Forever(), [this](const auto&, LoadRewardedAdResult result) {
            // The result's number picks the word, 0 giving "Loaded" and 2 "Showing", so both
            // arrays must keep the order of their enums.
            heard.emplace_back(std::array{"Loaded", "Failed", "Showing"}[static_cast<int>(result)]);
        });
        listener->OnShowRewardedAdResultCallback.Subscribe(Forever(), [this](const auto&, ShowRewardedAdResult result) {
            heard.emplace_back(std::array{"NotLoaded", "Rewarded", "NotShown"}[static_cast<int>(result)]);
        });
        Resolve<IAdMediation>().RewardedAd().RegisterListener("unit", listener);
        return Resolve<IAdMediation>().RewardedAd();
    }

    int rewards = 0;
    std::vector<std::string> heard;
};

TEST_F(RewardedAds, TheDailyLimitDisablesTheButtonUntilTheServerStartsANewDay) {
    Launch("mid");
    AddButton("batteryFill_BatteryHUDTap");
    const int limit = Resolve<AdsConfigurationModel>().GetAdConfiguration(RewardedAdType::BatteryFill).DailyLimit;
    for (int claim = 0; claim < limit; ++claim) {
        Claim();
    }
    EXPECT_EQ(rewards, limit);

    Tap("Offer/AdDisabled");
    Advance(500ms);
    SavePicture("ad-limit");
    EXPECT_THAT(ShownTexts(), Contains(StartsWith("New video in ")));

    // A full day crosses the next day's start whatever the hour now; the sync then lets the
    // server's new day reach the button.
    Advance(24h);
    Sync();
    EXPECT_TRUE(IsShown("Offer/AdEnabled"));
}

TEST_F(RewardedAds, QueuedActionsReachTheServerBeforeTheClaim) {
    Launch("new");
    const auto button = AddButton("batteryFill_BatteryHUDTap");
    Resolve<HalvoraController>().RebuildMineRuin("EARTH");
    Resolve<HalvoraController>().BuildMine("EARTH");
    Backend().HoldReplies("user-actions");
    // Held as a task, because the claim cannot finish while the replies are held; awaiting it here
    // would wait on them.
    const Task<> claim = button->ShowAd();
    Advance(500ms);
    EXPECT_TRUE(IsShown("BusyOverlay"));
    EXPECT_EQ(Backend().CountRequests("SkipAdWatch"), 0);

    Backend().ReleaseReplies();
    Await(claim);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedAds, ARefusedClaimGivesNoReward) {
    ExpectLoggedError("refused the reward");
    Launch("new");
    // The server offers this one only on a later level.
    AddButton("landPlotBooster_halvora");
    Claim();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(IsShown("BusyOverlay"));
}

// Level and feature must both agree: level -1 with true hides the button, level 0 with false hides
// it, and level 0 with true shows it.
TEST_F(RewardedAds, TheButtonShowsFromItsLevelOnIfItsFeatureAgrees) {
    Launch("new");
    const auto button = AddButton("batteryFill_FactoryStart");
    EXPECT_TRUE(IsShown("Offer"));
    Resolve<AccountModel>().LevelIndex.Set(-1);
    button->SetInteractable(true);
    EXPECT_FALSE(IsShown("Offer"));
    button->SetInteractable(false);
    Resolve<AccountModel>().LevelIndex.Set(0);
    EXPECT_FALSE(IsShown("Offer"));
    button->SetInteractable(true);
    EXPECT_TRUE(IsShown("Offer"));
}

TEST_F(RewardedAds, TheServerHookEscapesItsValues) {
    Launch("mid");
    const auto button = AddButton("batteryFill_a&b");
    // Unescaped, this value would arrive as custom_data "x" plus a separate user_id parameter
    // "other".
    button->SetCustomData("x&user_id=other");
    button->InvokeServerHook();
    Step();
    const auto requests = Backend().Requests();
    const auto hook =
        std::ranges::find_if(requests, [](const auto& request) { return !request.Parameter("event_id").empty(); });
    ASSERT_NE(hook, requests.end());
    EXPECT_EQ(hook->Parameter("ad_placement"), "batteryFill_a&b");
    EXPECT_EQ(hook->Parameter("custom_data"), "x&user_id=other");
}

TEST_F(RewardedAds, AWatchedAdIsReportedAndTheNextIsLoaded) {
    Launch("mid");
    auto& ads = Listen();
    ads.ShowAd("unit", "Early", {});
    ads.LoadAd("unit");
    Step();
    ads.ShowAd("unit", "Town_Hall", {});
    Advance(100ms);
    Resolve<LocalRewardedAdKit>().NextViewing = LocalRewardedAdKit::Viewing::FailsToDisplay;
    ads.ShowAd("unit", "Town_Hall", {});
    Advance(100ms);

    // The early show gives "NotLoaded" and the load "Loaded". Each later show gives "Showing" and
    // its outcome, then a "Loaded" that no call here asked for.
    EXPECT_THAT(heard,
                ElementsAre("NotLoaded", "Loaded", "Showing", "Rewarded", "Loaded", "Showing", "NotShown", "Loaded"));
    EXPECT_EQ(Tracked("ad_show").at(0)["placement"]["string"], Json("Town_Hall"));
    EXPECT_EQ(Tracked("ad_received_reward").at(0)["placement"]["string"], Json("town_hall"));
    EXPECT_EQ(Reports("social").back()["event"], Json("AdWatched"));
}

TEST_F(RewardedAds, FailingLoadsBackOffAndThenGiveUp) {
    Launch("mid");
    auto& kit = Resolve<LocalRewardedAdKit>();
    std::vector<long> failedAt;
    // Only this unit's: the town's own ad buttons may still be loading theirs.
    kit.LoadFailed.Subscribe(Forever(), [&, start = Frame::Time()](const std::string& unit) {
        if (unit == "unit") {
            failedAt.push_back(std::lround(Frame::Time() - start));
        }
    });
    kit.FailingLoads = 100;
    Listen().LoadAd("unit");
    for (int stretch = 0; stretch < 10; ++stretch) {
        Advance(2s);
    }
    // The waits double, 1, 2 and 4 seconds. A fifth try would fall at 15, inside the 20 seconds
    // played, so its absence shows the giving up. The listener hears one failure, not four.
    EXPECT_THAT(failedAt, ElementsAre(0, 1, 3, 7));
    EXPECT_THAT(heard, ElementsAre("Failed"));
}

} // namespace
} // namespace Trelk::Testing
