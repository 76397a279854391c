/*
 * Plays the world map as a player would, against a sandbox backend: opening it, claiming a spot,
 * tapping cells, switching regions and visiting other players' towns. Most tests launch an
 * account, open the map, act through taps or controllers, let game time pass, and then compare the
 * screen with the client's models and the server's state. State changed directly on the server
 * reaches the client through a restart or a fresh request, so such changes come before those
 * steps. Faults and expected log errors are likewise set up before the action that meets them. The
 * last test boots the generator scene instead and checks its painted terrain against the shipped
 * spots.
 */
#include "app/models/GameFeaturesModel.h"
#include "app/signals/Signals.h"
#include "app/utils/TrelkInput.h"
#include "auth/clients/ProfileClient.h"
#include "auth/factories/AuthModals.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/engine/Input.h"
#include "platform/json/Records.h"
#include "platform/localisation/Texts.h"
#include "platform/world/Camera.h"
#include "sandbox/account/Account.h"
#include "sandbox/buildings/Buildings.h"
#include "state/models/AccountModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "town/views/CameraView.h"
#include "ui/models/PageModel.h"
#include "world/controllers/FriendHalvoraController.h"
#include "world/controllers/WorldMapController.h"
#include "world/utils/WorldMapUtil.h"
#include "world/views/buildings/BuildingView.h"
#include "world/views/map/LandPlotWorldView.h"
#include "world/views/worldmap/GlobalWorldMapView.h"
#include "world/views/worldmap/MapGenerators.h"
#include "world/views/worldmap/NavigatableMap.h"

#include "platform/storage/Files.h"

#include <fstream>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

// The helpers keep no state and look up models and views on each call, so they can be used on
// either side of a restart or a page change.
class WorldMap : public Game {
protected:
    // Needs an account that already has a spot: below the unlock level the coordinate is empty and
    // there is nothing to dereference.
    Vector2Int OwnSpot() { return Resolve<AccountModel>().GlobalCoordinate.Value()->ToVector2Int(); }
    // Dereferences the lookup at once, so the map has to be open before this is called.
    GlobalWorldMapView& Map() { return *FindView<GlobalWorldMapView>(); }

    /// Moves the camera over the cell and taps it.
    void TapCell(Vector2Int coordinate) {
        // The camera moves and a frame passes before the cell is projected; a screen point taken
        // earlier would belong to the old view and the tap would land on another cell.
        Map().MoveCameraToCoordinate(coordinate, false);
        Step();
        TapAt(Camera::Main().WorldToScreenPoint(Map().WorldMap().GetWorldPosition(coordinate)));
        Advance(1s);
    }

    /// The bases of the region that holds the player's spot, others' first by distance.
    std::vector<std::shared_ptr<GlobalWorldMapTileModel>> Neighbours() {
        // Only the chunk around the player's spot is requested, so bases just across its border
        // are missing from the result even when they are nearer.
        const auto chunk = WorldMapUtil::GetChunkPositionForCoordinate(OwnSpot(), WorldMapUtil::ChunkSize);
        auto tiles = Await(Resolve<WorldMapController>().GetTilesForChunks({CoordinateModel(chunk)}));
        // The player's own tile comes back with the rest and would sort first at distance 0, so it
        // is removed by UID. Squared distance gives the same order as distance: an offset of (3,
        // 4) counts 25 and comes before (5, 1) with 26.
        std::erase_if(tiles, [&](const auto& tile) { return tile->Profile->UID.Value() == Uid(); });
        std::ranges::sort(tiles, {}, [&](const auto& tile) {
            return (tile->GlobalCoordinate->ToVector2Int() - OwnSpot()).ToVector2().SqrMagnitude();
        });
        return tiles;
    }

    /// Rivals with badges need the badge rows of the profile, which this client does not have yet.
    std::string BadgelessRival() {
        // Counts up from rival-0 with no upper limit, so the sandbox must hold at least one rival
        // without badges for this to return.
        for (int index = 0;; ++index) {
            const std::string uid = fmt::format("rival-{}", index);
            if (Await(Resolve<ProfileClient>().GetFullProfile(uid))->Badges.empty()) {
                return uid;
            }
        }
    }

