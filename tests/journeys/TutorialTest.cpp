#include "app/signals/Signals.h"
#include "engagement/controllers/TutorialController.h"
#include "engagement/models/TutorialModel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Enum.h"
#include "progression/models/ResearchTreeModel.h"
#include "sandbox/account/Account.h"
#include "state/models/AreaModel.h"
#include "support/TownMapGame.h"
#include "ui/models/PageModel.h"
#include "world/models/LandPlotRepository.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

/// A new player, who does what the tutorial's hands point at.
class Tutorial : public TownMapGame {
protected:
    TutorialState State() { return Resolve<TutorialModel>().State.Value(); }

    /// The hands that show now.
    std::vector<Node> Hands() {
        std::vector<Node> shown;
        Collect(App().Root(), shown);
        return shown;
    }

    /// Taps what the first hand points at, or waits when none shows, until the tutorial reaches `goal`.
    /// Returns the states passed through, each once.
    std::vector<TutorialState> FollowHandsUntil(TutorialState goal, int moves = 60) {
        std::vector<TutorialState> passed{State()};
        for (int move = 0; move < moves && State() != goal; ++move) {
            if (const Node celebration = TryFind("ResourceUnlockedModal/Close"); celebration) {
                Advance(3s);
                Tap(celebration);
            } else if (const auto hands = Hands(); hands.empty()) {
                Advance(5s);
            } else {
                BringIntoView(hands.front());
                Tap(hands.front().Parent().Parent());
                // Long enough for a repair to end before the new building's button is pressed.
                Advance(3s);
            }
            Sync();
            if (State() != passed.back()) {
                passed.push_back(State());
                SavePicture("tutorial-" + ToLower(EnumName(State())));
            }
        }
        return passed;
    }

    /// Drags the map until the node stands in the middle band of the screen, as a player would.
    void BringIntoView(const Node& node) {
        constexpr float Middle = 480;
        for (int drag = 0; drag < 8; ++drag) {
            const float offset = node.ScreenRect().Center().Y - Middle;
            if (std::abs(offset) < 300) {
                return;
            }
            const float step = std::clamp(offset, -300.f, 300.f);
            Drag({270, Middle}, {270, Middle - step}, 0.4s);
            Advance(1s);
        }
    }

private:
    void Collect(const Node& node, std::vector<Node>& shown) {
        for (const Node& child : node.Children()) {
            if (child.Name() == "Target" && child.IsActiveInHierarchy()) {
                shown.push_back(child);
            }
            Collect(child, shown);
        }
    }
};

TEST_F(Tutorial, ANewPlayerFollowsTheHandsFromTheMineToTheUpgradedFactory) {
    Launch();
    ASSERT_EQ(State(), TutorialState::REBUILD_MINE);
    SavePicture("tutorial-rebuild_mine");
    ASSERT_EQ(Hands().size(), 1u);
    EXPECT_TRUE(Hands().front().IsDescendantOf(Find("MineRuinUIView_EARTH/Rebuild")));

    using enum TutorialState;
    auto passed = FollowHandsUntil(RESEARCH_MUD);
    Restart();
    EXPECT_EQ(State(), RESEARCH_MUD);
    ASSERT_FALSE(Hands().empty());
    EXPECT_TRUE(Hands().front().IsDescendantOf(Find("AreaUIView_MUD/Unlock")));

    passed.pop_back();
    std::ranges::copy(FollowHandsUntil(OFF), std::back_inserter(passed));
    EXPECT_EQ(passed, (std::vector{REBUILD_MINE, START_MINE, CLAIM_MINE, RESEARCH_MUD, REBUILD_FACTORY, START_FACTORY,
                                   CLAIM_FACTORY, WAITING_FOR_FACTORY_UPGRADABLE, OPEN_FACTORY_MODAL, UPGRADE_FACTORY,
                                   CLOSE_FACTORY_MODAL, OFF}));
    EXPECT_TRUE(Hands().empty());
    Restart();
    EXPECT_EQ(State(), OFF);
}

