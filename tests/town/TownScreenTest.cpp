/*
 * Plays the town screen of a running game against a sandbox backend and checks what the player
 * sees, what the client's models hold and what the server has recorded. A test launches a
 * ready-made account, acts through taps, drags and swipes on node paths or by setting models
 * directly, and lets game time pass before it looks, because views follow their models only as
 * frames run. Changes made on the backend reach the client through Sync or Restart, and Sync also
 * comes before the client's amounts are compared with the server's balances. Refused or held
 * replies are scripted ahead of the tap that sends the request. TownScreen carries the shared
 * helpers, and two fixtures derived from it repeat a check for several accounts or take plots out
 * of the town and put them back.
 */
#include "auth/clients/ProfileClient.h"
#include "backend/models/TimeProvider.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/engine/Drawn.h"
#include "platform/engine/Input.h"
#include "platform/engine/Widgets.h"
#include "platform/localisation/Texts.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "progression/models/ResearchTreeModel.h"
#include "sandbox/account/Account.h"
#include "state/controllers/BatteryController.h"
#include "state/controllers/HalvoraController.h"
#include "state/controllers/MineController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "state/models/LandPlotRepository.h"
#include "state/models/MineModel.h"
#include "state/models/ZibHutModel.h"
#include "support/TownMapGame.h"
#include "town/factories/TownModals.h"
#include "town/views/areas/AreaView.h"
#include "town/views/belts/ConveyorBeltResourceView.h"
#include "town/views/belts/ConveyorBeltTilemapView.h"
#include "town/views/modals/BatteryFillModalView.h"
#include "town/views/modals/ZibCardView.h"
#include "town/views/overlays/AreaUIView.h"
#include "town/views/plots/PlotUISlotView.h"
#include "town/views/plots/PlotWorldView.h"
#include "ui/factories/CommonModals.h"
#include "ui/models/PageModel.h"
#include "ui/views/controls/AmountIndicatorView.h"
#include "ui/views/dialogs/ModalStatRenderer.h"
#include "ui/views/layout/Trackers.h"
#include "world/controllers/FriendHalvoraController.h"
#include "world/controllers/LandPlotController.h"
#include "world/controllers/PlayerBaseController.h"
#include "world/factories/BuildingModals.h"
#include "world/factories/LandPlotFactory.h"
#include "world/models/PlayerBaseModel.h"
#include "world/views/buildings/BuildingUIView.h"
#include "world/views/map/HalvoraMapView.h"
#include "world/views/map/LandPlotUIView.h"
#include "world/views/map/LandPlotWorldView.h"
#include "world/views/map/LandPlotsUIView.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

// The fixture keeps no data of its own: its helpers look up nodes and models in the running game
// at the time of the call, so a test has to launch before it uses them.
// LaunchBeyondTheResearchCentre is the exception, as it launches by itself.
class TownScreen : public TownMapGame {
protected:
    /// A new player whose next research, clay, needs a bigger research centre, looking at it.
    void LaunchBeyondTheResearchCentre() {
        Launch("new");
        LookAt("Mud");
        ResearchMud();
        // The points go straight into the server's account record, and the restart below makes the
        // client load them. They lift the player to level index 1, where clay is no longer locked
        // by level, so the research centre, still at level 1, is the one thing left that holds it.
        Backend().As(Uid(),
                     [](const Sandbox::Context& player) { player.Own<Sandbox::Account>().ExperiencePoints = 8; });
        Restart();
        LookAt("Clay");
    }

    /// Taps the worker hut on the terrace of that name.
    void TapWorkerHut(std::string_view terrace) {
        // The path starts at the terrace, since the hut's own name would not tell which terrace's
        // hut is meant. The second that follows gives the modal time to open, so callers can use
        // its controls at once.
        Tap(Find("Halvora/" + std::string(terrace) + "/WorkerHut"));
        Advance(1s);
    }

    AccountModel& Player() { return Resolve<AccountModel>(); }

    /// Swipes right along the plots until the control at the path is on the screen.
    void SwipeTo(std::string_view path) {
        // The look comes before the swipe, so a control already in view costs none. Seven swipes
        // are the most that can still succeed, because the eighth is followed by the failure
        // without another look.
        for (int swipe = 0; swipe < 8; ++swipe) {
            // A control that does not exist yet gives an empty node and counts as not in view. For
            // one that exists, its centre has to lie on the screen; an edge showing is not enough.
            if (const Node found = TryFind(path);
                found && Rect::FromCorners({0, 0}, Screen::Size()).Contains(found.ScreenRect().Center())) {
                return;
            }
            Tap("SwipeRight");
            Advance(1s);
        }
        // FAIL returns from this helper alone. The calling test runs on, and its next tap on the
        // same path is then likely to report a failure too.
        FAIL() << path << " never came into view";
    }
    // This is the client's own figure. Backend().Balance gives the server's, and the two are
    // compared after a Sync.
    double Held(std::string_view symbol) { return GetValueBySymbol(Player().Resources, symbol); }

    /// The buildings, their controls and their words that lie, in view, under a part of the screen. A building is
    /// its tap area, which may reach a little beyond its picture: without `buildings`, only controls and words count.
    std::vector<std::string> TownUnder(const Rect& area, bool buildings = true) {
        const Rect window = Rect::FromCorners({0, 0}, Screen::Size());
        std::vector<std::string> under;
        const auto note = [&](const Node& node) {
            // Three conditions have to hold together: the node touches the window, touches the
            // asked area and is not fully transparent. Without the first, a control that is
            // scrolled off the screen could be reported under an area that reaches beyond the
            // window.
            const Rect drawn = node.ScreenRect();
            if (drawn.Overlaps(window) && drawn.Overlaps(area) && node.Opacity() > 0 &&
                (buildings || node.Name() != "HitArea")) {
                // A building is known by the overlay beside its tap area.
                std::string name = node.Path();
                // For a node that is not a HitArea the list is empty and its path stays as the
                // name. For a HitArea the last named sibling wins, and without a named sibling the
                // path stays here too. The name only serves the failure message, since callers ask
                // whether the list is empty.
                for (const Node& beside : node.Name() == "HitArea" ? node.Parent().Children() : std::vector<Node>{}) {
                    if (beside != node && !beside.Name().empty()) {
                        name = beside.Name();
                    }
                }
                under.push_back(name);
            }
        };
        // Buttons and texts are gathered separately, so a button with a label can appear twice in
        // the result. That does no harm to a check for emptiness, but the size of the list is not
        // a count of controls.
        for (const char* layer : {"LandPlotsUI", "BuildingIndicators", "OffscreenIndicators"}) {
            for (const Button& control : Find(layer).GetComponentsInChildren<Button>()) {
                note(control);
            }
            for (const Text& label : Find(layer).GetComponentsInChildren<Text>()) {
                if (!label.GetText().empty()) {
                    note(label);
                }
            }
        }
        return under;
    }

    /// Mines the earth that the first research waits for, then runs and claims it.
    void ResearchMud() {
        // Three units are the least that opens this research: with two the terrace still shows its
        // level lock, and the third lifts it. Give changes the server's side, so the Sync has to
        // come before the tap or the button would still be held.
        Backend().Give("EARTH", 3);
        Sync();
        Tap("AreaUIView_MUD/Unlock");
        // The wait is taken from the research's own duration, with a second on top, so a change to
        // the configured time needs no change here. A claim tapped earlier would find the research
        // still running.
        Advance(std::chrono::milliseconds(Resolve<ResearchTreeModel>().GetById("MUD")->Duration) + 1s);
        Tap("AreaUIView_MUD/Claim");
        Advance(5s);
    }

    /// How many of the worker modal's faces are lit: each face is a grey icon, and a lit one carries a second icon.
    int LitWorkerFaces() {
        const Node faces = Find("WorkerHutModal/Workers/Faces");
        // Each face contributes one item view and one grey image, and a lit face one image more,
        // so the difference is the number of lit faces. With five faces, two of them lit, there
        // are 7 images and 5 items, which gives 2. Another image placed under Faces would be
        // counted as a lit face.
        return static_cast<int>(faces.GetComponentsInChildren<Image>().size() -
                                faces.GetComponentsInChildren<AmountIndicatorItemView>().size());
    }
};

// Follows a new player's first mine through its whole cycle: rebuild the ruin, start a run, wait
// it out, claim from the storage. The restart at the end shows that the result is held by the
// server and not just by the running client.
TEST_F(TownScreen, AMineIsRebuiltStartedAndItsOutputClaimedFromTheStorage) {
    Launch("new");
    Texts::Select("de");
    App().ResizeWindow(360, 640);
    Step();
    SavePicture("town-new");
    Tap("MineRuinUIView_EARTH/Rebuild");
    Advance(4s);
    SavePicture("town-mine-rebuilt");
    Tap("MineUIView_EARTH/MainButtonBasePlay");
    Advance(1s);
    SavePicture("town-mine-running");
    const auto mine = Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0);
    // The duration is in milliseconds and is read once the run has started. A run of 5000 ms gives
    // a wait of 5 + 10 seconds; the ten extra seconds let the output reach the storage, where the
    // claim icon is tapped next.
    Advance(Seconds(mine->CurrentDurationInMilliseconds() / 1000.0) + 10s);
    SavePicture("town-mine-done");
    Tap("StorageUIView_EARTH/ResourceWorldIconClaim");
    Advance(2s);
    SavePicture("town-mine-claimed");
    Sync();
    // Both figures are copied before the restart, after Sync has brought client and server
    // together. Read afterwards, they would be compared with themselves and a lost claim would go
    // unnoticed.
    const double earth = Held("EARTH");
    const BigInteger experience = Player().ExperiencePoints.Value();
    EXPECT_GT(earth, 0);
    EXPECT_EQ(Backend().Balance("EARTH"), earth);
    Restart();
    EXPECT_EQ(Held("EARTH"), earth);
    EXPECT_EQ(Player().ExperiencePoints.Value(), experience);
    EXPECT_TRUE(IsShown("MineUIView_EARTH/MainButtonBasePlay"));
}