    // Goes straight to the controller, without the map or the profile modal. The full profile is
    // fetched first because the visit takes the profile and not the UID; the five seconds let the
    // page change finish.
    void Visit(const std::string& uid) {
        Await(
            Resolve<FriendHalvoraController>().VisitFriendHalvora(Await(Resolve<ProfileClient>().GetFullProfile(uid))));
        Advance(5s);
    }
};

// While quests are on, their button stands on the town, on both maps and in a friend's town, and on no other page.
TEST_F(WorldMap, TheQuestButtonStandsOnTheWorldPagesAlone) {
    Launch("mid");
    auto& pages = Resolve<PageModel>();
    const auto go = [&](Page page) {
        // The masterpiece map shows one particular masterpiece, so the click signal that carries
        // it goes out before the page is set.
        if (page == Page::MASTERPIECE_MAP) {
            Resolve<SignalBus>().Fire(
                MasterpieceBuildingClickSignal{Resolve<MasterpieceCollectionModel>().Masterpieces().at(0)});
        }
        pages.CurrentPage.Set(page);
        Advance(3s);
    };
    // The pages without the button come first and the town last, so the button has to appear again
    // after it has been hidden.
    for (const auto& [page, shown] : {std::pair{Page::QUESTS, false},
                                      {Page::SHOP, false},
                                      {Page::WORKSHOP, false},
                                      {Page::GLOBAL_WORLD_MAP, true},
                                      {Page::MASTERPIECE_MAP, true},
                                      {Page::HALVORA, true}}) {
        go(page);
        EXPECT_EQ(IsShown("QuestsButton"), shown) << EnumName(page);
    }
    go(Page::MASTERPIECE_MAP);
    SavePicture("quest-button-masterpiece-map");
    Tap("QuestsButton");
    Advance(2s);
    EXPECT_EQ(pages.CurrentPage.Value(), Page::QUESTS);

    // The visit starts from the quests page that the tap has just opened. The page is asserted
    // first, as the button check would mean nothing on another page.
    Visit("rival-3");
    ASSERT_EQ(pages.CurrentPage.Value(), Page::FRIENDS_HALVORA);
    EXPECT_TRUE(IsShown("QuestsButton"));
    SavePicture("quest-button-friends-town");

    // The feature is switched off in the running client, with no restart. The town showed the
    // button in the loop above, so its absence now comes from the switch alone.
    Resolve<GameFeaturesModel>().Upsert(std::make_shared<GameFeatureModel>(GameFeatureModel{"QUESTS", false}));
    go(Page::HALVORA);
    EXPECT_FALSE(IsShown("QuestsButton")) << "quests switched off";
}

TEST_F(WorldMap, TheMapLeavesASwipeUnreadAndItDoesNotMoveTheTownOnTheWayBack) {
    Launch("mid");
    // Taken before the map opens, because the map uses the main camera too and moves it.
    const float column = Camera::Main().Position().X;
    OpenMapAndCelebrate();
    // 300 units to the left within a tenth of a second, quick enough to count as a swipe. Reading
    // it below shows that the gesture was recognised and that the map had not consumed it.
    Drag({400, 500}, {100, 500}, 0.1s);
    Advance(1s);
    EXPECT_EQ(TrelkInput::GetSwipe(), ITrelkInput::SwipeDirection::Left) << "the map allows no swipes";

    // This second swipe is not read by the test, so it can still be pending when the town returns.
    // The town must not act on it, and the exact comparison at the end catches even a small shift
    // of the camera.
    Drag({400, 500}, {100, 500}, 0.1s);
    Advance(1s);
    Tap("HalvoraButton");
    Advance(2s);
    EXPECT_EQ(Camera::Main().Position().X, column);
}

