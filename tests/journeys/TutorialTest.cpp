/*
 * Plays the tutorial in a launched game and checks which step it stands on after taps, restarts,
 * signals and changes to the models. The longer journeys go from step to step with
 * FollowHandsUntil, while the later tests put the tutorial on a step with SetTutorialState and
 * trigger a single move from it. Launch comes first in each test, because the controllers and
 * models are resolved from the running game. Restart shows what was stored, and whatever is needed
 * after it is resolved again, not carried over.
 */
#include "app/signals/Signals.h"
#include "engagement/controllers/TutorialController.h"
#include "engagement/models/TutorialModel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Enum.h"
#include "progression/models/ResearchTreeModel.h"
#include "sandbox/account/Account.h"
#include "state/controllers/AccountController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/TutorialGame.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

using Tutorial = TutorialGame;

TEST_F(Tutorial, ANewPlayerFollowsTheHandsFromTheMineToTheUpgradedFactory) {
    Launch();
    ASSERT_EQ(State(), TutorialState::REBUILD_MINE);
    SavePicture("tutorial-rebuild_mine");
    // Asserted, not expected, because front() on an empty list is undefined.
    ASSERT_EQ(Hands().size(), 1u);
    EXPECT_TRUE(Hands().front().IsDescendantOf(Find("MineRuinUIView_EARTH/Rebuild")));

    using enum TutorialState;
    // The list returned holds both ends of the walk: the step it started on and the one it stopped
    // at, here REBUILD_MINE to RESEARCH_MUD.
    auto passed = FollowHandsUntil(RESEARCH_MUD);
    Restart();
    EXPECT_EQ(State(), RESEARCH_MUD);
    ASSERT_FALSE(Hands().empty());
    EXPECT_TRUE(Hands().front().IsDescendantOf(Find("AreaUIView_MUD/Unlock")));

    // RESEARCH_MUD ends the first walk and begins the second, so one of the two is dropped;
    // otherwise the joined list would hold it twice.
    passed.pop_back();
    std::ranges::copy(FollowHandsUntil(OFF), std::back_inserter(passed));
    EXPECT_EQ(passed, (std::vector{REBUILD_MINE, START_MINE, CLAIM_MINE, RESEARCH_MUD, REBUILD_FACTORY, START_FACTORY,
                                   CLAIM_FACTORY, WAITING_FOR_FACTORY_UPGRADABLE, OPEN_FACTORY_MODAL, UPGRADE_FACTORY,
                                   CLOSE_FACTORY_MODAL, OFF}));
    EXPECT_TRUE(Hands().empty());
    Restart();
    EXPECT_EQ(State(), OFF);
}

// While the mud is collected, the factory's start and its storage's claim are both ready once a run has ended: the
// hand shows the claim first, then the start, never both.
TEST_F(Tutorial, WhileMudIsCollectedOneHandShowsAtATime) {
    using enum TutorialState;
    Launch();
    ASSERT_EQ(FollowHandsUntil(WAITING_FOR_FACTORY_UPGRADABLE).back(), WAITING_FOR_FACTORY_UPGRADABLE);
    bool claimed = false;
    // Looks once per second of game time, for 90 seconds at most, and stops early when the step
    // changes. No hand at all is allowed in any of these seconds; two are not.
    for (int second = 0; second < 90 && State() == WAITING_FOR_FACTORY_UPGRADABLE; ++second) {
        Advance(1s);
        const auto hands = Hands();
        ASSERT_LE(hands.size(), 1U) << second << " s: "
                                    << fmt::format("{}", fmt::join(hands | std::views::transform(&Node::Path), " | "));
        // The claim's hand is told from the start's by "Storage" in its path. Just the first claim
        // is tapped; the loop then goes on watching, so the hands that follow the claim are
        // counted as well.
        if (hands.size() == 1 && !claimed && hands.front().Path().find("Storage") != std::string::npos) {
            SavePicture("tutorial-claim-before-start");
            // The hand hangs two levels below the node that takes the tap.
            Tap(hands.front().Parent().Parent());
            claimed = true;
        }
    }
    // Without this the test would pass even if no claim had been pointed at, since an empty list
    // of hands satisfies the limit above.
    EXPECT_TRUE(claimed) << "a claim was pointed at";
}