TEST_F(TownScreen, AMineOfAnotherResourceLeavesAMineAreasRuinAndMineAsTheyStand) {
    Launch("new");
    // The symbols come from the mine definitions rather than from a fixed list, so the test
    // follows the configuration. A mine is known by what its first level puts out.
    const auto& mines = Resolve<HalvoraConfigurationModel>().MineDefinitionModels;
    std::vector<std::string> others;
    for (const auto& definition : mines) {
        if (const std::string symbol = definition->Levels.at(0).RunOutput().Symbol.Value(); symbol != "EARTH") {
            others.push_back(symbol);
        }
    }
    // One foreign symbol is used while the ruin stands and another once the mine stands. The
    // assertion ends the test before others[1] could be read from too short a list.
    ASSERT_GE(others.size(), 2U);
    auto& town = Resolve<HalvoraController>();
    const Node ruin = Find("MineRuinUIView_EARTH");
    town.RebuildMineRuin(others[0]);
    Advance(1s);
    // The node found before the call is compared with the one found after it. A check that
    // something of that name is shown would also pass if the view had been taken down and built
    // anew.
    EXPECT_EQ(Find("MineRuinUIView_EARTH"), ruin);

    Tap("MineRuinUIView_EARTH/Rebuild");
    Advance(4s);
    const Node mine = Find("MineUIView_EARTH");
    town.RebuildMineRuin(others[1]);
    Advance(1s);
    EXPECT_EQ(Find("MineUIView_EARTH"), mine);
    EXPECT_FALSE(IsShown("MineRuinUIView_EARTH"));
}

TEST_F(TownScreen, AFactoryRunReachesTheStorageWholeAlsoWhenThePageIsLeftMidRun) {
    Launch("mid");
    const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD").at(0);
    const auto factory = area->Factories[0];
    // This account may already hold mud, so the claim is measured as a difference from here and
    // not as an absolute amount.
    const double before = Held("MUD");
    const BigInteger experience = Player().ExperiencePoints.Value();
    LookAt("Mud");
    SavePicture("town-factory-idle");
    Tap("FactoryUIView_MUD/MainButtonBasePlay");
    const Seconds run(factory->CurrentDurationInMilliseconds() / 1000.0);
    // Half the run passes on the town page and a full run's time on the research page, so the run
    // ends while the town is out of sight. With a run of 60 seconds, it has been over for 30 when
    // the page comes back. The 20 seconds after that leave time for the output to arrive in the
    // storage.
    Advance(run / 2);
    SavePicture("town-factory-running");
    Resolve<PageModel>().CurrentPage.Set(Page::RESEARCH);
    Advance(run);
    Resolve<PageModel>().CurrentPage.Set(Page::HALVORA);
    Advance(20s);
    SavePicture("town-factory-done");
    Tap("StorageUIView_MUD/ResourceWorldIconClaim");
    Advance(2s);
    Sync();
    // The whole output of one run has to arrive: units that were still to be sent when the page
    // was left must not be lost, and none may be counted twice.
    EXPECT_EQ(Held("MUD") - before, factory->GetProductionData().OutputAmount);
    EXPECT_GT(Player().ExperiencePoints.Value(), experience);
    EXPECT_EQ(Backend().Balance("MUD"), Held("MUD"));
}

TEST_F(TownScreen, AResearchRunsOverItsTerraceAndARefusedClaimCanBeMadeAgain) {
    Launch("new");
    LookAt("Mud");
    // Two units are one short of what the research waits for. The single unit given further down
    // makes three and lifts the lock, so the boundary is tested from both sides.
    Backend().Give("EARTH", 2);
    Sync();
    // Held until the player has mined a little: locked with the level marker, and no reason to tap open.
    SavePicture("town-research-held");
    EXPECT_TRUE(IsShown("AreaUIView_MUD/Unlock/Disabled"));
    EXPECT_TRUE(IsShown("AreaUIView_MUD/LockedByLevel"));
    Tap("AreaUIView_MUD/Unlock");
    Advance(1s);
    EXPECT_FALSE(IsShown("TextHint"));
    Backend().Give("EARTH", 1);
    Sync();
    EXPECT_FALSE(IsShown("AreaUIView_MUD/LockedByLevel"));
    Tap("AreaUIView_MUD/Unlock");
    Advance(1s);
    SavePicture("town-research-running");
    EXPECT_TRUE(IsShown("AreaUIView_MUD/ProgressBarWithDuration"));
    EXPECT_FALSE(IsShown("AreaUIView_MUD/CancelResearch"));

    const auto research = Resolve<ResearchTreeModel>().GetById("MUD");
    Advance(std::chrono::milliseconds(research->Duration) + 1s);
    // The expected log line is announced and the refusal scripted before the tap, because the tap
    // is what sends the claim.
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "claimResearchByAreaId");
    Tap("AreaUIView_MUD/Claim");
    Advance(5s);
    SavePicture("town-research-refused");
    Tap("ErrorModal/Confirm");
    Advance(1s);
    // After the refusal the terrace has to be back where it was: claim button and picture shown,
    // area still locked. Without the button the second attempt below could not be made, hence the
    // assertion.
    ASSERT_TRUE(IsShown("AreaUIView_MUD/Claim"));
    EXPECT_TRUE(IsShown("AreaUIView_MUD/ResourceImage"));
    EXPECT_TRUE(AreaNamed("Mud").IsLocked.Value());

    // While the area is cleared and the server has not answered, the sign stays up without its claim and picture.
    Backend().HoldReplies("claimResearchByAreaId");
    Tap("AreaUIView_MUD/Claim");
    // The window changes size while the reply is held, so the sign is laid out anew in the middle
    // of the claim. The button and the picture must not come back through that, and the name has
    // to stay.
    for (const auto [width, height] : {std::pair{540, 960}, std::pair{360, 640}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        App().ResizeWindow(width, height);
        Advance(0.5s);
        SavePicture(fmt::format("town-research-claiming-{}x{}", width, height));
        EXPECT_EQ(TextOf("AreaUIView_MUD/Name"), "MUD");
        EXPECT_FALSE(IsShown("AreaUIView_MUD/Claim"));
        EXPECT_FALSE(IsShown("AreaUIView_MUD/ResourceImage"));
    }
    Advance(3s);
    // Exactly one claim is waiting: neither the two resizes nor the time that passed has sent
    // another. Once the reply is released, the area unlocks and the research becomes active.
    ASSERT_EQ(Backend().HeldReplies(), 1);
    EXPECT_TRUE(IsShown("AreaUIView_MUD/Name"));
    Backend().ReleaseReplies();
    Advance(5s);
    SavePicture("town-research-claimed");
    EXPECT_FALSE(AreaNamed("Mud").IsLocked.Value());
    EXPECT_EQ(research->State.Value(), ResearchState::ACTIVE);
}

TEST_F(TownScreen, AResearchThatFailsToStartHoldsItsButtonUntilTheTerraceNextChanges) {
    Launch("new");
    LookAt("Mud");
    Backend().Give("EARTH", 3);
    Sync();
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "startResearch");
    Tap("AreaUIView_MUD/Unlock");
    Advance(1s);
    EXPECT_THAT(ShownTexts(), testing::Contains("Failed to start research"));
    Tap("ErrorModal/Confirm");
    Advance(1s);
    SavePicture("town-research-start-refused");
    // The player still holds the three units that the research needs, so the button is disabled
    // because of the failed start and not for want of earth.
    EXPECT_TRUE(IsShown("AreaUIView_MUD/Unlock/Disabled"));

    // The fourth unit is not needed for the research. It is there to change what the terrace
    // depends on, which makes the overlay look again and offer the start once more.
    Backend().Give("EARTH", 1);
    Sync();
    ASSERT_TRUE(IsShown("AreaUIView_MUD/Unlock/Enabled"));
    Tap("AreaUIView_MUD/Unlock");
    Advance(1s);
    EXPECT_EQ(Resolve<ResearchTreeModel>().GetById("MUD")->State.Value(), ResearchState::RUNNING);
}

TEST_F(TownScreen, TheNextTerraceComesOutOfTheMistWhenTheResearchBeforeItIsClaimed) {
    Launch("new");
    LookAt("Mud");
    // The terrace after the one being researched shows its mist and no sign. The claim swaps the
    // two, so the same pair is checked again below with the answers reversed.
    EXPECT_TRUE(IsShown("Halvora/Clay/Foreshadow"));
    EXPECT_FALSE(IsShown("Halvora/Clay/AreaSign"));
    const int level = Player().LevelIndex.Value();
    ResearchMud();
    ASSERT_EQ(Player().LevelIndex.Value(), level) << "a new level would refresh every terrace by itself";

    EXPECT_FALSE(IsShown("Halvora/Clay/Foreshadow"));
    EXPECT_TRUE(IsShown("Halvora/Clay/AreaSign"));
    // Clay opens at the level after the player's first, and the lock counts levels as the HUD does.
    ASSERT_EQ(TextOf("CurrentLevel/StarBackground/Level"), "1");
    EXPECT_EQ(ShownTexts(Find("AreaUIView_CLAY/LockedByLevel")).back(), "2");
}

// The server starts no research beyond the research centre's level, so the terrace holds it and says what it needs
// rather than offering a start that can only end in an error.
TEST_F(TownScreen, AResearchBeyondTheResearchCentreIsHeldWithWhatItNeeds) {
    LaunchBeyondTheResearchCentre();
    // These two assertions fix the reason for the hold. With the player at index 1 the level no
    // longer locks clay, so a disabled button can be put down to the centre's level.
    ASSERT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER)->Level(), 1);
    ASSERT_EQ(Player().LevelIndex.Value(), 1);
    SavePicture("town-research-beyond-centre");
    EXPECT_TRUE(IsShown("AreaUIView_CLAY/Unlock/Disabled"));
    EXPECT_EQ(TextOf("AreaUIView_CLAY/ResearchCenterNeeded"), "Needs Research Centre 2");

    Tap("AreaUIView_CLAY/Unlock");
    // Three seconds are enough for a request sent by mistake to come back refused. The state is
    // checked as well as the missing error, since a start that had been accepted would show no
    // error either.
    Advance(3s);
    EXPECT_FALSE(IsShown("ErrorModal"));
    EXPECT_EQ(Resolve<ResearchTreeModel>().GetById("CLAY")->State.Value(), ResearchState::LOCKED);
}

