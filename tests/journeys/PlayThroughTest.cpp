#include "sandbox/account/Account.h"
#include "state/models/AccountModel.h"
#include "support/TutorialGame.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

/// The whole game played through, by taps alone, as a player would play it.
class PlayThrough : public TutorialGame {
protected:
    int LevelIndex() { return Resolve<AccountModel>().LevelIndex.Value(); }
    double Held(const std::string& symbol) { return Resolve<AccountModel>().RequireResource(symbol).Amount.Value(); }
    int64_t ServerExperience() {
        int64_t points = 0;
        Backend().As(Uid(),
                     [&](const Sandbox::Context& player) { points = player.Own<Sandbox::Account>().ExperiencePoints; });
        return points;
    }

    /// Closes the modal on top, by the first way out that it offers.
    bool CloseModal() {
        const Node canvas = TryFind("ModalCanvas");
        if (!canvas) {
            return false;
        }
        for (const Node& modal : canvas.Children()) {
            if (!modal.IsActiveInHierarchy()) {
                continue;
            }
            for (const std::string_view way : {"Close", "Continue", "OkButton"}) {
                if (const Node button = modal.FindDescendant(way, Inactive::Skip); button && button.IsDrawn()) {
                    Advance(2s);
                    Tap(button);
                    Advance(1s);
                    return true;
                }
            }
        }
        return false;
    }

    /// The buttons of the town that a player presses between the tutorial's chapters: start what is idle, claim
    /// what is stored, rebuild what can be. Each is dragged into view first.
    int PressTownButtons() {
        std::vector<Node> buttons;
        for (const std::string_view name :
             {"MainButtonBasePlay", "ResourceWorldIconClaim", "Rebuild", "RestoreButton"}) {
            std::ranges::copy_if(ActiveNamed(name), std::back_inserter(buttons), &Node::IsDrawn);
        }
        int pressed = 0;
        for (const Node& button : buttons) {
            if (button.IsDrawn() && !CloseModal()) {
                BringIntoView(button);
                Tap(button);
                Step();
                ++pressed;
                // A building is restored through its upgrade modal.
                if (const Node upgrade = TryFind("UpgradeBuildingModal/Upgrade"); upgrade && upgrade.IsDrawn()) {
                    Advance(1s);
                    Tap(upgrade);
                    Advance(3s);
                }
            }
        }
        return pressed;
    }

    /// Plays the town until the tutorial reaches `goal`: follows a hand when one shows, and else runs the mines
    /// and factories. Returns the states passed through.
    std::vector<TutorialState> PlayUntil(TutorialState goal, int rounds) {
        std::vector<TutorialState> passed{State()};
        for (int round = 0; round < rounds && State() != goal; ++round) {
            const auto hands = Hands();
            const Node canvas = TryFind("ModalCanvas");
            const bool handOnModal = !hands.empty() && canvas && hands.front().IsDescendantOf(canvas);
            if (!handOnModal && CloseModal()) {
                // A modal that no hand points into was in the way.
            } else if (!hands.empty()) {
                FollowHand();
            } else if (Resolve<PageModel>().CurrentPage.Value() != Page::HALVORA) {
                Tap("FeatureBottomNav/HalvoraButton");
                Advance(2s);
            } else {
                PressTownButtons();
                Advance(10s);
            }
            Sync();
            NoteState(passed);
        }
        return passed;
    }
};