TEST_F(WorldMap, BelowTheUnlockLevelTheButtonWaitsAndTheSpotIsClaimedOnReachingIt) {
    Launch("new");
    EXPECT_FALSE(Resolve<AccountModel>().GlobalCoordinate.Value());
    EXPECT_FALSE(IsShown("WorldButton"));
    EXPECT_EQ(TextOf("WorldButtonLocked/UnlockLevel"), "6");
    SavePicture("world-button-locked");

    // The level index counts from zero: 320 points bring it to 5, which is the level 6 that the
    // locked button names. The points are given on the server, so the client learns of them
    // through the restart.
    Backend().As(Uid(), [](const Sandbox::Context& player) { Sandbox::GainExperience(player, 320); });
    Restart();
    Sync();
    EXPECT_EQ(Resolve<AccountModel>().LevelIndex.Value(), 5);
    ASSERT_TRUE(Resolve<AccountModel>().GlobalCoordinate.Value());
    EXPECT_TRUE(IsShown("WorldButton"));
    // Reads the account on the server as well, so a spot that existed only in the client's model
    // would not pass.
    Backend().As(Uid(), [&](const Sandbox::Context& player) {
        EXPECT_EQ(player.Own<Sandbox::Account>().GlobalCoordinate->X, OwnSpot().X);
    });
}

TEST_F(WorldMap, TheFirstVisitCelebratesTheSpotOnceAndHoldsTheMapStillUntilThen) {
    Launch("mid");
    Sync();
    ASSERT_TRUE(Resolve<AccountModel>().GlobalCoordinate.Value());

    Tap("WorldButton");
    Advance(3s);
    SavePicture("world-map-claim-overlay");
    EXPECT_TRUE(IsShown("ClaimOverlay"));
    // Panning stays off for as long as the overlay waits for the claim; the same flag is checked
    // again once the celebration is closed.
    EXPECT_FALSE(Resolve<CameraView>().PanEnabled);

    Tap("ClaimSpot");
    Advance(3s);
    SavePicture("world-map-claim-celebration");
    Tap("ClaimWorldMapSpotModal/Close");
    Advance(1s);
    EXPECT_FALSE(IsShown("ClaimOverlay"));
    EXPECT_TRUE(Resolve<CameraView>().PanEnabled);
    EXPECT_TRUE(Resolve<WorldMapController>().HasClaimedWorldMapSpot());
    SavePicture("world-map");

    // The own base stands where the camera has jumped, without a name.
    const auto own = Map().GetPlayerBaseTile(OwnSpot());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Tile->Profile->UID.Value(), Uid());
    // Both the base's node and its label must be without text, so the name cannot turn up
    // elsewhere on the base.
    EXPECT_THAT(ShownTexts(own.GetNode()), testing::ElementsAre());
    EXPECT_THAT(ShownTexts(own->DisplayName()), testing::ElementsAre());
    // The nearest rival is the counterpart: its label does show a name, so the empty label on the
    // own base is not just a map that names nobody.
    const auto rival = Map().GetPlayerBaseTile(Neighbours().front()->GlobalCoordinate->ToVector2Int());
    ASSERT_TRUE(rival);
    EXPECT_THAT(ShownTexts(rival->DisplayName()), testing::ElementsAre(rival->Tile->Profile->FormattedDisplayName()));

    // The claim has to outlast the session: after a restart the map opens without the overlay and
    // can be panned at once.
    Restart();
    Tap("WorldButton");
    Advance(3s);
    EXPECT_FALSE(IsShown("ClaimOverlay"));
    EXPECT_TRUE(Resolve<CameraView>().PanEnabled);
}

