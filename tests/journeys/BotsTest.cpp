/*
 * Runs the automated players and the scripted check helpers against a live game, and judges them
 * by what the screen, the log and the backend show afterwards. Most tests launch a ready player,
 * then either call the checks with right and wrong expectations or let the bots play while game
 * time advances. The last test boots a new player and goes through the script one asynchronous
 * step at a time. A step is started, game time is moved on until it completes, and its result is
 * then read so that a failure inside it surfaces.
 */
#include "bots/factories/GameplayBotFactory.h"
#include "bots/utils/GameplayTestUtils.h"
#include "bots/utils/ProductionTestUtils.h"
#include "bots/utils/TestsUiUtils.h"
#include "bots/views/AbstractBot.h"
#include "engagement/models/TutorialModel.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Context.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "town/views/overlays/FactoryUIView.h"
#include "town/views/overlays/MineUIView.h"
#include "ui/utils/NumberExtensions.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
namespace Utils = GameplayTestUtils;

class Bots : public Game {
protected:
    // GoogleTest builds a new fixture for each test, so every body starts from its own launch. The
    // exact log counts below rely on the launch itself starting no bot.
    void SetUp() override { Launch("mid"); }

    AccountModel& Account() { return Resolve<AccountModel>(); }
    // Adds up the answers for the active mine and factory views: two producing mines and one
    // producing factory give 3. A facility without an active view is not counted.
    int RunningFacilities() {
        int running = 0;
        for (const auto& mine : TestsSceneObjectUtils::FindActiveComponents<MineUIView>()) {
            running += ProductionTestUtils::IsFacilityProductionInProgress(mine.GetNode());
        }
        for (const auto& factory : TestsSceneObjectUtils::FindActiveComponents<FactoryUIView>()) {
            running += ProductionTestUtils::IsFacilityProductionInProgress(factory.GetNode());
        }
        return running;
    }
};

TEST_F(Bots, TheChecksPassOnTheScreenAndFailOnWrongExpectations) {
    Advance(2s);
    // The index counts from zero while the check takes a level counted from one, so index 4 is
    // checked as level 5.
    const int index = Account().LevelIndex.Value();
    const auto& levels = Resolve<GameBalancingModel>().Levels;
    // Points are running totals. With thresholds of 100 and 250 and a player at 180, the span is
    // 150 and the gain 80. The player must be below the last level, or index + 1 has no entry.
    const auto span = levels[index + 1]->Points - levels[index]->Points;
    const auto power = static_cast<int64_t>(Account().Power.Value());
    const auto gained = Account().ExperiencePoints.Value() - levels[index]->Points;

    EXPECT_NO_THROW(Utils::CheckCurrentPlayerLevel(index + 1));
    EXPECT_THROW(Utils::CheckCurrentPlayerLevel(index + 2), CheckFailed);
    EXPECT_NO_THROW(Utils::CheckAmountOfPower(power));
    EXPECT_THROW(Utils::CheckAmountOfPower(power + 1), CheckFailed);
    // The screen shows a shortened figure, so the span goes through the same formatting and is
    // read back. Digits lost in the short form would otherwise make a right expectation fail.
    const auto shownSpan = Utils::ReadAmountText(ToGameStringWith3Digits(span, false, false));
    EXPECT_NO_THROW(Utils::CheckCurrentExperience(gained.ToInt64(), shownSpan));
    EXPECT_THROW(Utils::CheckCurrentExperience(gained.ToInt64() + 1, span.ToInt64()), CheckFailed);
    EXPECT_NO_THROW(Utils::CheckResourcesOrder({"EARTH", "MUD", "CLAY", "SAND", "WATER"}));
    // The same five names with the first two swapped: the check must look at the order and not
    // only at which names are there.
    EXPECT_THROW(Utils::CheckResourcesOrder({"MUD", "EARTH", "CLAY", "SAND", "WATER"}), CheckFailed);
    EXPECT_NO_THROW(Utils::CheckIfHalvoraIsInInitialState());
    EXPECT_NO_THROW(Utils::CheckIfResourcesBarIsInInitState());
    EXPECT_EQ(Utils::GetResourceAmount("earth"),
              static_cast<int64_t>(Account().RequireResource("EARTH").Amount.Value()));
    // An unknown symbol gives -1 instead of throwing, which keeps it apart from a resource whose
    // amount is 0.
    EXPECT_EQ(Utils::GetResourceAmount("NO_SUCH_THING"), -1);

    // The coin display is the one that the shop feature fills.
    const auto coins = static_cast<int64_t>(Account().RequireResource("COIN").Amount.Value());
    // An empty display must fail even the right amount. Once it holds text, the right amount
    // passes and one more fails.
    if (TextOf("ZibCoinDisplay/Amount").empty()) {
        EXPECT_THROW(Utils::CheckAmountOfZibCoins(coins), CheckFailed);
    } else {
        EXPECT_NO_THROW(Utils::CheckAmountOfZibCoins(coins));
        EXPECT_THROW(Utils::CheckAmountOfZibCoins(coins + 1), CheckFailed);
    }

    // Taken before the upgrade starts, because the state check below expects this level while the
    // upgrade is under way. The lookup uses the object's name, the check uses the factory's title.
    const int level = Utils::GetFactoryLevel("FactoryUIView_SAND");
    Utils::TryStartFactoryUpgrade("FactoryUIView_SAND");
    Advance(1s);
    EXPECT_NO_THROW(Utils::CheckFactoryUpgradeState("Sand Factory", level));
    EXPECT_THROW(Utils::CheckFactoryUpgradeState("Sand Factory", level + 1), CheckFailed);
    EXPECT_THROW(Utils::CheckFactoryUpgradeState("Clay Factory", level), CheckFailed);
    EXPECT_THROW(Utils::GetFactoryLevel("FactoryUIView_NOTHING"), CheckFailed);
}