/// The smallest phone and a wide desktop window place the bars and the town otherwise: each hand still points at
/// what the player can see and tap, clear of the resource bar.
class TutorialOnOtherScreens : public TutorialGame, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialOnOtherScreens, HandsOfTheFirstChapterLieClearOfTheBars) {
    Launch();
    // Resized after the launch, so it is a running game that has to fit the new size before its
    // first hand is followed.
    App().ResizeWindow(GetParam().first, GetParam().second);
    Advance(1s);
    EXPECT_EQ(FollowHandsUntil(TutorialState::OFF).back(), TutorialState::OFF);
}

// The lambda names each run by its size, so {360, 640} shows up as 360x640 in the test's name.
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialOnOtherScreens, testing::Values(std::pair{360, 640}, std::pair{1600, 900}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_F(Tutorial, TheClayChapterLeadsThroughTheResearchCentreUpgrade) {
    Launch();
    FollowHandsUntil(TutorialState::OFF);
    // Changes the account at the backend, not in the running game, which takes it in with the
    // Restart below. The 20 mud are above the ten at which the research centre's chapter starts.
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        player.Own<Sandbox::Account>().ExperiencePoints = 8;
        Sandbox::Credit(player, {"MUD", 20});
    });
    Restart();
    LookAtBase();
    SavePicture("tutorial-open_upgrade_research_modal");

    using enum TutorialState;
    EXPECT_EQ(FollowHandsUntil(RESEARCH_CLAY),
              (std::vector{OPEN_UPGRADE_RESEARCH_MODAL, UPGRADE_RESEARCH_CENTER, RESEARCH_CLAY}));
    EXPECT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER)->Level(), 2);
    // The walk above stops on reaching RESEARCH_CLAY without acting on it, so this one hand is
    // followed separately. The step stays the same until the research is claimed, which is why the
    // next walk begins with RESEARCH_CLAY again.
    FollowHand();
    Advance(10min);
    Tap("FeatureBottomNav/HalvoraButton");
    // The research is claimed in the town, so the step that leads back to the town is passed at once.
    EXPECT_EQ(FollowHandsUntil(OFF), (std::vector{RESEARCH_CLAY, OFF}));
    EXPECT_EQ(Resolve<ResearchTreeModel>().GetById("SAND")->State.Value(), ResearchState::LOCKED)
        << "the hands point at clay alone";
    Tap(WaitFor("ResourceUnlockedModal/Close"));
    Advance(2s);
    SavePicture("tutorial-return_to_town");
    EXPECT_TRUE(Hands().empty());
}