TEST_F(WorldMap, TerrainIsNamedRegionsChangeAndTheButtonLeadsBackHome) {
    Launch("mid");
    Sync();
    OpenMapAndCelebrate();

    // Spots never touch, so the cell beside the player's is open ground.
    const Vector2Int beside = OwnSpot() + Vector2Int{1, 0};
    TapCell(beside);
    SavePicture("world-map-terrain");
    ASSERT_TRUE(IsShown("WorldMapSelection"));
    EXPECT_FALSE(TextOf("WorldMapSelection/Terrain").empty());
    EXPECT_EQ(TextOf("WorldMapSelection/Coordinates"), fmt::format("({}, {})", beside.X, beside.Y));

    const auto regions = Await(Resolve<WorldMapController>().GetRegionsMetadata());
    // Index 1 is chosen in the dropdown below, so there must be a second region. The dropdown
    // lists the regions in the order of this metadata.
    ASSERT_GE(regions.size(), 2u);
    Find("Regions").Require<Dropdown>().SetIndex(1);
    Advance(4s);
    SavePicture("world-map-second-region");
    EXPECT_EQ(Map().WorldMap().CurrentCurrentRegion(), regions[1].Coordinates.ToVector2Int());
    // The terrain selection belongs to a cell of the region just left, so it closes with the
    // change.
    EXPECT_FALSE(IsShown("WorldMapSelection"));
    // The own spot's cell now holds a base of the other region, or nothing: never the player's.
    const auto there = Map().GetPlayerBaseTile(OwnSpot());
    EXPECT_TRUE(!there || there->Tile->Profile->UID.Value() != Uid());

    // Tapped while the map is already open, the button acts as the way home: it restores the
    // player's region and centres the camera on the spot, to within 0.01.
    Tap("WorldButton");
    Advance(4s);
    EXPECT_EQ(Map().WorldMap().CurrentCurrentRegion(), regions[0].Coordinates.ToVector2Int());
    const Vector3 home = Map().WorldMap().GetWorldPosition(OwnSpot());
    EXPECT_NEAR(Camera::Main().Position().X, home.X, 0.01);
}

TEST_F(WorldMap, AClickPicksTheCellUnderThePointerAfterAHoverOrAWheelTurnAndTheRegionBoxKeepsItsOwn) {
    Launch("mid");
    Sync();
    OpenMapAndCelebrate();
    Map().MoveCameraToCoordinate(OwnSpot(), false);
    Step();
    // Projects with the camera as it stands at the call, so a point asked for after the wheel turn
    // fits the view that the wheel left behind.
    const auto onScreen = [&](Vector2Int coordinate) {
        return Camera::Main().WorldToScreenPoint(Map().WorldMap().GetWorldPosition(coordinate));
    };
    const auto selected = [&] { return TextOf("WorldMapSelection/Coordinates"); };
    const auto named = [](Vector2Int coordinate) { return fmt::format("({}, {})", coordinate.X, coordinate.Y); };
    // Spots never touch, so the cells around the player's are open ground.
    const Vector2Int left = OwnSpot() + Vector2Int{-1, 0};
    const Vector2Int right = OwnSpot() + Vector2Int{1, 0};
    const Vector2Int below = OwnSpot() + Vector2Int{0, -1};

    // The pointer rests on one cell for a frame, then moves to the next and clicks there at once.
    App().SendPointer(Application::Pointer::Move, onScreen(left));
    // One frame lets the map take in the hover over the left cell. The click on the right cell
    // then follows with no frame between, so a pick that relied on the last hovered cell would
    // report the left one.
    Step();
    ClickAt(onScreen(right));
    Advance(1s);
    ASSERT_TRUE(IsShown("WorldMapSelection"));
    EXPECT_EQ(selected(), named(right));

    App().SendPointer(Application::Pointer::Move, onScreen(left));
    Step();
    // The wheel turns over the left cell and the click goes to the one below, so neither the
    // hovered cell nor a position from before the turn may decide the pick.
    App().SendWheel(onScreen(left), -1);
    Advance(1s);
    ClickAt(onScreen(below));
    Advance(1s);
    EXPECT_EQ(selected(), named(below)) << "after a wheel turn";

    // The region box lies over the map: a click on its list or around it moves no marker.
    const Rect box = Find("Regions").Parent().ScreenRect();
    // Six units under the top edge of the box, as y grows upwards: inside the box but beside its
    // list. The next click hits the list itself, and the selection must stay on the cell below
    // after both.
    ClickAt({box.Center().X, box.YMax() - 6});
    Advance(1s);
    ClickAt(Find("Regions").ScreenRect().Center());
    Advance(1s);
    EXPECT_EQ(selected(), named(below));
}