TEST_F(PlayThrough, ANewPlayerPlaysThroughAllFourChaptersOfTheTutorial) {
    using enum TutorialState;
    Launch();
    ASSERT_EQ(State(), REBUILD_MINE);

    // The factory chapter.
    EXPECT_EQ(FollowHandsUntil(OFF), (std::vector{REBUILD_MINE, START_MINE, CLAIM_MINE, RESEARCH_MUD, REBUILD_FACTORY,
                                                  START_FACTORY, CLAIM_FACTORY, WAITING_FOR_FACTORY_UPGRADABLE,
                                                  OPEN_FACTORY_MODAL, UPGRADE_FACTORY, CLOSE_FACTORY_MODAL, OFF}));
    Sync();
    EXPECT_EQ(Backend().Balance("MUD"), Held("MUD"));

    // The clay chapter starts once the mud for the research centre has been made.
    EXPECT_EQ(PlayUntil(RESEARCH_CLAY, 200),
              (std::vector{OFF, OPEN_UPGRADE_RESEARCH_MODAL, UPGRADE_RESEARCH_CENTER, RESEARCH_CLAY}));
    EXPECT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER)->Level(), 2);
    EXPECT_EQ(PlayUntil(OFF, 200), (std::vector{RESEARCH_CLAY, OFF}));

    // The worker chapter, at the hut's level.
    EXPECT_EQ(PlayUntil(OPEN_WORKER_HUT, 400), (std::vector{OFF, OPEN_WORKER_HUT}));
    EXPECT_EQ(LevelIndex(), 3);
    EXPECT_EQ(PlayUntil(OFF, 60), (std::vector{OPEN_WORKER_HUT, ASSIGN_WORKER, CONFIRM_WORKER_ASSIGNMENT, OFF}));

    // The masterpiece chapter, once the masterpiece building stands.
    EXPECT_EQ(PlayUntil(OPEN_MASTERPIECE_MODAL, 400), (std::vector{OFF, OPEN_MASTERPIECE_MODAL}));
    EXPECT_EQ(PlayUntil(OFF, 60), (std::vector{OPEN_MASTERPIECE_MODAL, OFF}));
    EXPECT_TRUE(Hands().empty());
    Sync();
    EXPECT_EQ(ServerExperience(), Resolve<AccountModel>().ExperiencePoints.Value().ToInt64());

    Restart();
    EXPECT_EQ(State(), OFF);
}

TEST_F(PlayThrough, AMidGamePlayerContributesToTheMasterpieceOpensTheQuestsAndVisitsANeighbour) {
    Launch("mid");
    Sync();

    // A masterpiece: the town's building opens its map, and a contribution leaves the account.
    LookAtBase();
    const Node building = Find("Halvora/MasterpieceBuilding");
    TapAt(MapCamera().GetCamera().WorldToScreenPoint(WorldNode(building).Position()));
    Advance(3s);
    ASSERT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::MASTERPIECE_MAP);
    const double mud = Backend().Balance("MUD");
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    Type("Input_MUD/AmountInput", "40");
    Advance(1s);
    Tap("SpendResourcesModal/Spend");
    Advance(4s);
    Sync();
    SavePicture("play-masterpiece");
    EXPECT_EQ(Backend().Balance("MUD"), mud - 40);
    EXPECT_EQ(Held("MUD"), mud - 40);
    Tap("FeatureBottomNav/BackButton");
    Advance(3s);
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::HALVORA);

    // The quests.
    Tap("QuestsButton");
    Advance(2s);
    SavePicture("play-quests");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::QUESTS);
    Tap("HalvoraButton");
    Advance(2s);

    // The world map, and a visit to the nearest base.
    OpenMapAndCelebrate();
    SavePicture("play-world-map");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::GLOBAL_WORLD_MAP);
    std::vector<Node> bases = ActiveNamed("WorldMapBase");
    std::erase_if(bases, [](const Node& base) {
        const Vector2 middle = base.ScreenRect().Center();
        return !base.IsDrawn() || middle.X < 0 || middle.X > 540 || middle.Y < 120 || middle.Y > 860;
    });
    ASSERT_GE(bases.size(), 2u);
    bool visited = false;
    for (const Node& base : bases) {
        Tap(base);
        Advance(1s);
        if (const Node visit = TryFind("ProfileModal/Visit"); visit && visit.IsDrawn()) {
            Tap(visit);
            Advance(5s);
            visited = true;
            break;
        }
        CloseModal();
    }
    ASSERT_TRUE(visited);
    SavePicture("play-visit");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::FRIENDS_HALVORA);
    EXPECT_FALSE(TextOf("HostBar/Name").empty());
    Tap("HostBar/BackToMap");
    Advance(3s);
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::GLOBAL_WORLD_MAP);
}

} // namespace
} // namespace Trelk::Testing