TEST_F(Bots, TheBotStartsMinesAndFactoriesAndClaimsWhatTheyMake) {
    const std::vector<std::string> symbols{"EARTH",    "MUD",      "CLAY", "SAND", "WATER", "COPPER",
                                           "SEAWATER", "CERAMICS", "FIRE", "HEAT", "STONE"};
    // Balances come from the backend, so growth later means that the claims arrived there and not
    // just on the screen.
    std::map<std::string, double> before;
    for (const auto& symbol : symbols) {
        before[symbol] = Backend().Balance(symbol);
    }
    // With nothing running beforehand, every facility counted later was started by the bots.
    ASSERT_EQ(RunningFacilities(), 0);

    const Node bot = Resolve<GameplayBotFactory>().CreateGameplayBot();
    Step();
    EXPECT_EQ(TimesLogged("MineBot: Bot is running"), 1);
    EXPECT_EQ(TimesLogged("FactoryBot: Bot is running"), 1);
    EXPECT_EQ(TimesLogged("ClaimBot: Bot is running"), 1);
    // The start lines appear at once, but a bot waits before it first acts, so nothing runs yet
    // after 2.5 s.
    Advance(2.5s);
    EXPECT_EQ(RunningFacilities(), 0);

    Advance(20s);
    // Lower bounds are used because the exact number depends on how the bots' waits and the
    // production times fall together.
    EXPECT_GE(RunningFacilities(), 3);
    EXPECT_GE(TimesLogged("MineBot: Facility MineUIView found"), 1);
    EXPECT_GE(TimesLogged("FactoryBot: Waiting for production to complete. Time left: "), 1);

    Advance(120s);
    Sync();
    // Factories use up some of what is claimed; the rest of the chain grows.
    const auto grown =
        std::ranges::count_if(symbols, [&](const auto& symbol) { return Backend().Balance(symbol) > before[symbol]; });
    EXPECT_GE(grown, 4);
    SavePicture("bot-town");

    // Without the focus, nothing more is tapped; with it, the bots begin again from their first line.
    SetFocus(false);
    const int starts = RunningFacilities();
    const auto claims = TimesLogged("Facility");
    Advance(30s);
    EXPECT_EQ(TimesLogged("Facility"), claims);
    SetFocus(true);
    // One line from the creation and one from the returning focus. No step lies between, so the
    // restart happens within SetFocus itself.
    EXPECT_EQ(TimesLogged("MineBot: Bot is running"), 2);
    std::ignore = starts;

    // Hidden, the object stops its bots at once.
    bot.SetActive(false);
    Step();
    // Counted after one step, so lines from the frame of the change are already in. The whole log
    // must then stand still, not only the bots' lines.
    const auto lines = LoggedLines().size();
    Advance(30s);
    EXPECT_EQ(LoggedLines().size(), lines);
}

TEST_F(Bots, ABotWithoutLoggingWritesOnlyItsStartLine) {
    // The factory is built by hand to give it another template; the services and the app are still
    // those of the running game.
    const Node bot = GameplayBotFactory(Services(), Template("probes/QuietBot"), App()).CreateGameplayBot();
    Step();
    EXPECT_EQ(TimesLogged("MineBot: Bot is running"), 1);
    ASSERT_EQ(RunningFacilities(), 0);

    Advance(20s);
    // This comes before the zero counts, which a bot that did nothing would satisfy as well.
    EXPECT_GE(RunningFacilities(), 1) << "a quiet bot plays all the same";
    EXPECT_EQ(TimesLogged("MineBot: Facility"), 0);
    EXPECT_EQ(TimesLogged("MineBot: Starting production"), 0);
    EXPECT_EQ(TimesLogged("MineBot: Waiting for production"), 0);

    bot.Require<BotStartMines>()->StartBot();
    Advance(5s);
    EXPECT_EQ(TimesLogged("MineBot: Bot is running"), 2) << "once for each start";
    EXPECT_EQ(TimesLogged("MineBot: Facility"), 0);
}