// A tapped cell's name stands on screen and clear of the bars wherever the cell lies: under the region box, by the
// navigation, at either side; on a small phone, a large one and a wide window.
TEST_F(WorldMap, ATappedCellsNameStandsClearOfTheBarsAndOnScreen) {
    Launch("mid");
    Sync();
    OpenMapAndCelebrate();
    for (const char* language : {"en", "de"}) {
        // The terrain names differ in length between languages, and the width of the bubble
        // decides whether it still fits at the sides.
        Texts::Select(language);
        for (const auto [width, height] : {std::pair{360, 640}, std::pair{540, 960}, std::pair{1600, 900}}) {
            App().ResizeWindow(width, height);
            // The camera is centred again after each resize, and a second passes before the bars
            // are measured, since their rectangles depend on the window.
            Map().MoveCameraToCoordinate(OwnSpot(), false);
            Advance(1s);
            const Vector2 screen = Screen::Size();
            const Rect bar = Find("BottomNavigation").ScreenRect();
            // The screen's y grows upwards; the region box hangs below the HUD.
            const Rect box = Find("Regions").Parent().ScreenRect();
            const auto onScreen = [&](Vector2Int coordinate) {
                return Camera::Main().WorldToScreenPoint(Map().WorldMap().GetWorldPosition(coordinate));
            };
            // The open cell nearest to each place.
            const auto openCellNear = [&](Vector2 place) {
                // Tries the 61 x 61 cells around the player's spot and keeps the one whose screen
                // position is closest to the place. Cells with a base are passed over, because
                // tapping one opens a profile instead of naming the terrain. The distance is
                // compared first, so the base lookup runs only for cells that would improve the
                // result.
                Vector2Int best = OwnSpot();
                float nearest = std::numeric_limits<float>::max();
                for (int dx = -30; dx <= 30; ++dx) {
                    for (int dy = -30; dy <= 30; ++dy) {
                        const Vector2Int cell = OwnSpot() + Vector2Int{dx, dy};
                        const float distance = (onScreen(cell) - place).SqrMagnitude();
                        if (distance < nearest && !Map().GetPlayerBaseTile(cell)) {
                            nearest = distance;
                            best = cell;
                        }
                    }
                }
                return best;
            };
            // Each place lies 12 units inside the free area, where a bubble centred on the cell
            // would run over the edge. On a screen 360 wide the side places are at x = 12 and x =
            // 348.
            const std::pair<const char*, Vector2> places[] = {
                {"under the region box", {screen.X / 2, box.Y - 12}},
                {"above the navigation", {screen.X / 2, bar.YMax() + 12}},
                {"at the left edge", {12, screen.Y / 2}},
                {"at the right edge", {screen.X - 12, screen.Y / 2}},
            };
            for (const auto& [where, place] : places) {
                SCOPED_TRACE(fmt::format("{} at {} x {}, {}", language, width, height, where));
                // Searched again for every place, so a camera that moved after the previous tap
                // does no harm.
                const Vector2Int cell = openCellNear(place);
                TapAt(onScreen(cell));
                Advance(1s);
                // Makes sure that the intended cell was picked; the checks on the bubble below
                // would otherwise measure the wrong one.
                ASSERT_EQ(TextOf("WorldMapSelection/Coordinates"), fmt::format("({}, {})", cell.X, cell.Y));
                const Rect bubble = Find("WorldMapSelection/Bubble").ScreenRect();
                EXPECT_GE(bubble.Y, bar.YMax());
                EXPECT_LE(bubble.YMax(), box.Y);
                EXPECT_GE(bubble.X, 0);
                EXPECT_LE(bubble.XMax(), screen.X);
                // It still stands by its cell.
                EXPECT_LT(std::abs(bubble.Center().Y - onScreen(cell).Y), bubble.Height * 2);
            }
            SavePicture(fmt::format("world-map-terrain-edge-{}-{}x{}", language, width, height));
        }
    }
}