TEST_F(TownScreen, AnAdBoostedMineWaitsForTheServerAndAFailedCheckLeavesItsButtons) {
    Launch("mid");
    const auto mine = Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0);
    // Taken from the level's definition, which the boost leaves alone, so it can serve as the
    // reference at the end: a run of 10000 ms has to become one of 5000 ms.
    const float fullRun = mine->CurrentLevelDefinition().MillisecondsPerCompletion;
    LookAt("Earth");
    // A mine takes nothing in, and its rates still lead with the arrow to its output.
    EXPECT_TRUE(IsShown("StorageUIView_EARTH/Sign"));
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "boostedNextRun");
    Tap("MineUIView_EARTH/AdEnabled");
    Advance(3s);
    // A failed check must end the waiting state as well as leave the run unstarted. The play
    // button is back, and neither the waiting sign nor the crafting button is left over.
    EXPECT_TRUE(IsShown("MineUIView_EARTH/MainButtonBasePlay"));
    EXPECT_FALSE(IsShown("MineUIView_EARTH/WaitingForBoost"));
    EXPECT_FALSE(IsShown("MineUIView_EARTH/MainButtonBaseCrafting"));

    // The scripted refusal was used up by the first attempt, so the same tap now goes through.
    Tap("MineUIView_EARTH/AdEnabled");
    Advance(1s);
    SavePicture("town-mine-boosted");
    EXPECT_TRUE(IsShown("MineUIView_EARTH/MainButtonBaseCrafting"));
    EXPECT_TRUE(mine->IsCurrentlyBoostedByAd.Value());
    EXPECT_EQ(mine->CurrentDurationInMilliseconds(), fullRun / 2);
}

TEST_F(TownScreen, AStoragesBackgroundIsTheBoostThatItsRatesShow) {
    Launch("mid");
    LookAt("Earth");
    const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol("EARTH").at(0);
    // A frame has to pass before the look, because the backgrounds follow the model when the view
    // updates. The pair reads workers first and ad second; (false, true) means the ad's background
    // alone is shown.
    const auto shownBackgrounds = [&] {
        Step();
        return std::pair{IsShown("StorageUIView_EARTH/BoostedByWorkers"), IsShown("StorageUIView_EARTH/BoostedByAd")};
    };
    // Workers sent while an ad boost runs: once it ends, their golden background takes its place.
    area->Storage.IsBoostedByAd.Set(true);
    // The values are set on the model directly, without the server, so that the order in which the
    // two boosts begin and end is under the test's control.
    area->BoosterAmount.Set(1);
    EXPECT_EQ(shownBackgrounds(), std::pair(false, true));
    area->Storage.IsBoostedByAd.Set(false);
    EXPECT_EQ(shownBackgrounds(), std::pair(true, false));
    // Workers first: the ad boost's background replaces theirs rather than lying over it.
    area->Storage.IsBoostedByAd.Set(true);
    EXPECT_EQ(shownBackgrounds(), std::pair(false, true));
}

TEST_F(TownScreen, ASlotInDebugModeShowsItsHitAreaInRed) {
    Launch("late");
    const auto slot = FindView<PlotUISlotView>();
    // The colour is read anew at each call, since the mode changes it. With the mode off only the
    // alpha is checked: a transparent overlay is invisible whatever hue it has kept.
    const auto tint = [&] { return slot->GetNode().FindDescendant("DebugTint").Get("color").As<Color>(); };
    EXPECT_EQ(tint().A, 0);
    slot->SetDebugMode(true);
    EXPECT_EQ(tint().ToHexRgb(), "FF0000");
    EXPECT_FLOAT_EQ(tint().A, 0.4F);
    slot->SetDebugMode(false);
    EXPECT_EQ(tint().A, 0);
}

TEST_F(TownScreen, TheControlsOverTheTownStandOverWhatTheyFollowOnEveryPlotThatComesIntoView) {
    Launch("late");
    const Camera& camera = MapCamera().GetCamera();
    // Those whose target is on the screen, the ones among them that are not drawn, and the screen pixels by which the
    // worst of them is off its place.
    const auto onScreenUndrawnAndWorst = [&] {
        const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
        int onScreen = 0;
        int undrawn = 0;
        float worst = 0;
        for (const auto& tracker : App().Root().GetComponentsInChildren<WorldTrackerUI>()) {
            if (!tracker->Target) {
                continue;
            }
            // The place where the control belongs is its target's world position, moved by the
            // offset if the tracker uses one, and then projected to the screen. The distance
            // between that and the control's real position is the error in pixels.
            const Vector2 place = camera.WorldToScreenPoint(WorldNode(tracker->Target).Position() +
                                                            (*tracker->UseOffset ? *tracker->Offset : Vector3::Zero));
            if (!screen.Contains(place)) {
                continue;
            }
            ++onScreen;
            undrawn += IsDrawnInHierarchy(tracker->GetNode()) ? 0 : 1;
            // The largest error is kept rather than a sum or a mean, so one misplaced control
            // among many cannot be averaged away. With errors of 0.1, 0.2 and 3 pixels the result
            // is 3, and the check below fails.
            worst = std::max(worst, (tracker->GetNode().ScreenPosition() - place).Magnitude());
        }
        return std::tuple(onScreen, undrawn, worst);
    };
    // Off the screen they are not drawn, and follow the view only now and then: once a plot comes into view, its
    // controls are drawn where they belong.
    const auto expectInPlace = [&](const std::string& after) {
        const auto [onScreen, undrawn, worst] = onScreenUndrawnAndWorst();
        // At least six controls have to be on the screen. With none there, the other two checks
        // would pass without having looked at anything.
        EXPECT_GT(onScreen, 5) << after;
        EXPECT_EQ(undrawn, 0) << after;
        EXPECT_LT(worst, 0.5F) << after;
    };
    // The last swipe goes back to a plot that has already been seen, so controls that left the
    // screen and return are covered as well as those that appear for the first time.
    for (const char* swipe : {"SwipeRight", "SwipeRight", "SwipeLeft"}) {
        Tap(swipe);
        Advance(2s);
        expectInPlace(swipe);
    }
    Drag({270, 300}, {270, 700}, 0.5s);
    Advance(1s);
    expectInPlace("a drag");
}

TEST_F(TownScreen, ACloudBankSwaysOnlyWhileAnyOfItsCloudsCanBeOnTheScreen) {
    Launch("new");
    const auto bank = [&](std::string_view path) { return Find("Halvora/" + std::string(path)); };
    // The bank beside the first plot on the left reaches no pixel of it; the next plot's reaches over its edge.
    EXPECT_FALSE(bank("EventAreaCover").Get("inView").As<bool>());
    EXPECT_TRUE(bank("LandPlots/LandPlotRiverside(Clone)/LockedCover").Get("inView").As<bool>());
    // What it counts as its place holds every cloud, wherever the sway takes them.
    const Node shown = bank("LandPlots/LandPlotRiverside(Clone)/LockedCover");
    // The extent is taken once, before the sway is sampled, and the camera stays still from then
    // on. Clouds that move can therefore be held against one fixed rectangle.
    const Rect extent = shown.FindDescendant("Extent").ScreenRect();
    int seen = 0;
    // Twelve looks, 0.7 seconds apart, cover 8.4 seconds, so the clouds are caught at different
    // points of their sway and not just at rest.
    for (int look = 0; look < 12; ++look) {
        Advance(0.7s);
        for (const Node& cloud : shown.Children().back().Children()) {
            if (const Node sprite = cloud.FindDescendant("Sprite")) {
                const Rect drawn = sprite.ScreenRect();
                EXPECT_TRUE(extent.Contains(drawn.Min()) && extent.Contains(drawn.Max()))
                    << cloud.Path() << " at " << look;
                ++seen;
            }
        }
    }
    // Children without a sprite are skipped in the loop, so a changed layout could leave it with
    // nothing to check. More than 480 sprites, an average above 40 for each of the twelve looks,
    // rules that out.
    EXPECT_GT(seen, 12 * 40) << "the bank's clouds were looked at";
}

TEST_F(TownScreen, ADragMovesTheCameraOnlyWhileNoModalIsOpen) {
    Launch("late");
    const float top = CameraPosition().Z;
    // Screen points count from the bottom, so this drag moves the finger up and takes the camera
    // down the terraces, towards smaller Z. The drag at the end of the test runs the other way and
    // has to raise Z again.
    Drag({270, 300}, {270, 700}, 0.5s);
    Advance(1s);
    const float lower = CameraPosition().Z;
    EXPECT_LT(lower, top - 1);

    const auto modal = Await(CreateConfirmation(Resolve<ModalFactory>(), "Log out?",
                                                {.bodyText = "Your town stays on this device.", .okCallback = [] {}}));
    Drag({270, 300}, {270, 700}, 0.5s);
    Advance(1s);
    // The position has to be exactly the same, with no tolerance: a drag under an open modal must
    // not move the camera even slightly.
    EXPECT_EQ(CameraPosition().Z, lower);

    Tap("CancelButton");
    Advance(1s);
    Drag({270, 700}, {270, 300}, 0.5s);
    Advance(1s);
    EXPECT_GT(CameraPosition().Z, lower + 1);
}

TEST_F(TownScreen, AnAnimatedMoveStopsWhereItsLastFrameButOnePlacedTheCamera) {
    Launch("late");
    const Vector3 destination = CameraPosition() + Vector3{0, 0, -3};
    MapCamera().MoveCamera(destination, true, false, false);
    // Long frames, so that the last one before the end of the move falls well short of it.
    std::vector<float> depths;
    // The frames end 0.3, 0.6, 0.9, 1.2 and 1.5 seconds into a move of 0.8 seconds. The first two
    // place the camera on its way; the third passes the end and leaves it where the second put it,
    // short of the destination. The depths therefore read d0, d1, d1, d1, d1.
    for (int frame = 0; frame < 5; ++frame) {
        Step(Seconds(0.3));
        depths.push_back(CameraPosition().Z);
    }
    EXPECT_LT(depths[1], depths[0]);
    EXPECT_GT(depths[1], destination.Z + 0.01) << "still on the way after 0.6 of the move's 0.8 seconds";
    EXPECT_THAT(depths, testing::ElementsAre(depths[0], depths[1], depths[1], depths[1], depths[1]))
        << "the frame that ends the move places nothing";
}