TEST_F(Tutorial, TheWorkerAndMasterpieceChaptersAreFollowedByHandToTheirEnd) {
    Launch();
    using enum TutorialState;
    FollowHandsUntil(OFF);
    // Brings the running game to a new level without a restart: the backend's account is changed,
    // then the update is requested and awaited. Experience is assigned, not added, so 8, 80 and
    // 170 in the calls below are totals.
    const auto reach = [this](int64_t experience, Sandbox::Resource gift) {
        Backend().As(Uid(), [&](const Sandbox::Context& player) {
            player.Own<Sandbox::Account>().ExperiencePoints = experience;
            Sandbox::Credit(player, gift);
        });
        Await(Resolve<AccountController>().RequestAccountUpdate());
        Sync();
        Advance(5s);
        // New levels bring news, which the player reads before going on.
        while (const Node news = TryFind("AnnouncementModal/OkButton")) {
            Tap(news);
            Advance(1s);
        }
        LookAtBase();
    };
    // The research centre grows first, as the clay chapter has it.
    reach(8, {"MUD", 20});
    // Stops with the clay research still to do, so that the workers' chapter has an unfinished
    // chapter to go before.
    FollowHandsUntil(RESEARCH_CLAY);
    ASSERT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER)->Level(), 2);

    reach(80, {"MUD", 0});
    ASSERT_EQ(State(), OPEN_WORKER_HUT) << "the workers' chapter goes before the clay chapter's end";
    Tap("FeatureBottomNav/HalvoraButton");
    Advance(2s);
    LookAt("Mud");
    SavePicture("tutorial-open_worker_hut");
    // The walk ends at OFF, not back at RESEARCH_CLAY: the clay step that was interrupted is not
    // taken up again.
    EXPECT_EQ(FollowHandsUntil(OFF), (std::vector{OPEN_WORKER_HUT, ASSIGN_WORKER, CONFIRM_WORKER_ASSIGNMENT, OFF}));
    EXPECT_GT(AreaNamed("Mud").BoosterAmount.Value(), 0);

    // The masterpiece's ruin is restored by the player, and its hands lead to the build's modal.
    reach(170, {"CLAY", 10});
    SavePicture("tutorial-masterpiece_ruin");
    Tap("RestoreButton");
    Sync();
    Advance(5s);
    ASSERT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::MASTERPIECE)->Level(), 1);
    SavePicture("tutorial-open_masterpiece_modal");
    EXPECT_EQ(FollowHandsUntil(OFF), (std::vector{OPEN_MASTERPIECE_MODAL, OFF}));
    EXPECT_TRUE(IsShown("MasterpieceLeaderboardModal"));
    Restart();
    EXPECT_EQ(State(), OFF);
}