TEST_F(WorldMap, ABaseLeadsToItsOwnersTownWhichIsShownReadOnly) {
    Launch("mid");
    Sync();
    OpenMapAndCelebrate();
    // The number of own plots and the MUD held by the server are noted before the visit and
    // compared at the end, to show that it changed neither.
    const auto home = Resolve<LandPlotRepository>().GetAll().size();
    const double mud = Backend().Balance("MUD");

    auto neighbours = Neighbours();
    // Removing tiles keeps the order by distance, so the first one left is the nearest rival
    // without badges. Two are needed: one to visit twice and another to make the town rebuild.
    std::erase_if(neighbours, [&](const auto& tile) {
        return !Await(Resolve<ProfileClient>().GetFullProfile(tile->Profile->UID.Value()))->Badges.empty();
    });
    const auto host = neighbours.at(0)->Profile;
    TapCell(neighbours[0]->GlobalCoordinate->ToVector2Int());
    WaitFor("ProfileModal/Visit");
    SavePicture("world-map-profile");
    Tap("ProfileModal/Visit");
    Advance(5s);
    SavePicture("friends-town");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::FRIENDS_HALVORA);
    EXPECT_EQ(TextOf("HostBar/Name"), host->FormattedDisplayName());
    EXPECT_FALSE(IsShown("ResourcesBar"));

    const auto& friends = Resolve<FriendHalvoraController>();
    const Node town = Find("FriendHalvora");
    std::vector<std::string> unlocked;
    // Collects the unlocked plots in the controller's order. The views found in the town must give
    // the same names in the same order, so a locked, missing or doubled plot fails the comparison.
    for (const auto& plot : friends.GetLandPlotsModels()) {
        if (!plot->IsLocked.Value()) {
            EXPECT_FALSE(plot->IsInMyWorld);
            unlocked.push_back(plot->Name.Value());
        }
    }
    std::vector<std::string> shown;
    for (const auto& plot : town.GetComponentsInChildren<LandPlotWorldView>()) {
        shown.push_back(plot->LandPlot()->Name.Value());
    }
    EXPECT_FALSE(unlocked.empty());
    EXPECT_EQ(shown, unlocked);
    EXPECT_GT(friends.GetResourceAmount("COIN"), 0);
    EXPECT_FALSE(IsShown("FriendsTownPage/Start"));

    // The same player again keeps the town; another one rebuilds it.
    Tap("HostBar/BackToMap");
    Advance(3s);
    Visit(host->UID.Value());
    // Nodes compare by identity here: the same node means that the town was kept, and a different
    // one, as after the next visit, that it was built anew.
    EXPECT_EQ(Find("FriendHalvora"), town);
    Tap("HostBar/BackToMap");
    Advance(3s);
    Visit(neighbours.at(1)->Profile->UID.Value());
    EXPECT_NE(Find("FriendHalvora"), town);
    EXPECT_EQ(TextOf("HostBar/Name"), neighbours[1]->Profile->FormattedDisplayName());

    Resolve<PageModel>().GoHome();
    Advance(3s);
    EXPECT_TRUE(IsShown("ResourcesBar"));
    // The host's plots must not have ended up among the player's own.
    EXPECT_EQ(Resolve<LandPlotRepository>().GetAll().size(), home);
    // Syncs first, so that anything the visit had caused the client to send would show in the
    // server's balance.
    Sync();
    EXPECT_EQ(Backend().Balance("MUD"), mud);
}

TEST_F(WorldMap, AVisitToATownThatDoesNotExistLeavesThePageAndTellsThePlayer) {
    Launch("mid");
    Visit("rival-3");
    ASSERT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::FRIENDS_HALVORA);
    const Node town = Find("FriendHalvora");

    ExpectLoggedError("Halvora not found for uid: nobody");
    std::vector<std::string> reported;
    // Must exist before the visit starts, to hear its failure. Only entries with a cause are
    // collected, so a plain error line with the same wording would not satisfy the check below.
    const Log::Listener reports([&](const Log::Entry& entry) {
        if (entry.Cause) {
            reported.push_back(MessageOf(entry.Cause));
        }
    });
    auto profile = Await(Resolve<ProfileClient>().GetFullProfile("rival-3"));
    // Only the UID is changed; the rest is a real profile, so the visit fails on the missing town
    // and not on an incomplete profile.
    profile->UID = "nobody";
    // The task is kept and time advanced, so the failure can be examined as the task's state
    // instead of ending the test.
    const auto visit = Resolve<FriendHalvoraController>().VisitFriendHalvora(profile);
    Advance(2s);
    EXPECT_TRUE(visit.IsFaulted());
    std::ignore = visit.Failures();
    EXPECT_THAT(reported, testing::Contains("Halvora not found for uid: nobody"));
    // Page, node and resources must all still be those of rival-3: the failed visit may not clear
    // the old town before the new one has loaded.
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::FRIENDS_HALVORA);
    EXPECT_EQ(Find("FriendHalvora"), town);
    EXPECT_GT(Resolve<FriendHalvoraController>().GetResourceAmount("COIN"), 0);
}