TEST_F(TownScreen, AVisitedTownLeavesThePlayersViewOfTheirOwnTownAsItWas) {
    Launch("late");
    LookAtBase();
    const Vector3 home = CameraPosition();
    // A visit also moves the view around in the other town, by a drag and a swipe. Without that, a
    // camera position carried over between the two towns would not show. The assertion in here
    // leaves this lambda alone, not the test.
    const auto visit = [this] {
        Await(Resolve<FriendHalvoraController>().VisitFriendHalvora(
            Await(Resolve<ProfileClient>().GetFullProfile("rival-1"))));
        Advance(3s);
        ASSERT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::FRIENDS_HALVORA);
        Drag({270, 300}, {270, 700}, 0.5s);
        Tap("SwipeRight");
        Advance(2s);
    };

    visit();
    Resolve<PageModel>().Return();
    Advance(3s);
    EXPECT_EQ(CameraPosition(), home) << "straight home";

    // The second visit starts from the world map, so the way back has two steps: the first Return
    // leads to the map and the second to the player's own town. The view has to survive the longer
    // way too.
    Resolve<PageModel>().CurrentPage.Set(Page::GLOBAL_WORLD_MAP);
    Advance(3s);
    visit();
    Resolve<PageModel>().Return();
    Advance(3s);
    ASSERT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::GLOBAL_WORLD_MAP);
    Resolve<PageModel>().Return();
    Advance(3s);
    EXPECT_EQ(CameraPosition(), home) << "home by the map";
}

TEST_F(TownScreen, ZoomedOutAtTheTopTheFirstTerracesControlsComeOutFromUnderTheHud) {
    Launch("late");
    // Forty notches are meant to be more than the zoom range needs, and the surplus has no effect
    // at the limit. The assertion on the orthographic size below confirms that the limit was
    // reached.
    for (int notch = 0; notch < 40; ++notch) {
        App().SendWheel(Screen::Size() / 2, -3);
        Step();
    }
    // Screen points count from the bottom: the finger goes down the screen, and the map with it.
    for (int drag = 0; drag < 3; ++drag) {
        // Each drag covers 600 points and the three together 1800, to bring the view to the top of
        // the map. The pause lets the map come to rest before the next one.
        Drag({270, 850}, {270, 250}, 0.3s);
        Advance(2s);
    }
    SavePicture("town-zoomed-out-top");
    ASSERT_EQ(MapCamera().GetCamera().OrthographicSize(),
              MapCamera().GetCameraSetupByType(CameraViewType::CraftMap).MaxOrthographicSize);
    const Node mine = Find("MineUIView_EARTH/MainButtonBasePlay");
    // With Y counted from the bottom, YMax is the button's upper edge and the HUD's Y is its lower
    // edge. The button is clear of the HUD when the first does not exceed the second.
    EXPECT_LE(mine.ScreenRect().YMax(), Find("Hud").ScreenRect().Y) << "the mine's start lies under the HUD";
}

TEST_F(TownScreen, ABusyBeltDrawsItsIconsApartWhileEveryUnitTravels) {
    Launch("late");
    Tap("MineUIView_EARTH/MainButtonBasePlay");
    Advance(3s);
    SavePicture("town-busy-belt");

    // The mine yields some twenty units a second, each sent along the belt at once; at zoom 4.8 a unit of the world
    // is 100 pixels.
    std::vector<Vector2> drawn;
    const auto travelling = App().Root().GetComponentsInChildren<ConveyorBeltResourceView>();
    for (const auto& icon : travelling) {
        if (icon->GetNode().IsDrawn()) {
            drawn.push_back(icon->GetNode().ScreenPosition());
        }
    }
    // At least three drawn icons are needed, so that the comparison in pairs below has something
    // to compare.
    ASSERT_GT(drawn.size(), 2);
    // Fewer than a third of the units on their way may be drawn. With 40 units travelling, 13
    // drawn icons pass (39 < 40) and 14 do not. The rest still travel as views in the tree, but
    // undrawn.
    EXPECT_LT(drawn.size() * 3, travelling.size());
    for (size_t one = 0; one < drawn.size(); ++one) {
        // Starting at one + 1 compares each pair once and keeps an icon from being compared with
        // itself, where the distance would be 0.
        for (size_t other = one + 1; other < drawn.size(); ++other) {
            EXPECT_GT((drawn[one] - drawn[other]).Magnitude(), 12) << "two drawn icons lie on each other";
        }
    }
}

TEST_F(TownScreen, ABeltLaysNoTilesFromACellListThatIsOffYetTakesThemAllUp) {
    Launch("late");
    const auto belt = FindView<ConveyorBeltTilemapView>();
    const auto cells = belt->GetNode().Require<ConveyorBeltTilemapCoordinates>();
    // The tiles are not the belt's own: they are laid into a tilemap found under the area's view,
    // while the cells to fill come from a component on the belt's node.
    const auto tiles = belt->GetNode().GetComponentInParent<AreaView>()->GetNode().GetComponentInChildren<Tilemap>();
    const Vector2 point = cells->TileCoordinates->at(0);
    const Vector2Int cell{static_cast<int>(point.X), static_cast<int>(point.Y)};
    ASSERT_TRUE(tiles->HasTile(cell));

    // The list is switched off while its tiles still lie. Taking up has to work regardless, or
    // those tiles would stay for good; laying has to respect the switch, and lays them again once
    // the list is back on.
    cells->SetEnabled(false);
    belt->Enable(false);
    EXPECT_FALSE(tiles->HasTile(cell));
    belt->Enable(true);
    EXPECT_FALSE(tiles->HasTile(cell));
    cells->SetEnabled(true);
    belt->Enable(true);
    EXPECT_TRUE(tiles->HasTile(cell));
}

TEST_F(TownScreen, ARefusedBuildingUpgradeShowsItsErrorAndLeavesTheModalUsable) {
    Launch("mid");
    // The large gain puts the player's level out of the way, and the loop below hands over what
    // the upgrade costs. The refusal further down is then the scripted one and not a real
    // shortage.
    Backend().As(Uid(), [](const Sandbox::Context& player) { Sandbox::GainExperience(player, 100'000'000); });
    const auto costs = Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER)->UpgradeDefinition();
    for (const auto& cost : costs->RequiredResources) {
        Backend().Give(cost->Id(), cost->Amount.Value());
    }
    Restart();
    Texts::Select("de");
    // The modal shows the first cost and says so about the others.
    AllowLoggedError("can't handle");
    // The building is looked up again after the restart, so that its level is read from the model
    // that the running game now uses and not from the one the costs came from.
    const auto centre = Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER);
    const int level = centre->Level();
    Await(CreateUpgradeBuildingModal(Resolve<ModalFactory>(), centre));
    Advance(1s);
    SavePicture("town-upgrade-centre");
    EXPECT_THAT(ShownTexts(Find("UpgradeBuildingModal")), testing::Contains("RESEARCH CENTER"))
        << "only the workshop and the vault have a name of their own";
    EXPECT_FALSE(IsShown("UpgradeBuildingModal/Subtitle")) << "only the workshop and the vault tell what they gain";

    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "upgradeBuilding");
    Tap("UpgradeBuildingModal/Upgrade");
    Advance(1s);
    Tap("ErrorModal/Confirm");
    Advance(1s);
    EXPECT_EQ(centre->Level(), level);

    // The same button is tapped again without opening the modal anew, which shows that the failed
    // attempt left it usable. This time the level rises by one and the modal closes by itself.
    Tap("UpgradeBuildingModal/Upgrade");
    Advance(2s);
    EXPECT_FALSE(IsShown("UpgradeBuildingModal"));
    EXPECT_EQ(centre->Level(), level + 1);
}

TEST_F(TownScreen, WorkersSpeedAnAreaAndSendingThemAwayDuringARunAsksFirst) {
    Launch("mid");
    LookAt("Mud");
    const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD").at(0);
    // The run is started before any workers are sent, so that a factory is at work when they are
    // taken away further down.
    Tap("FactoryUIView_MUD/MainButtonBasePlay");
    TapWorkerHut("Mud");
    EXPECT_EQ(LitWorkerFaces(), 0);
    Tap("WorkerHutModal/Workers/Add");
    Tap("WorkerHutModal/Workers/Add");
    EXPECT_EQ(LitWorkerFaces(), 2);
    SavePicture("town-workers-chosen");
    Tap("WorkerHutModal/Assign");
    Advance(2s);
    SavePicture("town-workers");
    EXPECT_EQ(area->BoosterAmount.Value(), 2);
    EXPECT_TRUE(IsShown("StorageUIView_MUD/BoostedByWorkers"));
    // So does the production row of each factory there, with its outline and the colour of both its texts.
    Tap(Find("FactoryUIView_MUD").Parent());
    Advance(1s);
    SavePicture("town-workers-factory");
    ASSERT_TRUE(IsShown("FactoryUpgradeModal/Production/Boosted"));
    // The colour is compared with that of another row instead of a fixed value. Both texts of the
    // production row have to agree, and the experience row, which the workers do not boost, serves
    // as the plain colour.
    const auto colour = [&](const std::string& row, const std::string& text) {
        return Find(fmt::format("FactoryUpgradeModal/{}/{}", row, text)).Get("color").As<Color>().ToHexRgb();
    };
    EXPECT_EQ(colour("Production", "Name"), colour("Production", "Value"));
    EXPECT_NE(colour("Production", "Name"), colour("Experience", "Name"));
    Tap("FactoryUpgradeModal/Close");
    Advance(1s);

    const auto running = [&] {
        return std::ranges::count_if(area->PresentFactories(),
                                     [](const auto& factory) { return factory->IsRunning(); });
    };
    // Without a factory still running there would be nothing to ask about, and the next part would
    // tap a question that does not appear.
    ASSERT_GT(running(), 0);
    TapWorkerHut("Mud");
    EXPECT_EQ(LitWorkerFaces(), 2);
    Tap("WorkerHutModal/Workers/Subtract");
    EXPECT_EQ(LitWorkerFaces(), 1);
    Tap("WorkerHutModal/Assign");
    Advance(1s);
    SavePicture("town-workers-stop");
    Tap("StopFactoriesModal/Keep");
    Advance(1s);
    // Keep drops the change entirely: two workers stay assigned and the run goes on. The worker
    // modal stays open with its choice of one, so Assign can be tapped again straight away.
    EXPECT_EQ(area->BoosterAmount.Value(), 2);
    EXPECT_GT(running(), 0);
    Tap("WorkerHutModal/Assign");
    Advance(1s);
    Tap("StopFactoriesModal/Confirm");
    Advance(1s);
    EXPECT_FALSE(IsShown("WorkerHutModal"));
    EXPECT_EQ(area->BoosterAmount.Value(), 1);
    // Confirming has both effects at once: the area goes from two workers to one, and the
    // factories there stop.
    EXPECT_EQ(running(), 0);
}