TEST_F(Tutorial, TheClayChapterLeadsThroughTheResearchCentreUpgrade) {
    Launch();
    FollowHandsUntil(TutorialState::OFF);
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
    Tap(Hands().at(0).Parent().Parent());
    Advance(10min);
    Tap("FeatureBottomNav/HalvoraButton");
    EXPECT_EQ(FollowHandsUntil(RETURN_TO_PLAYER_BASE_CLAY), (std::vector{RESEARCH_CLAY, RETURN_TO_PLAYER_BASE_CLAY}));
    EXPECT_EQ(Resolve<ResearchTreeModel>().GetById("SAND")->State.Value(), ResearchState::LOCKED)
        << "the hands point at clay alone";
    Tap(WaitFor("ResourceUnlockedModal/Close"));
    Resolve<PageModel>().CurrentPage.Set(Page::RESEARCH);
    Advance(2s);
    SavePicture("tutorial-return_to_town");
    ASSERT_EQ(Hands().size(), 1u);
    EXPECT_TRUE(Hands().front().IsDescendantOf(Find("FeatureBottomNav/HalvoraButton")));
    Tap("FeatureBottomNav/HalvoraButton");
    Advance(2s);
    EXPECT_EQ(State(), OFF);
}

TEST_F(Tutorial, StepsMatchTheirStateOrAnyAndOtherAreasAreIgnored) {
    Launch("mid");
    EXPECT_EQ(State(), TutorialState::NONE) << "an account that has played starts no tutorial";
    auto& tutorial = Resolve<TutorialController>();

    using enum TutorialState;
    using enum TutorialEvent;
    using Hut = WorkerHutModalSignal::ActionType;
    struct Case {
        TutorialState from;
        std::function<void()> act;
        TutorialState to;
    };
    const auto raise = [&](TutorialEvent tutorialEvent) {
        return [&, tutorialEvent] { tutorial.ProcessTutorialEvent(tutorialEvent); };
    };
    // The hut's area, by its symbol as the signal carries it.
    const auto hut = [&](Hut action, std::string symbol) {
        return [&, action, symbol] {
            const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol(ToUpper(symbol)).at(0);
            const std::string held = area->Symbol.Value();
            area->Symbol.Set(symbol);
            Resolve<SignalBus>().Fire(WorkerHutModalSignal{action, area});
            area->Symbol.Set(held);
        };
    };
    const std::vector<Case> cases{
        {RESEARCH_MUD, raise(MUD_RESEARCH_CLAIMED), REBUILD_FACTORY},
        {CLAIM_MINE, raise(MUD_RESEARCH_CLAIMED), START_FACTORY},
        {UPGRADE_FACTORY, raise(FACTORY_MODAL_CLOSED), OPEN_FACTORY_MODAL},
        {CLOSE_FACTORY_MODAL, raise(FACTORY_MODAL_CLOSED), OFF},
        {START_MINE, raise(FACTORY_MODAL_CLOSED), START_MINE},
        {NONE, raise(WORKER_HUT_UNLOCKED), OPEN_WORKER_HUT},
        {OPEN_WORKER_HUT, hut(Hut::OPENED, "mud"), ASSIGN_WORKER},
        {OPEN_WORKER_HUT, hut(Hut::OPENED, "CLAY"), OPEN_WORKER_HUT},
        {ASSIGN_WORKER, hut(Hut::CLOSED, "MUD"), OPEN_WORKER_HUT},
        {CONFIRM_WORKER_ASSIGNMENT, hut(Hut::CLOSED, "MUD"), OPEN_WORKER_HUT},
        {CONFIRM_WORKER_ASSIGNMENT, hut(Hut::CONFIRMED, "MUD"), OFF},
        {OPEN_MASTERPIECE_MODAL, [&] { Resolve<SignalBus>().Fire(MasterpieceModalOpenedSignal{}); }, OFF},
    };
    for (const auto& [from, act, to] : cases) {
        tutorial.SetTutorialState(from);
        act();
        EXPECT_EQ(State(), to) << "from " << EnumName(from);
    }
    Restart();
    EXPECT_EQ(State(), OFF) << "every move is stored";
}

TEST_F(Tutorial, AStoredNameThatIsNoStateCountsAsNone) {
    Launch("mid");
    Resolve<Preferences>().SetString("tutorial", R"({"State":"FLY_TO_THE_MOON"})");
    Restart();
    EXPECT_EQ(State(), TutorialState::NONE);
}

} // namespace
} // namespace Trelk::Testing