TEST_F(WorldMap, AFailedFirstEntryLeavesOneMapAndALateAnswerDrawsNoBasesOnTheNextRegion) {
    Launch("mid");
    Sync();
    ExpectLoggedError("A scripted fault");
    // Refuses the region list, so the first entry breaks off while the map is loading. The second
    // entry must then not add another map beside what the first left; inactive views are counted
    // too, as a leftover could be hidden.
    Backend().Fail(Sandbox::Fault::Refused, "regionsMetadata");
    Tap("WorldButton");
    Advance(3s);
    Resolve<PageModel>().GoHome();
    Advance(3s);
    OpenMapAndCelebrate();
    EXPECT_EQ(App().Root().GetComponentsInChildren<GlobalWorldMapView>(Inactive::Include).size(), 1u);
    ASSERT_TRUE(Map().GetPlayerBaseTile(OwnSpot()));

    // The second region's answer comes after the own region is shown again.
    const auto regions = Await(Resolve<WorldMapController>().GetRegionsMetadata());
    // With replies held, both region changes are under way at once, the own region being asked for
    // last. Neither task may be awaited before the release, since the answers cannot arrive until
    // then.
    Backend().HoldReplies("fetchWorldMapChunks");
    const auto late = Map().SetCurrentRegion(regions[1].Coordinates.ToVector2Int());
    const auto home = Map().SetCurrentRegion(regions[0].Coordinates.ToVector2Int());
    Backend().ReleaseReplies();
    Await(late);
    Await(home);
    Advance(1s);
    const auto own = Map().GetPlayerBaseTile(OwnSpot());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Tile->Profile->UID.Value(), Uid());
    // Checks every drawn base and not just the player's, as a late answer could add the second
    // region's bases around a correct own one.
    for (const auto& base :
         App().Root().FindDescendant("PlayerBases").GetComponentsInChildren<WorldMapBaseTileView>()) {
        const auto chunk = WorldMapUtil::GetChunkPositionForCoordinate(*base->Tile->GlobalCoordinate, 100);
        EXPECT_EQ(chunk, regions[0].Coordinates.ToVector2Int()) << base->Tile->Id();
    }
}

TEST_F(WorldMap, AVisitThatFailsIsShownAndLeavesThePlayerWhereTheyWere) {
    Launch("mid");
    Sync();
    // The fault names only the request for the town, so the profiles needed to find a rival and
    // open the modal still load.
    Backend().Fail(Sandbox::Fault::Refused, "fetchHalvora");
    Await(CreateProfileModal(Resolve<ModalFactory>(), BadgelessRival()));
    Tap("ProfileModal/Visit");
    Advance(2s);
    SavePicture("friends-town-failed");
    EXPECT_THAT(ShownTexts(), testing::Contains("This town cannot be visited now."));
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::HALVORA);
}

TEST_F(WorldMap, ATownThatLacksABuildingOrHasOneUnknownShowsEverythingElse) {
    Launch("mid");
    Backend().Become("bob", "mid");
    Backend().As("bob", [](const Sandbox::Context& player) {
        auto& buildings = player.Own<Sandbox::PlayerBase>().Buildings;
        // Two different gaps: the research center is missing from the list altogether, while the
        // workshop is there at a level that has no definition. The search result is used
        // unchecked, so the account must own a workshop.
        std::erase_if(buildings, [](const auto& building) { return building.Type == "RESEARCH_CENTER"; });
        std::ranges::find(buildings, "WORKSHOP", &Sandbox::Building::Type)->Level = 99;
    });
    ExpectLoggedError("Building definition for WORKSHOP  at level 99 not found");
    Visit("bob");
    SavePicture("friends-town-missing-buildings");

    const Node town = Find("FriendHalvora");
    int unlocked = 0;
    for (const auto& plot : Resolve<FriendHalvoraController>().GetLandPlotsModels()) {
        unlocked += plot->IsLocked.Value() ? 0 : 1;
    }
    EXPECT_EQ(std::ssize(town.GetComponentsInChildren<LandPlotWorldView>()), unlocked);
    const auto& friends = Resolve<FriendHalvoraController>();
    EXPECT_FALSE(friends.GetBuildingModel(BuildingType::RESEARCH_CENTER));
    EXPECT_FALSE(friends.GetBuildingModel(BuildingType::WORKSHOP));
    int shown = 0;
    // Inactive views are included, or the hidden buildings would escape the comparison. A view is
    // active exactly when the friend's model has its building, so both altered ones must be
    // hidden.
    for (const auto& building : town.GetComponentsInChildren<BuildingView>(Inactive::Include)) {
        const auto type = building->GetBuildingType();
        EXPECT_EQ(building->IsActive(), friends.GetBuildingModel(type) != nullptr) << EnumName(type);
        shown += building->IsActive() ? 1 : 0;
    }
    // The loop above would also pass in a town with every building hidden and no models; this
    // demands at least four on show.
    EXPECT_GT(shown, 3);
}