TEST_F(TownScreen, WithoutPowerAFactoryOffersTheBatteryAndAnAdFillsIt) {
    Launch("mid");
    // The power is emptied on both sides, first in the server's account and then in the client's
    // model. If the server kept its charge, the amount after the ad would not be the fill alone.
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        Sandbox::SpendPower(player, Sandbox::CurrentBattery(player).Power);
    });
    Player().DecreasePowerBy(Player().Power.Value());
    LookAt("Mud");
    // An empty battery offers a fill by itself, once.
    Tap("BatteryFillModal/Close");
    Advance(1s);
    // While ads can fill the battery, the play button keeps its usual face.
    Tap("FactoryUIView_MUD/MainButtonBasePlay");
    Advance(1s);
    SavePicture("town-battery-offer");
    const float fill = Resolve<BatteryController>().GetBatteryFillValue();
    Tap("BatteryFillModal/AdEnabled");
    Advance(1s);
    Sync();
    EXPECT_GT(fill, 0);
    EXPECT_EQ(Player().Power.Value(), fill);
    Restart();
    // After the restart the check is for at least the fill, since the battery also refills by
    // itself as time passes.
    EXPECT_GE(Player().Power.Value(), fill);
}

// The battery running out, a quick second tap on it and a refused start all ask within the frames that the offer
// takes to appear; one offer comes, and once it is closed the battery can ask again.
TEST_F(TownScreen, TheBatteryOfferOpensOnceHoweverOftenItIsAsked) {
    Launch("mid");
    const auto offers = [this] { return App().Root().GetComponentsInChildren<BatteryFillModalView>().size(); };
    auto& battery = Resolve<BatteryController>();
    Player().DecreasePowerBy(Player().Power.Value());
    // The second request comes one frame after the first, while the modal is still on its way. The
    // count has to be one after a further second, when a second modal would have appeared too.
    battery.TryOpenBatteryFillModal(BatteryController::BatteryTapPlacement);
    Step();
    battery.TryOpenBatteryFillModal(BatteryController::FactoryStartPlacement);
    Advance(1s);
    EXPECT_EQ(offers(), 1);
    // This request comes while the offer is open, unlike the earlier ones that came while it was
    // being created. Both have to be ignored.
    battery.TryOpenBatteryFillModal(BatteryController::BatteryTapPlacement);
    Advance(1s);
    EXPECT_EQ(offers(), 1);

    Tap("BatteryFillModal/Close");
    Advance(1s);
    EXPECT_EQ(offers(), 0);
    // The tap on the battery shows that closing the offer also ends whatever held back further
    // requests. If it did not, the offer would come once and then no more.
    Tap("PowerView");
    Advance(1s);
    EXPECT_EQ(offers(), 1);
}

// The refill's gain and countdown show only while a refill will come: a battery that the server left above its top
// waits for none. The offer writes the battery as it stood when it opened, as the player's language writes a number.
TEST_F(TownScreen, TheBatteryCountsDownOnlyBelowItsTopAndItsOfferWritesPlainNumbers) {
    Launch("mid");
    const float top = Player().MaxPower();
    // The three cases lie below, at and above the top. With a top of 50, a power of 49 shows the
    // gain and the countdown, while 50 and 55 show neither.
    for (const auto& [power, waits] : {std::pair{top - 1, true}, {top, false}, {top + 5, false}}) {
        Player().Power.Set(power);
        Step();
        EXPECT_EQ(IsShown("PowerView/Delta"), waits) << power;
        EXPECT_EQ(IsShown("PowerView/ReloadTime"), waits) << power;
    }

    // The culture is shared by the whole process. It is put back before the comparison, so tests
    // that run later do not inherit German number formats even when this one fails.
    const Culture before = Culture::Current();
    Culture::SetCurrent(Culture::Named("de-DE"));
    Player().Power.Set(12.5f);
    auto& battery = Resolve<BatteryController>();
    battery.TryOpenBatteryFillModal(BatteryController::BatteryTapPlacement);
    Advance(1s);
    const float fill = battery.GetBatteryFillValue();
    // The power changes while the offer is open. The modal still has to read 12,5, the amount when
    // it opened, and not 40.
    Player().Power.Set(40);
    Step();
    SavePicture("town-battery-offer-de");
    const std::vector shown{TextOf("BatteryFillModal/Current"), TextOf("BatteryFillModal/Maximum"),
                            TextOf("BatteryFillModal/Gain")};
    Culture::SetCurrent(before);
    EXPECT_THAT(shown,
                testing::ElementsAre("12,5", FormatNumber(top), "+" + FormatNumber(fill, {}, Culture::Named("de-DE"))));
}

TEST_F(TownScreen, APlotBoosterSpeedsOnlyTheFocusedPlotUntilItRunsOut) {
    Launch("mid");
    LookAt("Mud");
    const auto focused = FindView<LandPlotsUIView>()->FocusedLandPlot.Value()->LandPlot();
    // A plot counts as boosted when one of the factories in its areas has an active booster at the
    // game's present time. The clock is read at each call, so the same lambda gives the new answer
    // after the eleven minutes below.
    const auto boosted = [&](const LandPlotModel& plot) {
        const DateTime now = Resolve<TimeProvider>().Now();
        for (const auto& area : plot.Areas) {
            for (const auto& factory : area->PresentFactories()) {
                if (factory->GetActiveLandPlotBooster(now)) {
                    return true;
                }
            }
        }
        return false;
    };
    Tap("LandPlotBooster/AdEnabled");
    Advance(2s);
    Sync();
    SavePicture("town-plot-boosted");
    EXPECT_TRUE(IsShown("LandPlotBooster/Boosted"));
    EXPECT_TRUE(boosted(*focused));
    for (const auto& plot : Resolve<LandPlotRepository>().GetAll()) {
        // The focused plot is let through by the comparison and checked on its own above. The
        // remaining plots must have no boosted factory.
        EXPECT_TRUE(plot == focused || !boosted(*plot)) << plot->Name.Value();
    }

    Advance(11min);
    EXPECT_TRUE(IsShown("LandPlotBooster/AdEnabled"));
    EXPECT_FALSE(boosted(*focused));
}

// A locked plot in focus cannot be boosted: the button hides, and comes back for that plot once it is unlocked.
TEST_F(TownScreen, TheBoostButtonWaitsForTheFocusedPlotToBeUnlocked) {
    Launch("mid");
    LookAt("Mud");
    auto& plotsUI = *FindView<LandPlotsUIView>();
    Ref<LandPlotWorldView> locked;
    for (const auto& view : App().Root().GetComponentsInChildren<LandPlotWorldView>()) {
        // A locked plot that lies in the player's own world is wanted, because the test goes on to
        // unlock it and to boost it. The first one found will do.
        if (view->LandPlot()->IsLocked.Value() && view->LandPlot()->IsInMyWorld) {
            locked = view;
            break;
        }
    }
    ASSERT_TRUE(locked);
    ASSERT_TRUE(IsShown("LandPlotBooster/AdEnabled"));
    const auto UnlockLevelOf = [&](const LandPlotModel& plot) {
        return Resolve<HalvoraConfigurationModel>().GetLandPlotDefinitionByName(plot.Name.Value())->UnlockLevel;
    };

    // The focus is set directly instead of by swiping, so the button's answer to a locked plot is
    // tested apart from the way the camera gets there.
    plotsUI.FocusedLandPlot.Set(locked);
    Step();
    EXPECT_FALSE(IsShown("LandPlotBooster/AdEnabled"));

    auto& account = Resolve<AccountModel>();
    // The level is raised to what the plot asks for and is not lowered: a player at 5 facing a
    // plot of 15 goes to 15, while one at 20 stays at 20.
    account.LevelIndex.Set(std::max(account.LevelIndex.Value(), UnlockLevelOf(*locked->LandPlot())));
    Resolve<LandPlotController>().UnlockLandPlot(*locked->LandPlot());
    Sync();
    Step();
    ASSERT_TRUE(IsShown("LandPlotBooster/AdEnabled"));
    // The unlock has sent requests that name this plot as well. They are forgotten first, so the
    // count below can only come from the boost, which shows that it went to the plot in focus.
    Backend().ForgetRequests();
    Tap("LandPlotBooster/AdEnabled");
    Advance(2s);
    EXPECT_GE(Backend().CountRequests(locked->LandPlot()->Id()), 1);
}

// The parameter is the name of the account to launch, so the same walk over the plots is made with
// towns at different stages.
class TownStops : public TownScreen, public testing::WithParamInterface<const char*> {};

// Wherever a swipe comes to rest, on a phone and on a wide window, and after a drag, the Boost button lies beside the
// buildings.
TEST_P(TownStops, TheBoostButtonCoversNoBuildingOrControlOnAnyPlotsStop) {
    const std::string account = GetParam();
    Launch(account);
    int offered = 0;
    for (const auto [width, height] : {std::pair{1600, 900}, std::pair{360, 640}, std::pair{540, 960}}) {
        App().ResizeWindow(width, height);
        Advance(1s);
        // The walk starts from the leftmost stop, whatever stop the previous window size ended on.
        // An arrow with no opacity left means that there is nothing more on that side.
        while (Find("SwipeLeft").Opacity() > 0) {
            Tap("SwipeLeft");
            Advance(2s);
        }
        // The stop is checked before the arrow is looked at, so the last one, from which no swipe
        // leads on, is checked as well.
        for (int stop = 0;; ++stop) {
            SCOPED_TRACE(fmt::format("{} at {} x {}, stop {}", account, width, height, stop));
            if (IsShown("LandPlotBooster/AdEnabled")) {
                ++offered;
                EXPECT_THAT(TownUnder(Find("LandPlotBooster").ScreenRect()), testing::IsEmpty());
            }
            if (Find("SwipeRight").Opacity() <= 0) {
                break;
            }
            Tap("SwipeRight");
            Advance(2s);
        }
    }
    // Nor, as a plot is dragged down its terraces, over a control or a word: it stands right of every storage's rates.
    // (A storage's tap area reaches a little into the stream.)
    LookAt("Mud");
    // Here the town moves up in small steps of 120 points, so positions between the regular stops
    // are looked at. Tap areas are left out of the check by the false argument.
    for (int drag = 0; drag < 4; ++drag) {
        Drag({270, 400}, {270, 520}, 0.5s);
        Advance(1s);
        SavePicture(fmt::format("town-boost-{}-dragged-{}", account, drag));
        ASSERT_TRUE(IsShown("LandPlotBooster/AdEnabled"));
        EXPECT_THAT(TownUnder(Find("LandPlotBooster").ScreenRect(), false), testing::IsEmpty()) << "dragged";
    }
    // The button is not offered at every stop, and a stop without it checks nothing. At least six
    // offers over the three window sizes keep the test from passing emptily.
    EXPECT_GE(offered, 6) << "the button was offered on too few stops to tell";
}