TEST_F(Bots, RestartingARunningBotLeavesOneMainRoutineBegunAnew) {
    const Node bot = Resolve<GameplayBotFactory>().CreateGameplayBot();
    const auto mines = bot.Require<BotStartMines>();
    EXPECT_EQ(mines->BotName(), "MineBot");
    // The other two bots are stopped so that the mine bot plays alone and its timing can be
    // followed.
    bot.GetComponent<BotStartsFactories>()->StopBot();
    bot.GetComponent<BotClaimResources>()->StopBot();

    Advance(1s);
    // Restarted at 1 s. If the opening wait is 3 s, say, the first routine would report at 3 s and
    // the new one at 4 s. Silence at 3.5 s shows that the first has ended, and a single line at
    // 4.5 s that just one is left.
    mines->StartBot();
    Advance(2.5s);
    EXPECT_EQ(TimesLogged("MineBot: Facility"), 0);
    Advance(1s);
    EXPECT_EQ(TimesLogged("MineBot: Facility MineUIView found"), 1);
    Advance(0.5s);
    EXPECT_EQ(TimesLogged("MineBot: Bot is running"), 2);
}

TEST_F(Bots, AScriptLogsOutAndStartsANewGameByObjectNamesAlone) {
    const auto logout = Utils::LogoutSequence();
    ASSERT_TRUE(AdvanceUntil([&] { return logout.IsCompleted(); }));
    EXPECT_NO_THROW(logout.Result());
    ASSERT_TRUE(AdvanceUntil([] { return Utils::ActiveSceneName() == Utils::LoginSceneName; }));
    // At the login scene there is nothing to log out of, so the task is complete as soon as it is
    // returned.
    EXPECT_TRUE(Utils::LogoutSequence().IsCompleted());
    const auto newGame = Utils::StartNewGameSequence();
    ASSERT_TRUE(AdvanceUntil([&] { return newGame.IsCompleted(); }));
    const auto loaded = Utils::WaitForMainSceneToLoad();
    ASSERT_TRUE(AdvanceUntil([&] { return loaded.IsCompleted(); }, 60s));
    EXPECT_TRUE(IsInTown());
}

/// A new player from the first frame, played by a script that knows only the names of the scene's objects.
class Script : public Game {
protected:
    template <class T>
    void Run(const Task<T>& task, Seconds limit = 60s) {
        // On a timeout the assertion leaves only this helper, which keeps Result from being asked
        // of an unfinished task. The test is marked as failed but goes on with its next line.
        ASSERT_TRUE(AdvanceUntil([&] { return task.IsCompleted(); }, limit));
        EXPECT_NO_THROW(task.Result());
    }
};

TEST_F(Script, WaitsOutLoadingFollowsTheTutorialAndClosesAnAnnouncement) {
    Backend("new");
    Boot();
    Run(Utils::WaitForInitialLoadingToComplete());
    EXPECT_EQ(TimesLogged("Scene loaded: "), 1);
    // Loading can end at the login scene or go past it, and only the first case needs a new game.
    if (Utils::ActiveSceneName() == Utils::LoginSceneName) {
        Run(Utils::StartNewGameSequence());
    }
    Run(Utils::WaitForMainSceneToLoad());
    ASSERT_TRUE(AdvanceUntil([this] { return IsInTown(); }));

    // The first steps of the tutorial: rebuild the mine, start it.
    const auto& tutorial = Resolve<TutorialModel>();
    ASSERT_EQ(tutorial.State.Value(), TutorialState::REBUILD_MINE);
    Run(Utils::NextTutorialSequence("MineRuinUIView_EARTH"));
    // The next object is a MineUIView where the last was a MineRuinUIView, so the script waits for
    // the rebuilt state before looking for it.
    ASSERT_TRUE(AdvanceUntil([&] { return tutorial.State.Value() == TutorialState::START_MINE; }));
    Run(Utils::NextTutorialSequence("MineUIView_EARTH"));
    ASSERT_TRUE(AdvanceUntil([&] { return tutorial.State.Value() == TutorialState::CLAIM_MINE; }));
    SavePicture("script-tutorial");

    // Level three brings the first announcement.
    Backend().As(Uid(), [](const Sandbox::Context& player) { player.Own<Sandbox::Account>().ExperiencePoints = 30; });
    Restart();
    Run(TestsUiUtils::WaitForAnnouncementModalAndCloseIt());
    Advance(1s);
    EXPECT_FALSE(IsShown("AnnouncementModal"));
}

} // namespace
} // namespace Trelk::Testing