TEST_F(Tutorial, StepsMatchTheirStateOrAnyAndOtherAreasAreIgnored) {
    Launch("mid");
    EXPECT_EQ(State(), TutorialState::NONE) << "an account that has played starts no tutorial";
    auto& tutorial = Resolve<TutorialController>();

    using enum TutorialState;
    using enum TutorialEvent;
    using Hut = WorkerHutModalSignal::ActionType;
    // One row of the table: the step to start on, what happens, and the step expected after it.
    // The act is a function so that it runs only once its row's step has been set.
    struct Case {
        TutorialState from;
        std::function<void()> act;
        TutorialState to;
    };
    const auto raise = [&](TutorialEvent tutorialEvent) {
        // The event is captured by value, since the parameter is gone by the time the row runs;
        // the controller outlives the table and can be held by reference.
        return [&, tutorialEvent] { tutorial.ProcessTutorialEvent(tutorialEvent); };
    };
    // The hut's area, by its symbol as the signal carries it.
    const auto hut = [&](Hut action, const std::string& symbol) {
        return [&, action, symbol] {
            const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol(ToUpper(symbol)).at(0);
            const std::string held = area->Symbol.Value();
            // The area takes on the row's spelling just while the signal is fired, then gets its
            // own back for later rows. So "mud" reaches the tutorial in lower case and must still
            // lead to ASSIGN_WORKER.
            area->Symbol.Set(symbol);
            Resolve<SignalBus>().Fire(WorkerHutModalSignal{action, area});
            area->Symbol.Set(held);
        };
    };
    // Collecting reaches a step's amount exactly at it, not a unit before.
    const auto hold = [&](const std::string& symbol, double amount) {
        return [&, symbol, amount] { Resolve<AccountModel>().RequireResource(symbol).Amount.Set(amount); };
    };
    const auto open = [&](Page page) { return [&, page] { Resolve<PageModel>().CurrentPage.Set(page); }; };
    // The hut's chapter starts on reaching the unlock level from a level the player has played at, not from the first.
    const auto rise = [&](int from) {
        return [&, from] {
            auto& level = Resolve<AccountModel>().LevelIndex;
            const int held = level.Value();
            // Sets the level the rise starts from, then makes the rise, then restores the level
            // for later rows. From 0 the tutorial stays at NONE; from 1 it moves to
            // OPEN_WORKER_HUT.
            level.Set(from);
            level.Set(Resolve<AreaBoosterConfigurationModel>().UnlockLevelIndex);
            level.Set(held);
        };
    };
    // What an event does depends on the step it meets: MUD_RESEARCH_CLAIMED leads from
    // RESEARCH_MUD to REBUILD_FACTORY but from CLAIM_MINE to START_FACTORY, and
    // FACTORY_MODAL_CLOSED leaves START_MINE alone. QUESTS is opened before HALVORA, so that the
    // latter is a real change of page.
    const std::vector<Case> cases{
        {CLAIM_MINE, hold("EARTH", 2), CLAIM_MINE},
        {CLAIM_MINE, hold("EARTH", 3), RESEARCH_MUD},
        {WAITING_FOR_FACTORY_UPGRADABLE, hold("MUD", 2), WAITING_FOR_FACTORY_UPGRADABLE},
        {WAITING_FOR_FACTORY_UPGRADABLE, hold("MUD", 3), OPEN_FACTORY_MODAL},
        {RETURN_TO_PLAYER_BASE_CLAY, open(Page::QUESTS), RETURN_TO_PLAYER_BASE_CLAY},
        {RETURN_TO_PLAYER_BASE_CLAY, open(Page::HALVORA), OFF},
        {RESEARCH_MUD, raise(MUD_RESEARCH_CLAIMED), REBUILD_FACTORY},
        {CLAIM_MINE, raise(MUD_RESEARCH_CLAIMED), START_FACTORY},
        {UPGRADE_FACTORY, raise(FACTORY_MODAL_CLOSED), OPEN_FACTORY_MODAL},
        {CLOSE_FACTORY_MODAL, raise(FACTORY_MODAL_CLOSED), OFF},
        {START_MINE, raise(FACTORY_MODAL_CLOSED), START_MINE},
        {NONE, raise(WORKER_HUT_UNLOCKED), OPEN_WORKER_HUT},
        {NONE, rise(0), NONE},
        {NONE, rise(1), OPEN_WORKER_HUT},
        {OPEN_WORKER_HUT, hut(Hut::OPENED, "mud"), ASSIGN_WORKER},
        {OPEN_WORKER_HUT, hut(Hut::OPENED, "CLAY"), OPEN_WORKER_HUT},
        {ASSIGN_WORKER, hut(Hut::CLOSED, "MUD"), OPEN_WORKER_HUT},
        {CONFIRM_WORKER_ASSIGNMENT, hut(Hut::CLOSED, "MUD"), OPEN_WORKER_HUT},
        {CONFIRM_WORKER_ASSIGNMENT, hut(Hut::CONFIRMED, "MUD"), OFF},
        {OPEN_MASTERPIECE_MODAL, [&] { Resolve<SignalBus>().Fire(MasterpieceModalOpenedSignal{}); }, OFF},
    };
    for (const auto& [from, act, to] : cases) {
        // Set anew for each row, so no row depends on where the one before it ended.
        tutorial.SetTutorialState(from);
        act();
        EXPECT_EQ(State(), to) << "from " << EnumName(from);
    }
    // The last row moved from OPEN_MASTERPIECE_MODAL to OFF by a signal. Had that move not been
    // stored, the restart would bring back the step set before it.
    Restart();
    EXPECT_EQ(State(), OFF) << "every move is stored";
}