INSTANTIATE_TEST_SUITE_P(ReadyMadeAccounts, TownStops, testing::Values("mid", "late"));

TEST_F(TownScreen, ASecondRepairOnAPlotFirstCompletesTheFirst) {
    Launch("new");
    const auto plot = FindView<PlotWorldView>();
    std::vector<std::string> done;
    plot->TriggerRepairAnimation([&] { done.emplace_back("first repaired"); },
                                 [&] { done.emplace_back("first shown"); });
    // One frame puts the first animation under way before the second is asked for.
    Step();
    plot->TriggerRepairAnimation([&] { done.emplace_back("second repaired"); },
                                 [&] { done.emplace_back("second shown"); });
    // No time has passed since the second request, so both callbacks of the first must have run
    // within that call, in their usual order. Dropping them would leave whoever waits for the
    // first repair waiting for good.
    EXPECT_THAT(done, testing::ElementsAre("first repaired", "first shown"));
    Advance(5s);
    EXPECT_THAT(done, testing::ElementsAre("first repaired", "first shown", "second repaired", "second shown"));
}

TEST_F(TownScreen, APlotOpensAtItsLevelWithConfettiAndStaysOpenAfterARestart) {
    Launch("mid");
    Advance(1s);
    // The repository is resolved inside the lambda, at each call, so the same lambda also reads
    // the right one after the restart.
    const auto locked = [&] {
        std::vector<std::string> names;
        for (const auto& plot : Resolve<LandPlotRepository>().GetAll()) {
            if (plot->IsLocked.Value()) {
                names.push_back(plot->Name.Value());
            }
        }
        return names;
    };
    const auto before = locked();
    EXPECT_THAT(ShownTexts(Find("LevelLocked")), testing::Contains("15"));
    Tap("SwipeLeft");
    Advance(1s);
    Tap("Unlockable/UnlockLandPlot");
    Advance(0.5s);
    SavePicture("town-plot-unlocking");
    EXPECT_TRUE(IsShown("KonfettiFlash"));
    Advance(3s);
    Sync();
    const auto after = locked();
    // One plot fewer is locked, no more. Adding 1 to the new size rather than subtracting it from
    // the old one keeps the unsigned sizes from wrapping round if nothing had been locked.
    ASSERT_EQ(after.size() + 1, before.size());

    Restart();
    Advance(1s);
    EXPECT_EQ(locked(), after);
    // Counting by name finds a plot that came back twice after the restart, once as it was and
    // once as unlocked. The list of locked names alone would not show that.
    std::map<std::string, int> plots;
    for (const auto& plot : Resolve<LandPlotRepository>().GetAll()) {
        ++plots[plot->Name.Value()];
    }
    for (const auto& [name, count] : plots) {
        EXPECT_EQ(count, 1) << name;
    }
}

// Two taps within a frame, before the confetti stands: the plot is unlocked once, and the server takes the unlock.
TEST_F(TownScreen, ASecondTapOnAPlotsUnlockWhileTheConfettiComesUnlocksItOnce) {
    Launch("mid");
    Advance(1s);
    const auto locked = [&] {
        return std::ranges::count_if(Resolve<LandPlotRepository>().GetAll(),
                                     [](const auto& plot) { return plot->IsLocked.Value(); });
    };
    const auto before = locked();
    const auto overlay = Find("Unlockable").GetComponentInParent<LandPlotUIView>();
    // The method is called directly, twice without a frame between, since taps that each take time
    // could let the first unlock finish. Both tasks are awaited only after both have begun.
    const auto first = overlay->UnlockLandPlot();
    const auto second = overlay->UnlockLandPlot();
    Await(first);
    Await(second);
    Sync();
    Advance(3s);
    EXPECT_FALSE(IsShown("ErrorModal"));
    EXPECT_EQ(locked(), before - 1);
    Restart();
    // The restart reads the account back from the server, so the same count here shows that the
    // unlock was recorded there.
    EXPECT_EQ(locked(), before - 1);
}

TEST_F(TownScreen, ALockedPlotsOfferStaysWithinAShortWideWindow) {
    Launch("mid");
    App().ResizeWindow(540, 400);
    Advance(1s);
    SavePicture("town-540x400");

    ASSERT_TRUE(IsShown("Unlockable"));
    const Rect offer = Find("Unlockable").ScreenRect();
    const Rect window = Rect::FromCorners({0, 0}, Screen::Size());
    // A rectangle lies wholly inside another when its lowest and highest corners do, so two checks
    // are enough.
    EXPECT_TRUE(window.Contains(offer.Min()) && window.Contains(offer.Max())) << offer.ToString();
}

TEST_F(TownScreen, AFactorysModalShowsWhatAnUpgradeAddsAndItsLastLevelHasNoButton) {
    Launch("mid");
    LookAt("Mud");
    const auto factory = Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD").at(0)->Factories[0];
    // The costs of all levels are collected, since the test upgrades to the very last one. The set
    // keeps a resource that several levels ask for from being given more than once.
    std::set<std::string> costs;
    for (const auto& levelDefinition : factory->Definition->Levels) {
        for (const auto& cost : levelDefinition.UpgradeCost) {
            costs.insert(cost->Id());
        }
    }
    for (const auto& symbol : costs) {
        Backend().Give(symbol, 10'000'000);
    }
    Sync();
    Tap(Find("FactoryUIView_MUD").Parent());
    Advance(1s);
    SavePicture("town-factory-modal");
    // A row and a picture for each input of the level, and none beside them: mud is made of earth alone.
    const Node modal = Find("FactoryUpgradeModal");
    // Other rows of the modal use the same renderer, so the rows are told apart by the name of
    // their node.
    const auto inputRows = std::ranges::count_if(modal.GetComponentsInChildren<ModalStatRenderer>(),
                                                 [](const auto& row) { return row->GetNode().Name() == "Input"; });
    ASSERT_EQ(factory->CurrentLevelDefinition().Input.size(), 1);
    EXPECT_EQ(inputRows, 1);
    EXPECT_EQ(std::ranges::count(ShownTexts(modal), "+"), 0) << "a plus before a second input";
    const int level = factory->Level.Value();
    const std::string output = TextOf("FactoryUpgradeModal/Output/Value");
    EXPECT_TRUE(IsShown("FactoryUpgradeModal/Output/Increase"));
    // The next level makes more from more input in a longer run: a change is coloured by what it means to the player.
    for (const auto& [row, isBetter] : {std::pair{"Output", true}, {"Duration", false}, {"Input", false}}) {
        const std::string path = fmt::format("FactoryUpgradeModal/{}", row);
        ASSERT_TRUE(IsShown(path + "/Increase")) << row;
        EXPECT_EQ(Find(path).Get("changeIsBetter").As<bool>(), isBetter) << row << ": " << TextOf(path + "/Increase");
    }

    // The button disappears at the last level, which ends the loop. MaxLevelReached is checked
    // afterwards, so a button that went away too early does not pass for the end.
    while (IsShown("FactoryUpgradeModal/Upgrade")) {
        Tap("FactoryUpgradeModal/Upgrade");
        Advance(1s);
    }
    SavePicture("town-factory-modal-max");
    EXPECT_GT(factory->Level.Value(), level);
    EXPECT_TRUE(factory->MaxLevelReached());
    EXPECT_NE(TextOf("FactoryUpgradeModal/Output/Value"), output);
    EXPECT_TRUE(IsShown("FactoryUpgradeModal/MaxLevelReached"));
    EXPECT_FALSE(IsShown("FactoryUpgradeModal/Output/Increase"));
}

TEST_F(TownScreen, AFactorysModalShowsEveryProductionRiseWhileAMinesHidesOneTooSmallToRead) {
    Launch("mid");
    const auto factory = Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD").at(0)->Factories[0];
    const auto mine = Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0);
    ASSERT_FALSE(factory->MaxLevelReached());
    ASSERT_FALSE(mine->MaxLevelReached());
    // One unit in a hundred hours, then a twentieth more: a rise of 0.0005 an hour, which reads as 0.08 a week.
    const auto slow = [](ProducerLevelDefinition& current, ProducerLevelDefinition& next) {
        // One unit in 100 hours is 0.01 an hour, and 1.05 units are 0.0105. The rise of 0.0005 an
        // hour, times the 168 hours of a week, is 0.084 and reads as +0.08/w.
        current.Output->Amount.Set(1);
        next.Output->Amount.Set(1.05);
        current.MillisecondsPerCompletion = next.MillisecondsPerCompletion = 100 * 60 * 60 * 1000.0F;
    };
    // Levels is indexed by the level itself, so the next entry is the upgrade that the modal
    // compares with. The assertions above, that neither has reached its last level, keep the + 1
    // within the list.
    slow(factory->Definition->Levels.at(factory->Level.Value()),
         factory->Definition->Levels.at(factory->Level.Value() + 1));
    slow(mine->Definition->Levels.at(mine->Level.Value()), mine->Definition->Levels.at(mine->Level.Value() + 1));
    LookAt("Mud");
    auto& modals = Resolve<ModalFactory>();
    // The same tiny rise goes through both modals, and the flag says which of them shows it. The
    // definitions have to be changed before a modal is opened, since that is when it is filled.
    for (const auto& [modal, isRiseShown, open] : std::vector<std::tuple<std::string, bool, std::function<void()>>>{
             {"FactoryUpgradeModal", true, [&] { Tap(Find("FactoryUIView_MUD").Parent()); }},
             {"MineUpgradeModal", false, [&] { CreateUpgradeMineModal(modals, mine, Resolve<MineController>()); }}}) {
        open();
        Advance(1s);
        ASSERT_TRUE(IsShown(modal)) << modal;
        EXPECT_EQ(IsShown(modal + "/Production/Increase"), isRiseShown) << modal;
        if (isRiseShown) {
            EXPECT_EQ(TextOf(modal + "/Production/Increase"), "+0.08/w");
        }
        Tap(modal + "/Close");
        Advance(1s);
    }
}