TEST_F(WorldMap, ASpotOutsideEveryRegionShowsTheFirstRegion) {
    Launch("mid");
    Sync();
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        // Replaces the spot on the server with one that lies in no region; the restart makes the
        // client start from it.
        player.Own<Sandbox::Account>().GlobalCoordinate = Sandbox::Coordinate{7050, -3020};
    });
    Restart();
    OpenMapAndCelebrate();
    const auto regions = Await(Resolve<WorldMapController>().GetRegionsMetadata());
    EXPECT_EQ(Map().WorldMap().CurrentCurrentRegion(), regions[0].Coordinates.ToVector2Int());
    // The region's bases are fetched separately and one is looked up on the map, which shows that
    // the fallback region is filled and not merely set as current.
    const auto bases = Await(Resolve<WorldMapController>().GetTilesForChunks({regions[0].Coordinates}));
    ASSERT_FALSE(bases.empty());
    EXPECT_TRUE(Map().GetPlayerBaseTile(bases.front()->GlobalCoordinate->ToVector2Int()));
}

TEST_F(WorldMap, TheGeneratorsSceneGrowsTheGroundARowAFrameAndFindsTheSpotsOfTheContent) {
    Boot("WorldMapGeneratorsScene");
    const auto& ground = *WaitFor("GroundBuilder/Ground").Require<Tilemap>();
    // Counts rows upwards from the bottom along column 0 and stops at the first gap, or at 100
    // when the ground is complete.
    const auto rowsBuilt = [&] {
        int rows = 0;
        while (rows < 100 && ground.HasTile({0, rows})) {
            ++rows;
        }
        return rows;
    };
    ASSERT_TRUE(AdvanceUntil([&] { return rowsBuilt() > 0; }, Seconds(1)));
    // Counting starts from however many rows stand by now, so only the growth matters: two frames
    // must add exactly two rows.
    const int before = rowsBuilt();
    Step();
    Step();
    EXPECT_EQ(rowsBuilt(), before + 2);
    // When the ground stands, the preview marks its empty plots and the player's plot in the middle.
    const auto& elements = *Find("GroundBuilder/Elements").Require<Tilemap>();
    EXPECT_TRUE(AdvanceUntil([&] { return elements.HasTile({50, 50}); }, Seconds(10)));
    SavePicture("world-map-generators");
    EXPECT_EQ(rowsBuilt(), 100);

    // The spots that the sandbox hands out are the ones that the tool finds on the painted terrain.
    std::ifstream file(AssetPath("config/worldmap.json"));
    const auto spots = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})).At("spots");
    const auto& bases = *Find("SpotFinder/PlayerBases").Require<Tilemap>();
    // Without this an empty or shortened list would let the loop below pass having checked little
    // or nothing.
    ASSERT_GT(spots.Size(), 300u);
    for (const auto& spot : spots.Items()) {
        EXPECT_TRUE(bases.HasTile({spot["x"].AsInt(), spot["y"].AsInt()})) << spot.ToString();
    }
    // The corner is no spot and must stay empty, so a tool that simply marked every cell would
    // fail here.
    EXPECT_FALSE(bases.HasTile({0, 0}));
}

} // namespace
} // namespace Trelk::Testing