TEST_F(Tutorial, AStepInsideAModalResumesWhereClosingItLeads) {
    using enum TutorialState;
    Launch("mid");
    // Each pair is the stored step and the one resumed. The resumed step is the one that closing
    // the modal leads to: UPGRADE_FACTORY falls back to opening it, while CLOSE_FACTORY_MODAL has
    // nothing left to do and ends. START_FACTORY lies outside a modal and comes back unchanged.
    const std::vector<std::pair<TutorialState, TutorialState>> cases{
        {UPGRADE_FACTORY, OPEN_FACTORY_MODAL},
        {CLOSE_FACTORY_MODAL, OFF},
        {UPGRADE_RESEARCH_CENTER, OPEN_UPGRADE_RESEARCH_MODAL},
        {ASSIGN_WORKER, OPEN_WORKER_HUT},
        {CONFIRM_WORKER_ASSIGNMENT, OPEN_WORKER_HUT},
        {START_FACTORY, START_FACTORY},
    };
    for (const auto& [stored, resumed] : cases) {
        Resolve<TutorialController>().SetTutorialState(stored);
        Restart();
        EXPECT_EQ(State(), resumed) << "stored " << EnumName(stored);
    }
}

// The page and the research states that the game starts with are no steps of their own: a stored return to the town
// waits for a real return, and the first claim after the start counts.
TEST_F(Tutorial, TheStartIsNoStepButWhatComesFirstAfterItIs) {
    using enum TutorialState;
    Launch();
    Resolve<TutorialController>().SetTutorialState(RETURN_TO_PLAYER_BASE_CLAY);
    Restart();
    EXPECT_EQ(State(), RETURN_TO_PLAYER_BASE_CLAY) << "starting on the town page is no return to it";

    Resolve<TutorialController>().SetTutorialState(RESEARCH_CLAY);
    Restart();
    const auto clay = Resolve<ResearchTreeModel>().GetById(TutorialController::CLAY_SYMBOL);
    ASSERT_TRUE(clay);
    // The claim is played by setting the state to ACTIVE, which is a change only if it was
    // something else before.
    ASSERT_NE(clay->State.Value(), ResearchState::ACTIVE);
    clay->State.Set(ResearchState::ACTIVE);
    EXPECT_EQ(State(), OFF) << "the clay research claimed in the town right after the start ends its chapter";
}

// The research centre's chapter starts once ten mud are held at a level that lets the centre rise, and only while
// the clay research is still to be done.
TEST_F(Tutorial, TheResearchCentreChapterWaitsForTenMudAndAClayResearchToDo) {
    using enum TutorialState;
    Launch();
    // The last level in the balancing, so that the level does not hold the chapter back and only
    // mud and clay decide.
    Resolve<AccountModel>().LevelIndex.Set(Resolve<GameBalancingModel>().Levels.Count() - 1);
    auto& tutorial = Resolve<TutorialController>();
    auto& mud = Resolve<AccountModel>().RequireResource("MUD").Amount;
    const auto clay = Resolve<ResearchTreeModel>().GetById(TutorialController::CLAY_SYMBOL);
    ASSERT_TRUE(clay);
    ASSERT_NE(clay->State.Value(), ResearchState::ACTIVE);
    // The row with the clay done comes last, because the loop never sets the research back.
    const struct {
        bool ClayDone;
        double Mud;
        TutorialState To;
    } cases[] = {
        {false, 9, OFF},
        {false, 10, OPEN_UPGRADE_RESEARCH_MODAL},
        {true, 10, OFF},
    };
    for (const auto& [clayDone, held, to] : cases) {
        if (clayDone) {
            clay->State.Set(ResearchState::ACTIVE);
        }
        tutorial.SetTutorialState(OFF);
        // Emptied first so that each row really gains its mud. The third row holds 10 like the
        // second, and without the zero its amount would not change.
        mud.Set(0);
        mud.Set(held);
        EXPECT_EQ(State(), to) << held << " mud, clay " << (clayDone ? "done" : "to do");
    }
}

TEST_F(Tutorial, AStoredNameThatIsNoStateCountsAsNone) {
    Launch("mid");
    // Written straight to the preferences, because SetTutorialState accepts only a TutorialState.
    // The JSON itself is well formed, so it is the unknown name alone that has to fall back to
    // NONE.
    Resolve<Preferences>().SetString("tutorial", R"({"State":"FLY_TO_THE_MOON"})");
    Restart();
    EXPECT_EQ(State(), TutorialState::NONE);
}

} // namespace
} // namespace Trelk::Testing