TEST_F(TownScreen, TheTownsModalsOpenAndCloseInGermanOnASmallScreen) {
    Launch("late");
    Texts::Select("de");
    App().ResizeWindow(360, 640);
    auto& modals = Resolve<ModalFactory>();
    const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD").at(0);
    const auto& town = Resolve<HalvoraModel>();
    // Each entry pairs the name of a modal's node with the call that opens it. The loop takes the
    // picture and closes the modal by that name, so a further modal needs no more than another
    // entry.
    std::vector<std::pair<std::string, std::function<void()>>> opens{
        {"WorkerHutModal", [&] { CreateWorkerHutModal(modals, area); }},
        {"MineUpgradeModal",
         [&] { CreateUpgradeMineModal(modals, town.GetMinesBySymbol("EARTH").at(0), Resolve<MineController>()); }},
        {"StopFactoriesModal", [&] { CreateStopFactoriesModal(modals, "MUD", [](bool) {}); }},
        {"BatteryFillModal", [&] { CreateBatteryFillModal(modals, "batteryFill_BatteryHUDTap"); }},
        {"ZibHutModal", [&] { CreateZibHutModal(modals, town.ZibHuts[0]); }},
    };
    for (const auto& [name, open] : opens) {
        open();
        Advance(1s);
        SavePicture("town-de-" + name);
        ASSERT_TRUE(IsShown(name));
        Tap(name + "/Close");
        Advance(1s);
        EXPECT_FALSE(IsShown(name));
    }
}

TEST_F(TownScreen, AMineModalIsNamedAfterTheSymbolAsItStands) {
    Launch("late");
    const auto mine = Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0);
    for (const auto& [language, title] : {std::pair{"en", "EARTH Mine"}, {"de", "EARTH-Mine"}}) {
        Texts::Select(language);
        // The modal is created anew for each language, after the language is chosen. The symbol
        // stays EARTH in both titles; only the word joined to it changes.
        CreateUpgradeMineModal(Resolve<ModalFactory>(), mine, Resolve<MineController>());
        Advance(1s);
        EXPECT_THAT(ShownTexts(Find("MineUpgradeModal")), testing::Contains(title)) << language;
        Tap("MineUpgradeModal/Close");
        Advance(1s);
    }
}

TEST_F(TownScreen, ACreatureHutShowsItsCardsAndFillsItsStorageEachCycle) {
    Launch("late");
    const auto hut = Resolve<HalvoraModel>().ZibHuts[0];
    Tap("SwipeRight");
    Advance(1s);
    // The overlay's parent is tapped and not the overlay, because the tap on the building itself
    // is what opens the hut's modal.
    Tap(Find("ZibHutUIView_" + hut->Symbol).Parent());
    Advance(1s);
    EXPECT_EQ(Find("ZibHutModal/Cards").GetComponentsInChildren<ZibCardView>().size(), hut->Zibs.Count());
    Tap("ZibHutModal/Close");
    Advance(1s);

    const double before = Held(hut->Symbol);
    // The hut sends its output along its belt before the cycle ends, so that it reaches the storage as the cycle does.
    std::string terrace = ToLower(hut->Symbol);
    // The terrace's node is named like the symbol, but with a single capital: CLAY is found under
    // Clay. The symbol must have at least one character, as the first is replaced in place.
    terrace[0] = static_cast<char>(std::toupper(terrace[0]));
    const Node building = Find("Halvora/" + terrace);
    bool travelled = false;
    for (int tenth = 0; tenth < 10; ++tenth) {
        // The cycle is watched in ten equal parts, because a unit on the belt is seen only while
        // it travels. A cycle of 20000 ms gives steps of two seconds.
        Advance(Seconds(hut->MillisecondsPerCompletion() / 1000 / 10));
        travelled = travelled ||
                    std::ranges::any_of(App().Root().GetComponentsInChildren<ConveyorBeltResourceView>(),
                                        [&](const auto& icon) { return icon->GetNode().IsDescendantOf(building); });
    }
    EXPECT_TRUE(travelled) << "no unit left the hut during its cycle";
    Advance(10s);
    Tap("StorageUIView_" + hut->Symbol + "/ResourceWorldIconClaim");
    Advance(2s);
    Sync();
    // At least one cycle's output is expected, not exactly one: time also passes while the modal
    // is open and in the ten seconds after the cycle, so another cycle may have ended.
    EXPECT_GE(Held(hut->Symbol) - before, hut->OutputPerCycle()->Amount.Value());
    EXPECT_EQ(Backend().Balance(hut->Symbol), Held(hut->Symbol));
}

TEST_F(TownScreen, AFlexibleAreasResourceIsChangedForTheStatedRefund) {
    Launch("late");
    const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol("CEMENT").at(0);
    ASSERT_TRUE(area->IsFlexibleArea());
    // The sum runs over all the resources held, since the refund may be paid in several of them.
    // It shows that something came back, while the loop below checks each resource against the
    // server.
    const auto total = [&] {
        double sum = 0;
        for (const auto& resource : Player().Resources) {
            sum += resource->Amount.Value();
        }
        return sum;
    };
    const double before = total();
    SwipeTo("StorageUIView_CEMENT/AssignResource");
    Tap("StorageUIView_CEMENT/AssignResource");
    Advance(1s);
    SavePicture("town-area-change");
    EXPECT_THAT(TextOf("SelectAreaResourceModal/Info"), testing::HasSubstr("50%"));
    Tap("SelectAreaResourceModal/Unassign");
    Advance(3s);
    Sync();
    SavePicture("town-area-cleared");
    EXPECT_EQ(area->Symbol.Value(), "");
    EXPECT_GT(total(), before);
    for (const auto& resource : Player().Resources) {
        EXPECT_EQ(Backend().Balance(resource->Id()), resource->Amount.Value()) << resource->Id();
    }

    // The cleared area lies at the bottom of the screen, under the booster's button.
    Drag({270, 300}, {270, 600}, 0.5s);
    Advance(1s);
    Tap("AreaUIView/SelectResource");
    Advance(1s);
    EXPECT_TRUE(IsShown("SelectAreaResourceModal/Unassign"));
    Tap("SelectAreaResourceModal/AssignResource_CEMENT");
    Advance(3s);
    Sync();
    EXPECT_EQ(area->Symbol.Value(), "CEMENT");
    // The area comes back with a ruin, not with a factory that stands: assigning the resource
    // again does not undo the clearing.
    EXPECT_TRUE(IsShown("FactoryRuinUIView_CEMENT"));
}

TEST_F(TownScreen, OnlyTheNextRuinOfTheBaseOffersARestoreThatTakesItsCost) {
    Launch("new");
    Backend().As(Uid(), [](const Sandbox::Context& player) { Sandbox::GainExperience(player, 100'000'000); });
    Backend().Give("MUD", 10);
    Backend().Give("CLAY", 10);
    Restart();
    // A bigger research centre lets the first ruins be restored. The masterpiece's building, the first of them, has
    // a view of its own; the workshop comes next.
    Await(Resolve<PlayerBaseController>().UpgradeBuilding(BuildingType::RESEARCH_CENTER));
    // The order of the two upgrades matters. The research centre has to grow before the
    // masterpiece can be restored, and the masterpiece has to be done before the workshop is next.
    Await(Resolve<PlayerBaseController>().UpgradeBuilding(BuildingType::MASTERPIECE));
    const auto next = Resolve<PlayerBaseViewModel>().NextBuildingToRestore.Value();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Type(), BuildingType::WORKSHOP);
    const auto cost = next->UpgradeDefinition()->RequiredResources[0];
    Backend().Give(cost->Id(), cost->Amount.Value());
    Sync();
    LookAtBase();
    // The overlays of the base come back once both upgrades have played; the level also brings the town's news.
    Advance(5s);
    Tap("AnnouncementModal/OkButton");
    Advance(1s);
    SavePicture("town-base-ruin");
    int panels = 0;
    for (const auto& panel : App().Root().GetComponentsInChildren<BuildingUIView>()) {
        // Panels that exist but are switched off are skipped. Without that, the hidden ones of the
        // other ruins could be counted, and the count of one would mean nothing.
        panels += panel->GetNode().FindDescendant("RestorePanel", Inactive::Skip) ? 1 : 0;
    }
    EXPECT_EQ(panels, 1);

    const auto building = Resolve<PlayerBaseModel>().GetBuilding(next->Type());
    const int level = building->Level();
    const double held = Held(cost->Id());
    Tap("RestorePanel/RestoreButton");
    // A short step first, so that the picture catches the restoration while it plays. The three
    // seconds after it let it finish before the level is read.
    Advance(0.3s);
    SavePicture("town-base-restoring");
    Advance(3s);
    Sync();
    SavePicture("town-base-restored");
    EXPECT_EQ(building->Level(), level + 1);
    // The cost is taken exactly once, on the client and, by the next check, on the server too.
    EXPECT_EQ(Held(cost->Id()), held - cost->Amount.Value());
    EXPECT_EQ(Backend().Balance(cost->Id()), Held(cost->Id()));
}

TEST_F(TownScreen, AnEventsPlotGoesWhenTheEventEnds) {
    Launch("mid");
    Advance(1s);
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    // Both the event and its end time may be absent. The end is dereferenced below to work out the
    // wait, so the test stops here if either is missing.
    ASSERT_TRUE(event && event->EndTime.Value());
    const auto plots = [&] { return std::ssize(Resolve<LandPlotRepository>().GetAll()); };
    const auto shownPlots = [&] { return App().Root().GetComponentsInChildren<LandPlotWorldView>().size(); };
    const auto plotsWhileRunning = plots();
    const auto shownWhileRunning = shownPlots();
    EXPECT_THAT(ShownTexts(), testing::Contains("Event ends in"));
    // A language picked in the settings reaches the sign at once.
    Texts::Select("de");
    Advance(1s);
    SavePicture("town-event-sign-de");
    EXPECT_THAT(ShownTexts(), testing::Contains("Event endet in"));
    Texts::Select("en");
    Advance(1s);
    EXPECT_THAT(ShownTexts(), testing::Contains("Event ends in"));

    // The wait is the time left by the game's own clock, plus a minute to be past the end for
    // certain: an event with two hours to go gives two hours and one minute.
    Advance(Seconds((*event->EndTime.Value() - Resolve<TimeProvider>().Now()).TotalSeconds()) + 1min);
    Sync();
    SavePicture("town-event-ended");
    EXPECT_EQ(Resolve<EventCollectionModel>().CurrentRunningEvent.Value(), nullptr);
    // The repository and the map are counted separately. A plot gone from the model could still
    // stand in the world, and the second count would show it.
    EXPECT_LT(plots(), plotsWhileRunning);
    EXPECT_LT(shownPlots(), shownWhileRunning);
}

// A code for an event that began earlier takes the place of the one that runs: the event's side of the town goes
// straight from one to the other, and stays open.
TEST_F(TownScreen, TheTextsThatStayOnScreenSpeakALanguagePickedWhileTheyAreShown) {
    LaunchBeyondTheResearchCentre();
    const auto startsWith = [this](const std::string& prefix) {
        // The prefix is captured by value, because the returned function is stored in the table of
        // cases and runs long after this call's argument is gone.
        return [this, prefix] {
            return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return text.starts_with(prefix); });
        };
    };
    const auto reads = [this](const std::string& path, const std::string& text) {
        return [this, path, text] { return TextOf(path) == text; };
    };
    // A case says how to bring its text onto the screen and how to tell that it reads in English
    // or in German. Show may do nothing when the text is already there after the launch.
    struct Case {
        const char* Where;
        std::function<void()> Show;
        std::function<bool()> English;
        std::function<bool()> German;
    };
    const auto goTo = [this](Page page) {
        return [this, page] {
            Resolve<PageModel>().CurrentPage.Set(page);
            Advance(3s);
        };
    };
    const std::vector<Case> cases{
        {"research overlay", [] {}, reads("AreaUIView_CLAY/ResearchCenterNeeded", "Needs Research Centre 2"),
         reads("AreaUIView_CLAY/ResearchCenterNeeded", "Braucht Forschungszentrum 2")},
        {"exchange page", goTo(Page::EXCHANGE), startsWith("Everything you hold: "),
         startsWith("Alles, was du hast: ")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Where);
        each.Show();
        EXPECT_TRUE(each.English());
        // Each language is checked together with the absence of the other, so a screen that showed
        // both, or a check that matches everything, would fail.
        EXPECT_FALSE(each.German());
        Texts::Select("de");
        Advance(1s);
        EXPECT_TRUE(each.German());
        EXPECT_FALSE(each.English());
        for (const auto& [width, height] : {std::pair{540, 960}, std::pair{360, 640}}) {
            App().ResizeWindow(width, height);
            Advance(1s);
            SavePicture(fmt::format("language-de-{}-{}x{}", each.Where, width, height));
        }
        // English is put back while the text is still shown. That tests the change in the other
        // direction and gives the next case the language it expects to start from.
        Texts::Select("en");
        Advance(1s);
        EXPECT_TRUE(each.English());
    }
    goTo(Page::GLOBAL_WORLD_MAP)();
    Texts::Select("de");
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{360, 640}}) {
        App().ResizeWindow(width, height);
        Advance(1s);
        SavePicture(fmt::format("language-de-world-map-{}x{}", width, height));
    }
}

TEST_F(TownScreen, AnEventThatFollowsAnotherAtOnceKeepsTheEventSideOpen) {
    Launch("mid");
    Advance(1s);
    const auto& events = Resolve<EventCollectionModel>();
    const auto before = events.CurrentRunningEvent.Value();
    const auto map = FindView<HalvoraMapView>();
    ASSERT_TRUE(before);
    // The event's side has to be open before the link arrives, or finding it open afterwards would
    // say nothing about the change.
    ASSERT_TRUE(map->EventActive.IsActive());

    ThisDevice.LinkActivated.Raise("https://halvora.test/event?code=MIDNIGHT");
    Advance(2s);
    while (Find("SwipeLeft").Opacity() > 0) {
        Tap("SwipeLeft");
        Advance(2s);
    }
    SavePicture("town-event-followed");
    const auto after = events.CurrentRunningEvent.Value();
    // The event must be another one and not the one that ran before. Without this, a code that was
    // ignored would leave the event's side open and the checks below would pass.
    ASSERT_TRUE(after && after != before);
    EXPECT_TRUE(map->EventActive.IsActive());
    EXPECT_FALSE(map->EventInactive.IsActive());
    EXPECT_FALSE(map->EventAreaCover.IsActive());
}

// For tests that remove plots from the repository and put them back, which makes the map build
// them again. The models themselves survive the removal, because the tests hold on to them.
class TownPlots : public TownScreen {
protected:
    /// How many world objects show the plot of that name.
    int Shown(std::string_view name) {
        // Counts the plots that stand in the world rather than those in the repository. A number
        // instead of a yes or no also reveals a plot that was built twice.
        return static_cast<int>(
            std::ranges::count_if(App().Root().GetComponentsInChildren<LandPlotWorldView>(),
                                  [&](const auto& view) { return view->LandPlot()->Name.Value() == name; }));
    }
    /// Gives the plots of that name another world template.
    void BuildFrom(std::string_view name, std::string templateName) {
        auto& templates = Resolve<LandPlotContainer>().LandPlotDataList;
        // A plot of that name must be in the list, as the entry found is written to directly. The
        // template is used when a plot is built, so the change has to come before the plot is put
        // back.
        std::ranges::find(templates, name, &LandPlotData::Name)->World = Template(std::move(templateName));
    }
};

TEST_F(TownPlots, APlotWhoseWorldDoesNotLoadIsLeftOutAndTheNextIsStillBuilt) {
    Launch("mid");
    auto& plots = Resolve<LandPlotRepository>();
    const auto broken = plots.TryGetLandPlot("Riverside");
    const auto next = plots.TryGetLandPlot("Cinderfield");
    ASSERT_TRUE(broken && next);
    plots.RemoveById(broken->Id());
    plots.RemoveById(next->Id());
    Advance(1s);
    ASSERT_EQ(Shown("Riverside") + Shown("Cinderfield"), 0);

    BuildFrom("Riverside", "world/plots/LandPlotNowhere");
    ExpectLoggedError("does not load");
    // The plot that cannot load goes in first, so that the other one waits behind it. If the
    // failure stopped the building, Cinderfield would not appear and IsBuilding would stay true.
    plots.Upsert(broken);
    plots.Upsert(next);
    Advance(2s);
    EXPECT_EQ(Shown("Riverside"), 0);
    EXPECT_EQ(Shown("Cinderfield"), 1);
    EXPECT_FALSE(FindView<LandPlotsUIView>()->IsBuilding());
}

// A plot sets up the overlays of four areas a frame, so the town is ready in a quarter of the frames: a plot of four
// areas gets them all at once.
TEST_F(TownPlots, APlotSetsUpItsAreasFourAFrame) {
    Launch("mid");
    auto& plots = Resolve<LandPlotRepository>();
    const auto plot = plots.TryGetLandPlot("Riverside");
    ASSERT_TRUE(plot);
    const auto ready = [&] {
        return static_cast<int>(
            std::ranges::count_if(plot->Areas, [&](const auto& area) { return IsShown("area_" + area->Id); }));
    };
    plots.RemoveById(plot->Id());
    Advance(1s);
    ASSERT_EQ(ready(), 0);

    plots.Upsert(plot);
    std::vector<int> rises;
    // Frames in which nothing new is ready are left out, so rises lists the size of each step. One
    // area a frame would give 1, 1, 1, 1; four at once give a single 4. The limit of 30 frames
    // ends the loop if the areas do not come.
    for (int frame = 0, done = 0; frame < 30 && done < plot->Areas.Count(); ++frame) {
        Step();
        if (const int now = ready(); now != done) {
            rises.push_back(now - done);
            done = now;
        }
    }
    ASSERT_EQ(plot->Areas.Count(), 4);
    EXPECT_EQ(rises, std::vector{4}) << fmt::format("{}", fmt::join(rises, ", "));
}

// A plot may go, as its event ends, while it waits to be built or while its world still loads.
TEST_F(TownPlots, APlotThatGoesBeforeItStandsIsNotLeftOnTheMap) {
    Launch("mid");
    auto& plots = Resolve<LandPlotRepository>();
    const auto plot = plots.TryGetLandPlot("Riverside");
    ASSERT_TRUE(plot);
    plots.RemoveById(plot->Id());
    Advance(1s);
    // A world that this game has not read yet takes a frame to load.
    BuildFrom("Riverside", "world/plots/LandPlotFrostHollow");
    // In the first case no frame passes between adding and removing, so the plot is still waiting
    // and its world is not asked for. That leaves the world unread for the second case, where one
    // frame starts the loading and the removal comes in the middle of it.
    for (const bool whileLoading : {false, true}) {
        SCOPED_TRACE(whileLoading ? "while its world loads" : "while it waits");
        plots.Upsert(plot);
        if (whileLoading) {
            Step();
            ASSERT_TRUE(FindView<LandPlotsUIView>()->IsBuilding());
            ASSERT_EQ(Shown("Riverside"), 0);
        }
        plots.RemoveById(plot->Id());
        Advance(2s);
        EXPECT_EQ(Shown("Riverside"), 0);
        // The overlay is checked along with the world object, since either could be left behind by
        // itself.
        EXPECT_FALSE(IsShown("landPlot_" + plot->Id()));
    }
}

} // namespace

TEST_F(TownScreen, ARebuiltMineOffersItsStartOnlyOnceItsBuildIsQueued) {
    Launch("new");
    Tap("MineRuinUIView_EARTH/Rebuild");
    // A start tapped before the build would reach the server first, which knows no such mine yet.
    for (int step = 0; step < 100 && !IsShown("MineUIView_EARTH/MainButtonBasePlay"); ++step) {
        // Short steps, up to ten seconds in all, find the button soon after it first appears. The
        // tap then comes close to the earliest moment a player could make it, which is when a
        // start might overtake the build.
        Advance(0.1s);
    }
    Tap("MineUIView_EARTH/MainButtonBasePlay");
    Sync();
    EXPECT_TRUE(Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0)->IsInProgress());
    EXPECT_FALSE(IsShown("ErrorModal"));
}

} // namespace Trelk::Testing
