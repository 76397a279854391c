#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "auth/factories/AuthModals.h"
#include "auth/models/AvatarModel.h"
#include "auth/models/LiteProfileModel.h"
#include "backend/models/TimeProvider.h"
#include "chain/models/OnChainTokenModel.h"
#include "engagement/models/AchievementBadgeModel.h"
#include "masterpieces/controllers/PrizePoolController.h"
#include "masterpieces/factories/MasterpieceFactory.h"
#include "masterpieces/factories/MasterpieceModals.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "masterpieces/models/MasterpieceLeaderboardModel.h"
#include "masterpieces/views/buildings/MasterpieceBuildingViews.h"
#include "masterpieces/views/map/WorldMapBuildings.h"
#include "masterpieces/views/map/WorldMapUIViews.h"
#include "masterpieces/views/rewards/MasterpieceLeaderboardViews.h"
#include "masterpieces/views/rewards/MasterpieceRewardViews.h"
#include "platform/audio/Mixer.h"
#include "platform/kits/Device.h"
#include "platform/localisation/Texts.h"
#include "platform/numerics/Uuid.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "sandbox/account/Account.h"
#include "sandbox/events/Events.h"
#include "sandbox/masterpieces/Masterpieces.h"
#include "sandbox/wallets/AccountWallets.h"
#include "state/clients/AccountClient.h"
#include "state/models/AccountModel.h"
#include "state/models/EventBoosterModel.h"
#include "state/models/LandPlotRepository.h"
#include "state/models/ResourceModel.h"
#include "support/TownMapGame.h"
#include "town/views/belts/ConveyorBeltResourceView.h"
#include "ui/factories/ItemFactory.h"
#include "ui/factories/ModalFactory.h"
#include "ui/models/PageModel.h"
#include "ui/utils/ScrollRectExtension.h"
#include "ui/views/IHighlightable.h"
#include "world/controllers/LandPlotController.h"
#include "world/models/BuildingModel.h"
#include "world/models/PlayerBaseModel.h"
#include "world/views/map/LandPlotsUIView.h"

#include <limits>
#include <set>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class Masterpieces : public TownMapGame {
protected:
    std::shared_ptr<MasterpieceModel> TownMasterpiece() {
        for (const auto& masterpiece : Resolve<MasterpieceCollectionModel>().Masterpieces()) {
            if (!masterpiece->EventId) {
                return masterpiece;
            }
        }
        return nullptr;
    }

    void CentreOn(std::string_view path) {
        MapCamera().MoveCamera(WorldNode(Find(path)).Position(), false, false, false);
        Advance(1s);
    }

    void TapInWorld(std::string_view path) {
        const Vector3 position = WorldNode(Find(path)).Position();
        TapAt(MapCamera().GetCamera().WorldToScreenPoint(position));
        Step();
    }

    /// A tap on the upper part of a building, clear of its overlay's buttons.
    void TapBuilding(std::string_view collider) {
        const Rect box = Find(collider).ScreenRect();
        TapAt({box.X + box.Width / 2, box.Y + box.Height * 0.8f});
        Advance(1s);
    }

    /// How many units travel along the belt of the player's own base on the masterpiece map.
    int OnOwnBelt() {
        int units = 0;
        for (const auto& base : App().Root().GetComponentsInChildren<WorldMapBaseView>(Inactive::Include)) {
            if (base->Position() == 0) {
                units += static_cast<int>(base->GetNode().GetComponentsInChildren<ConveyorBeltResourceView>().size());
            }
        }
        return units;
    }

    /// Opens the first other player's base shown on the map by the given means and checks that its profile comes up.
    void ExpectOthersProfileOpensBy(const std::function<void(WorldMapBaseUIView&)>& open) {
        for (const auto& view : App().Root().GetComponentsInChildren<WorldMapBaseUIView>()) {
            const Node tag = view->GetNode().Find("Profile");
            if (view->GetNode().Find("OwnBase").IsActive() || !tag.IsActiveInHierarchy()) {
                continue;
            }
            const std::string name = tag.Find("Name").GetComponentInChildren<Text>().GetText();
            open(*view);
            Advance(2s);
            ASSERT_TRUE(IsShown("ProfileModal")) << name;
            EXPECT_THAT(ShownTexts(Find("ProfileModal")), testing::Contains(name));
            return;
        }
        FAIL() << "no other player's base is shown";
    }

    void OpenMap() {
        LookAtBase();
        TapInWorld("MasterpieceBuilding");
        Advance(3s);
    }

    /// Follows the event button to the event's plot, unlocks it, and brings its masterpiece building into view.
    void GoToTheEventPlot() {
        Tap("EventButton/Live");
        Advance(2s);
        Resolve<LandPlotController>().UnlockLandPlot(*Resolve<LandPlotRepository>().TryGetLandPlot("BlossomGarden"));
        Sync();
        Advance(2s);
        CentreOn("MasterpieceEventBuilding");
    }

    /// Opens the event's booster hut, which must show no collectibles held and no claim.
    /// Plays a copy of the shipped content whose first event has these booster tiers; the caller removes the folder.
    std::string WithBoosterTiers(std::string_view tiers) {
        const std::string folder = testing::TempDir() + "halvora-tiers-" + Uuid::V4();
        std::filesystem::copy(AssetPath("config"), folder, std::filesystem::copy_options::recursive);
        auto events = Files::Read(folder + "/events.json");
        const std::string shipped =
            R"("boosters": [{"minNFTAmount": 1, "boosterAmount": 1}, )"
            R"({"minNFTAmount": 3, "boosterAmount": 2}, {"minNFTAmount": 5, "boosterAmount": 4}])";
        EXPECT_NE(events.find(shipped), std::string::npos);
        Files::Write(folder + "/events.json",
                     events.replace(events.find(shipped), shipped.size(), fmt::format(R"("boosters": {})", tiers)));
        ContentDirectory = folder;
        return folder;
    }

    void ExpectTheHutToOfferNoClaim(const std::shared_ptr<EventModel>& event) {
        Await(CreateEventBoosterHutModal(Resolve<ModalFactory>(), event));
        Advance(1s);
        EXPECT_FALSE(IsShown("EventBoosterHutModal/OwnedText"));
        EXPECT_FALSE(IsShown("EventBoosterHutModal/Claim"));
    }

    /// Enters a contribution and sends it, leaving what it sets off to play.
    void SendContribution(std::string_view symbol, int amount) {
        Tap("MasterpieceUI/Contribute");
        Advance(1s);
        Type(fmt::format("Input_{}/AmountInput", symbol), std::to_string(amount));
        Advance(1s);
        Tap("SpendResourcesModal/Spend");
    }

    /// Launches "mid" with that much power left and enters a contribution of 40 MUD, which costs 2.
    void EnterContributionWithPowerLeft(int power) {
        Launch("mid");
        Backend().As(Uid(), [power](const Sandbox::Context& player) {
            Sandbox::SpendPower(player, Sandbox::CurrentBattery(player).Power - power);
        });
        Await(Resolve<AccountClient>().FetchAndUpdateAccount());
        OpenMap();
        Tap("MasterpieceUI/Contribute");
        Advance(1s);
        Type("Input_MUD/AmountInput", "40");
        Advance(1s);
    }
};

TEST_F(Masterpieces, TheTownBuildingOpensTheMapOfTheBuildUnderWay) {
    Launch("mid");
    ASSERT_TRUE(TownMasterpiece());
    OpenMap();
    SavePicture("masterpiece-map");

    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::MASTERPIECE_MAP);
    EXPECT_EQ(TextOf("MasterpieceUI/Name"), TownMasterpiece()->Name.Value());

    // The map rounds its share as the leaderboard does.
    Sync();
    const auto masterpiece = TownMasterpiece();
    // The build is drawn at the stage of its share, one of four, and finished once it has all it needs.
    const Node build = Find("CurrentMasterpiece");
    const auto drawn = [&] {
        std::string shown;
        for (const char* drawing : {"Stage1", "Stage2", "Stage3", "Stage4", "Finished"}) {
            if (build.FindDescendant(drawing).IsActive()) {
                shown += shown.empty() ? drawing : std::string(" ") + drawing;
            }
        }
        return shown;
    };
    const struct {
        float Share;
        const char* Label;
        const char* Drawn;
    } cases[] = {
        {0.4567f, "45.7%", "Stage2"}, {0.0004f, "0%", "Stage1"}, {0.249f, "24.9%", "Stage1"},
        {0.25f, "25%", "Stage2"},     {0.5f, "50%", "Stage3"},   {0.999f, "99.9%", "Stage4"},
    };
    for (const auto& [share, label, stage] : cases) {
        masterpiece->CollectedPoints.Set(masterpiece->RequiredPoints.Value() * share);
        Step();
        EXPECT_EQ(TextOf("MasterpieceUI/Progress"), label) << share;
        EXPECT_FALSE(IsShown("MasterpieceUI/Completed")) << share;
        EXPECT_EQ(drawn(), stage) << share;
    }
    // All that it needs finishes the build: its mark takes the place of the share.
    masterpiece->CollectedPoints.Set(masterpiece->RequiredPoints.Value());
    Step();
    EXPECT_TRUE(IsShown("MasterpieceUI/Completed"));
    EXPECT_FALSE(IsShown("MasterpieceUI/Progress"));
    EXPECT_EQ(drawn(), "Finished");
}

// A tap on another masterpiece building while the map is still being built leaves the map to the one first tapped.
TEST_F(Masterpieces, TheMapKeepsTheBuildItWasEnteredForWhenAnotherIsTappedOnTheWay) {
    Launch("mid");
    const auto entered = TownMasterpiece();
    std::shared_ptr<MasterpieceModel> other;
    for (const auto& masterpiece : Resolve<MasterpieceCollectionModel>().Masterpieces()) {
        if (masterpiece != entered) {
            other = masterpiece;
        }
    }
    ASSERT_TRUE(entered && other);
    ASSERT_NE(entered->Name.Value(), other->Name.Value());

    Backend().ForgetRequests();
    Resolve<SignalBus>().Fire(MasterpieceBuildingClickSignal{entered});
    Resolve<PageModel>().CurrentPage.Set(Page::MASTERPIECE_MAP);
    // The second tap lands while the map waits for the history of its build.
    for (int frame = 0; frame < 600 && Backend().CountRequests("masterpieceHistory(") == 0; ++frame) {
        Step();
    }
    ASSERT_GT(Backend().CountRequests("masterpieceHistory("), 0);
    Resolve<SignalBus>().Fire(MasterpieceBuildingClickSignal{other});
    Advance(3s);

    EXPECT_EQ(TextOf("MasterpieceUI/Name"), entered->Name.Value());
}

// The bases around the build show the leaderboard's first places, leaving out the player's own, which the player's
// base shows; a rank of ten or better wears the top badge.
TEST_F(Masterpieces, ThePlayerBasesShowTheRanksAroundThePlayersOwn) {
    Launch("mid");
    OpenMap();
    const auto masterpiece = TownMasterpiece();
    struct Bases {
        std::string Own;
        std::vector<std::string> Others;
        std::vector<std::string> Badged;
    };
    const auto read = [&] {
        Step();
        Step();
        Bases bases;
        for (const auto& view : App().Root().GetComponentsInChildren<WorldMapBaseUIView>(Inactive::Include)) {
            const Node base = view->GetNode();
            const bool ranked = base.Find("Rank").IsActive();
            const std::string rank = ranked ? base.Find("Rank/RankText").GetComponentInChildren<Text>().GetText() : "";
            if (ranked && base.Find("Rank/TopBadge").IsActive()) {
                bases.Badged.push_back(rank);
            }
            if (base.Find("OwnBase").IsActive()) {
                bases.Own = rank;
            } else if (ranked || base.Find("Profile").IsActive()) {
                EXPECT_TRUE(ranked && base.Find("Profile").IsActive()) << "a base shows both its rank and profile";
                bases.Others.push_back(rank);
            }
        }
        // A base stands either built or as an empty lot, never both, never neither.
        for (const auto& base : App().Root().GetComponentsInChildren<WorldMapBaseView>(Inactive::Include)) {
            EXPECT_NE(base->GetNode().Find("Building").IsActive(), base->GetNode().Find("EmptyLot").IsActive())
                << base->Position();
        }
        std::ranges::sort(bases.Others, {}, [](const std::string& rank) { return std::stoi(rank); });
        std::ranges::sort(bases.Badged);
        return bases;
    };
    using Ranks = std::vector<std::string>;
    auto& own = masterpiece->PlayerContribution->Position;
    own.Set(2);
    auto bases = read();
    ASSERT_EQ(bases.Others.size(), 4u);
    EXPECT_EQ(bases.Own, "2");
    EXPECT_EQ(bases.Others, (Ranks{"1", "3", "4", "5"}));
    EXPECT_EQ(bases.Badged, (Ranks{"1", "2", "3", "4", "5"}));

    own.Set(1);
    bases = read();
    EXPECT_EQ(bases.Own, "1");
    EXPECT_EQ(bases.Others, (Ranks{"2", "3", "4", "5"}));

    own.Set(0);
    bases = read();
    EXPECT_EQ(bases.Own, "") << "an unranked player's base shows no rank";
    EXPECT_EQ(bases.Others, (Ranks{"1", "2", "3", "4"}));

    own.Set(12);
    bases = read();
    EXPECT_EQ(bases.Own, "12");
    EXPECT_EQ(bases.Others, (Ranks{"1", "2", "3", "4"}));
    EXPECT_EQ(bases.Badged, (Ranks{"1", "2", "3", "4"})) << "twelfth is no top rank";
    own.Set(10);
    bases = read();
    EXPECT_EQ(bases.Badged, (Ranks{"1", "10", "2", "3", "4"})) << "tenth is the last top rank";
    own.Set(11);
    bases = read();
    EXPECT_EQ(bases.Badged, (Ranks{"1", "2", "3", "4"})) << "eleventh is no top rank";

    // A base whose entry leaves the leaderboard empties, and fills again when an entry of that rank comes.
    auto& board = masterpiece->SoloLeaderboard;
    const int third = board.FindIndex([](const auto& entry) { return entry->Position.Value() == 3; });
    ASSERT_GE(third, 0);
    const auto entry = board[third];
    board.RemoveAt(third);
    bases = read();
    EXPECT_EQ(bases.Others, (Ranks{"1", "2", "4"}));
    board.Add(entry);
    bases = read();
    EXPECT_EQ(bases.Others, (Ranks{"1", "2", "3", "4"}));
}

// The name and portrait under a base open its owner's profile, as the base itself does.
TEST_F(Masterpieces, ABasesNameTagOpensItsOwnersProfile) {
    Launch("mid");
    OpenMap();
    ExpectOthersProfileOpensBy([&](WorldMapBaseUIView& view) { Tap(view.GetNode().Find("Profile")); });
}

TEST_F(Masterpieces, ABaseOpensItsOwnersProfile) {
    Launch("mid");
    OpenMap();
    ExpectOthersProfileOpensBy([](WorldMapBaseUIView& view) { view.HandleBuildingClick(); });
}

// On entry every base's name and portrait stand clear of the bars, on a small phone, a large one and a wide window.
TEST_F(Masterpieces, EveryBasesNameTagStandsClearOfTheBars) {
    Launch("mid");
    OpenMap();
    for (const char* language : {"en", "de"}) {
        Texts::Select(language);
        for (const auto [width, height] : {std::pair{360, 640}, std::pair{540, 960}, std::pair{1600, 900}}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", language, width, height));
            App().ResizeWindow(width, height);
            Advance(1s);
            SavePicture(fmt::format("masterpiece-map-{}-{}x{}", language, width, height));
            const Rect bar = Find("BottomNavigation").ScreenRect();
            const Rect resources = Find("Hud/ResourcesBar").ScreenRect();
            int tags = 0;
            for (const auto& view : App().Root().GetComponentsInChildren<WorldMapBaseUIView>()) {
                const Node tag = view->GetNode().Find("Profile");
                if (!tag.IsActiveInHierarchy()) {
                    continue;
                }
                ++tags;
                // The screen's y grows upwards.
                EXPECT_GE(tag.ScreenRect().Y, bar.YMax()) << view->GetNode().Find("Profile/Name").Path();
                EXPECT_LE(tag.ScreenRect().YMax(), resources.Y) << tag.Path();
            }
            EXPECT_EQ(tags, 5) << "the player's own base and four others";
        }
    }
}

// Beside the build stand the latest earlier builds that had rewards, each under its own name; a tap shows its
// ranking, which takes no more contributions.
TEST_F(Masterpieces, TheEarlierBuildsStandByNameAndShowTheirRanking) {
    Launch("mid");
    OpenMap();
    std::vector<std::string> expected;
    for (const auto& earlier : Resolve<MasterpieceHistoryModel>().MasterpiecesWithRewards()) {
        expected.push_back(earlier->Name.Value());
    }
    const auto buildings = App().Root().GetComponentsInChildren<WorldMapPreviousMasterpieceUIView>();
    ASSERT_EQ(buildings.size(), 4u);
    ASSERT_GE(expected.size(), buildings.size());
    expected.resize(buildings.size());
    std::vector<std::string> named;
    for (const auto& building : buildings) {
        const Node sign = building->GetNode().Find("Sign");
        ASSERT_TRUE(sign.IsActive());
        building->HandleBuildingClick();
        Advance(1s);
        const std::string name = sign.GetComponentInChildren<Text>().GetText();
        named.push_back(name);
        ASSERT_TRUE(IsShown("MasterpieceLeaderboardModal")) << name;
        EXPECT_EQ(TextOf("MasterpieceLeaderboardModal/Name"), name);
        EXPECT_FALSE(IsShown("MasterpieceLeaderboardModal/Contribute")) << name;
        Tap("MasterpieceLeaderboardModal/Close");
        Advance(1s);
    }
    std::ranges::sort(named);
    std::ranges::sort(expected);
    EXPECT_EQ(named, expected);

    // A place that no earlier build with rewards is left for stands without a sign, and a tap on it opens nothing.
    const auto& spare = buildings.front();
    spare->Initialize(static_cast<int>(Resolve<MasterpieceHistoryModel>().MasterpiecesWithRewards().size()));
    EXPECT_FALSE(spare->GetNode().Find("Sign").IsActive());
    spare->HandleBuildingClick();
    Advance(1s);
    EXPECT_FALSE(IsShown("MasterpieceLeaderboardModal"));
}

// A building's tap area covers the building as it is drawn at the map's zoom, and not more.
TEST_F(Masterpieces, TheMasterpieceTakesTapsOverItsOwnOutline) {
    Launch("mid");
    OpenMap();
    const Rect outline = Find("CurrentMasterpiece/Collider").ScreenRect();
    const Rect area = Find("MasterpieceUI").Parent().ScreenRect();
    EXPECT_NEAR(area.Width / outline.Width, 1, 0.02);
    EXPECT_NEAR(area.Height / outline.Height, 1, 0.02);
    EXPECT_NEAR(area.X, outline.X, 2);
    EXPECT_NEAR(area.Y, outline.Y, 2);
}

TEST_F(Masterpieces, AContributionCostsStockAndPowerAndEarnsPoints) {
    Launch("mid");
    OpenMap();
    const auto masterpiece = TownMasterpiece();
    const double mud = Resolve<AccountModel>().RequireResource("MUD").Amount.Value();
    const float power = Resolve<AccountModel>().Power.Value();
    // The chest's bar counts the points earned within the stage under way, out of what that stage needs.
    const auto need = [&](int index) { return masterpiece->RewardStages[index]->RequiredMasterpiecePoints; };
    EXPECT_EQ(TextOf("ChestUI/RewardProgress/Bar"), fmt::format("0 / {}", need(0)));
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    EXPECT_TRUE(IsShown("SpendResourcesModal/SpendDisabled"));

    Type("Input_MUD/AmountInput", "40");
    Advance(1s);
    SavePicture("masterpiece-contribute");
    EXPECT_EQ(TextOf("SpendResourcesModal/PointsText"), "+40");
    EXPECT_EQ(TextOf("SpendResourcesModal/XpText"), "+40 XP");
    EXPECT_TRUE(IsShown("SpendResourcesModal/Spend"));
    Type("Input_MUD/AmountInput", "0");
    Advance(1s);
    EXPECT_FALSE(IsShown("SpendResourcesModal/EarnedPoints")) << "nothing given earns nothing to show";
    EXPECT_FALSE(IsShown("SpendResourcesModal/EarnedXp")) << "nothing given earns nothing to show";
    Type("Input_MUD/AmountInput", "1");
    Advance(1s);
    EXPECT_TRUE(IsShown("SpendResourcesModal/EarnedPoints")) << "a single point is shown";
    EXPECT_EQ(TextOf("SpendResourcesModal/PointsText"), "+1");
    EXPECT_TRUE(IsShown("SpendResourcesModal/EarnedXp")) << "a single experience point is shown";
    EXPECT_EQ(TextOf("SpendResourcesModal/XpText"), "+1 XP");
    Type("Input_MUD/AmountInput", "40");
    Advance(1s);

    const int onOwnBelt = OnOwnBelt();
    Tap("SpendResourcesModal/Spend");
    Advance(1.9s);
    SavePicture("masterpiece-sending");
    // What was given travels along the player's own base's belt, one unit after another.
    EXPECT_GE(OnOwnBelt(), onOwnBelt + 10) << onOwnBelt;
    Advance(2.1s);
    EXPECT_FALSE(IsShown("SpendResourcesModal"));
    EXPECT_EQ(Resolve<AccountModel>().RequireResource("MUD").Amount.Value(), mud - 40);
    EXPECT_FLOAT_EQ(Resolve<AccountModel>().Power.Value(), power - 2);
    EXPECT_EQ(masterpiece->PlayerContribution->MasterpiecePoints.Value(), 40);
    EXPECT_EQ(Backend().Balance("MUD"), mud - 40);
    ASSERT_LT(need(0), 40);
    ASSERT_GT(need(1), 40);
    EXPECT_EQ(TextOf("ChestUI/RewardProgress/Bar"), fmt::format("{} / {}", 40 - need(0), need(1) - need(0)));
}

TEST_F(Masterpieces, TheBeltCarriesOneUnitForEachUnitGiven) {
    Launch("mid");
    OpenMap();
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    Type("Input_MUD/AmountInput", "3");
    Advance(1s);
    const int before = OnOwnBelt();
    Tap("SpendResourcesModal/Spend");
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Advance(0.05s);
        most = std::max(most, OnOwnBelt() - before);
    }
    EXPECT_EQ(most, 3) << "the last unit travels too, and no unit more";
}

// The belts of the other players' bases run from the first moment, full along their length, and carry only what the
// build still wants, every kind of it.
TEST_F(Masterpieces, TheOtherBasesBeltsCarryWhatTheBuildStillWants) {
    Launch("mid");
    OpenMap();
    const auto carried = [&](std::set<std::string>& kinds) {
        int fewest = std::numeric_limits<int>::max();
        for (const auto& base : App().Root().GetComponentsInChildren<WorldMapBaseView>()) {
            if (base->Position() == 0) {
                continue;
            }
            const auto icons = base->GetNode().GetComponentsInChildren<ConveyorBeltResourceView>();
            fewest = std::min(fewest, static_cast<int>(icons.size()));
            for (const auto& icon : icons) {
                kinds.insert(icon->GetNode().Find("Icon").Get("source").As<std::string>());
            }
        }
        return fewest;
    };
    const auto wanted = [&] {
        return std::ranges::count_if(TownMasterpiece()->Resources,
                                     [](const auto& each) { return !each->IsComplete(); });
    };
    ASSERT_GT(wanted(), 1);
    std::set<std::string> kinds;
    EXPECT_GT(carried(kinds), 0) << "a belt starts empty";
    EXPECT_EQ(std::ssize(kinds), wanted());

    // Long after the first icons have left, the belts still run, with both kinds.
    Advance(60s);
    kinds.clear();
    for (int second = 0; second < 10; ++second) {
        Advance(1s);
        EXPECT_GT(carried(kinds), 0) << second;
    }
    EXPECT_EQ(std::ssize(kinds), wanted());

    // A resource given in full leaves the belts.
    const std::string ceramicsIcon = "icons/ceramics";
    const int build = TownMasterpiece()->MasterpieceId.Value();
    Backend().As(Uid(), [&](const Sandbox::Context& player) {
        Sandbox::RequireMasterpiece(player, build).Gifts[Uid()]["CERAMICS"] += 320;
    });
    Advance(60s);
    const auto stillWanted = wanted();
    ASSERT_LT(stillWanted, std::ssize(kinds));
    kinds.clear();
    for (int second = 0; second < 10; ++second) {
        Advance(1s);
        EXPECT_GT(carried(kinds), 0) << second;
    }
    EXPECT_EQ(std::ssize(kinds), stillWanted);
    EXPECT_FALSE(kinds.contains(ceramicsIcon));
}

// A contribution sent before its forecast has come is reported with no points, as none are known yet; it is taken all
// the same.
TEST_F(Masterpieces, AContributionSentBeforeItsForecastReportsNoPointsYet) {
    Launch("mid");
    OpenMap();
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    Type("Input_MUD/AmountInput", "40");
    Tap("SpendResourcesModal/Spend");
    Advance(3s);
    const auto reported = Tracked("masterpiece_contributed");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].At("granted_mp").At("double").AsDouble(), 0);
    EXPECT_EQ(TownMasterpiece()->PlayerContribution->MasterpiecePoints.Value(), 40) << "the contribution is taken";
}

// A contribution's points fly from the build as pellets, one for each hundred points begun.
TEST_F(Masterpieces, AContributionsPointsFlyAsAPelletForEachHundredBegun) {
    Launch("mid");
    OpenMap();
    const Node canvas = Services().Resolve<Node>("modalCanvas");
    const auto pellets = [&] {
        return std::ranges::count_if(canvas.Children(), [](const Node& child) {
            const auto image = child.GetComponentInChildren<Image>();
            return image && image->GetSprite() == Sprite("effects/pellet");
        });
    };
    const int build = TownMasterpiece()->MasterpieceId.Value();
    for (const auto& [points, expected] : {std::pair{1.f, 1}, {100.f, 1}, {101.f, 2}, {200.f, 2}, {201.f, 3}}) {
        Resolve<SignalBus>().Fire(MasterpieceSpendResourceSignal{.MasterpieceId = build, .PointsEarned = points});
        std::ptrdiff_t most = 0;
        for (int tenth = 0; tenth < 40; ++tenth) {
            Advance(0.1s);
            most = std::max(most, pellets());
        }
        EXPECT_EQ(most, expected) << points << " points";
    }
}

// A build that wants a single resource more sends only that one along the belts, from the moment they start.
TEST_F(Masterpieces, TheBeltsOfABuildThatWantsOneResourceMoreCarryOnlyThatOne) {
    Launch("mid");
    // Every resource but the first still wanted is given in full, on the server and as the game last heard.
    std::string last;
    const int build = TownMasterpiece()->MasterpieceId.Value();
    for (const auto& resource : TownMasterpiece()->Resources) {
        if (!resource->IsComplete()) {
            if (last.empty()) {
                last = resource->Resource->Symbol.Value();
                continue;
            }
            Backend().As(Uid(), [&](const Sandbox::Context& player) {
                Sandbox::RequireMasterpiece(player, build).Gifts[Uid()][resource->Resource->Symbol.Value()] +=
                    resource->RemainingAmount();
            });
            resource->Resource->Amount.Set(resource->Target.Value());
        }
    }
    ASSERT_FALSE(last.empty());
    OpenMap();
    for (const auto& base : App().Root().GetComponentsInChildren<WorldMapBaseView>()) {
        if (base->Position() == 0) {
            continue;
        }
        const auto icons = base->GetNode().GetComponentsInChildren<ConveyorBeltResourceView>();
        EXPECT_FALSE(icons.empty()) << "a belt starts empty";
        for (const auto& icon : icons) {
            EXPECT_EQ(icon->GetNode().Find("Icon").Get("source").As<std::string>(), "icons/" + ToLower(last));
        }
    }
}

// Half a second after a contribution has been taken the build pulses, for two seconds; a second into that its points
// fly to the chest, which takes them in once they have landed (0.9 s on), for a second.
TEST_F(Masterpieces, TheChestSwallowsTheContributedPointsForASecond) {
    Launch("mid");
    OpenMap();
    ASSERT_TRUE(IsShown("ChestUI"));
    int step = 0;
    int taken = -1;
    const Lifetime watch;
    Resolve<SignalBus>().Subscribe<MasterpieceSpendResourceSignal>(
        watch, [&](const MasterpieceSpendResourceSignal&) { taken = step; });
    SendContribution("MUD", 3);
    std::vector<int> sending;
    std::vector<int> receiving;
    for (; step < 160; ++step) {
        Advance(0.05s);
        if (Find("CurrentMasterpiece").Get("sending").As<bool>()) {
            sending.push_back(step);
        }
        if (Find("ChestUI").Get("receiving").As<bool>()) {
            receiving.push_back(step);
        }
    }
    ASSERT_GE(taken, 0);
    ASSERT_FALSE(sending.empty());
    ASSERT_FALSE(receiving.empty());
    EXPECT_NEAR((sending.front() - taken) * 0.05, 0.5, 0.1);
    EXPECT_NEAR(static_cast<double>(sending.size()) * 0.05, 2.0, 0.1);
    EXPECT_NEAR((receiving.front() - taken) * 0.05, 2.4, 0.1);
    EXPECT_NEAR(static_cast<double>(receiving.size()) * 0.05, 1.0, 0.1);
}

TEST_F(Masterpieces, AContributionThatEmptiesTheBatteryShowsItsResultBeforeTheOfferOfPower) {
    EnterContributionWithPowerLeft(2);
    int step = 0;
    int taken = -1;
    const Lifetime watch;
    Resolve<SignalBus>().Subscribe<MasterpieceSpendResourceSignal>(
        watch, [&](const MasterpieceSpendResourceSignal&) { taken = step; });
    Tap("SpendResourcesModal/Spend");
    for (; step < 160 && !IsShown("BatteryFillModal"); ++step) {
        Advance(0.05s);
        if (step == 50) {
            SavePicture("masterpiece-emptied-battery");
        }
    }
    EXPECT_FLOAT_EQ(Resolve<AccountModel>().Power.Value(), 0);
    ASSERT_TRUE(IsShown("BatteryFillModal"));
    ASSERT_GE(taken, 0);
    // The map shows what was earned for three and a half seconds after the contribution is taken, then the offer.
    EXPECT_NEAR((step - taken) * 0.05, 3.5, 0.15) << "the offer came " << step - taken << " frames after";
    // The offer came by itself: a tap beside it that was on its way for the map leaves it to be seen.
    Advance(0.4s);
    ClickAt(Find("BatteryFillModal").ScreenRect().Min() + Vector2{4, 4});
    Advance(1s);
    EXPECT_TRUE(IsShown("BatteryFillModal")) << "the offer went before it could be seen";
}

// The battery's ad stands beside the spend button only while the power left is short of the contribution's cost.
TEST_F(Masterpieces, TheBatteryAdIsOfferedOnlyWhenThePowerFallsShort) {
    EnterContributionWithPowerLeft(10);
    const struct {
        float Left;
        bool Enough;
    } cases[] = {{10, true}, {2, true}, {1, false}};
    for (const auto& [left, enough] : cases) {
        SCOPED_TRACE(fmt::format("{} power left for a cost of 2", left));
        Backend().As(Uid(), [left](const Sandbox::Context& player) {
            Sandbox::SpendPower(player, Sandbox::CurrentBattery(player).Power - left);
        });
        Await(Resolve<AccountClient>().FetchAndUpdateAccount());
        Advance(1s);
        ASSERT_FLOAT_EQ(Resolve<AccountModel>().Power.Value(), left);
        EXPECT_EQ(IsShown("SpendResourcesModal/Spend"), enough);
        EXPECT_EQ(IsShown("SpendResourcesModal/FillBattery/AdEnabled"), !enough);
    }
}

TEST_F(Masterpieces, SpendFollowsEveryEditAtOnce) {
    Launch("mid");
    OpenMap();
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    EXPECT_FALSE(IsShown("SpendResourcesModal/Cost")) << "nothing typed costs no power";
    // The button out of use says what it lacks.
    const auto lacking = [&](const char* key) {
        Tap("SpendResourcesModal/SpendDisabled");
        Advance(0.5s);
        EXPECT_THAT(ShownTexts(), testing::Contains(Localization::GetLocalizedString(key))) << key;
        Tap("SpendResourcesModal/Forecast");
        Advance(0.5s);
    };
    lacking("masterpiece_contribute_fill_amount_tooltip");
    Type("Input_MUD/AmountInput", "10");
    Advance(1s);
    EXPECT_TRUE(IsShown("SpendResourcesModal/Spend"));
    // Power is written as it is: half a unit is no whole one.
    EXPECT_THAT(TextOf("SpendResourcesModal/PowerLine"),
                testing::AllOf(testing::StartsWith("60 "), testing::HasSubstr(">-0.5<")));
    EXPECT_EQ(TextOf("SpendResourcesModal/Cost"), "0.5");
    // The spend button's cost shows a single unit of power as it shows any other.
    Type("Input_MUD/AmountInput", "20");
    Advance(1s);
    EXPECT_TRUE(IsShown("SpendResourcesModal/Cost"));
    EXPECT_EQ(TextOf("SpendResourcesModal/Cost"), "1");
    EXPECT_THAT(TextOf("SpendResourcesModal/PowerLine"), testing::HasSubstr(">-1<"));
    // A field emptied again gives nothing.
    Type("Input_MUD/AmountInput", "");
    Advance(1s);
    EXPECT_TRUE(IsShown("SpendResourcesModal/SpendDisabled"));
    EXPECT_FALSE(IsShown("SpendResourcesModal/Cost"));

    // More than the player holds: the button goes at once, before any forecast.
    Type("Input_MUD/AmountInput", "100000");
    Step();
    EXPECT_TRUE(IsShown("SpendResourcesModal/SpendDisabled"));
    Advance(1s);
    EXPECT_TRUE(IsShown("SpendResourcesModal/SpendDisabled"));
    lacking("masterpiece_contribute_no_power_tooltip");
    // 500 MUD would take 25 of the 60 power, but the player holds 400.
    Type("Input_MUD/AmountInput", "500");
    Advance(1s);
    lacking("masterpiece_contribute_no_resources_tooltip");

    // The power left after 10 MUD, 60 - 0.5, pays for 119 CERAMICS at 0.5 each.
    Type("Input_MUD/AmountInput", "10");
    Advance(1s);
    Tap("Input_CERAMICS/Max");
    Advance(1s);
    EXPECT_EQ(Find("Input_CERAMICS/AmountInput").Get("text").As<std::string>(), "119");
    EXPECT_EQ(TextOf("SpendResourcesModal/PointsText"), "+1,914");
}

// The max button fills in the least of what the player holds, what the build still wants and what the power left
// pays for, and is out of use when it would add nothing. "mid" holds 400 of each and 60 power; the build wants 4,800
// MUD at 0.05 power a unit and 320 CERAMICS at 0.5.
TEST_F(Masterpieces, TheMaxButtonFillsInTheMostThatCanBeGiven) {
    Launch("mid");
    OpenMap();
    const auto ceramics = TownMasterpiece()->Resources.Find(
        [](const auto& each) { return each->Resource->Symbol.Value() == "CERAMICS"; });
    ASSERT_TRUE(ceramics);
    ASSERT_EQ(ceramics->RemainingAmount(), 320);
    ASSERT_EQ(Resolve<AccountModel>().Power.Value(), 60);
    const struct {
        const char* Symbol;
        float PerUnit;
        const char* Typed;
        bool Usable;
        const char* Max;
    } cases[] = {
        {"CERAMICS", 0.5f, "", true, "120"},
        // 119 units leave half a unit of power, which pays for one more; 120 leave none.
        {"CERAMICS", 0.5f, "119", true, "120"},
        {"CERAMICS", 0.5f, "120", false, ""},
        {"MUD", 0.05f, "", true, "400"},
        {"MUD", 0.05f, "399", true, "400"},
        {"MUD", 0.05f, "400", false, ""},
        // Without a power cost only the stock and the build's want count, from the first keystroke on, before the
        // server's forecast (which here still asks power) comes.
        {"CERAMICS", 0, "", true, "320"},
        {"CERAMICS", 0, "319", true, ""},
        {"CERAMICS", 0, "320", false, ""},
        {"MUD", 0, "400", false, ""},
    };
    for (const auto& [symbol, perUnit, typed, usable, max] : cases) {
        SCOPED_TRACE(fmt::format("\"{}\" {} at {} power a unit", typed, symbol, perUnit));
        const auto progress = TownMasterpiece()->Resources.Find(
            [&](const auto& each) { return each->Resource->Symbol.Value() == symbol; });
        progress->ConsumedPowerPerUnit = perUnit;
        Tap("MasterpieceUI/Contribute");
        Advance(1s);
        const std::string row = fmt::format("Input_{}", symbol);
        Type(row + "/AmountInput", typed);
        if (perUnit == 0) {
            Step();
            EXPECT_EQ(Find(row + "/Max").IsInteractable(), usable) << "before the forecast";
        }
        Advance(1s);
        if (perUnit > 0 || *typed == 0) {
            EXPECT_EQ(Find(row + "/Max").IsInteractable(), usable);
        }
        if (*max != 0) {
            Tap(row + "/Max");
            Step();
            EXPECT_EQ(Find(row + "/AmountInput").Get("text").As<std::string>(), max);
        }
        Tap("SpendResourcesModal/Close");
        Advance(1s);
    }

    // A resource that the player never held shows none owned and gives nothing to fill in.
    ceramics->ConsumedPowerPerUnit = 0.5f;
    Resolve<AccountModel>().Resources.RemoveIf(
        [](const auto& resource) { return resource->Symbol.Value() == "CERAMICS"; });
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    EXPECT_EQ(TextOf("Input_CERAMICS/Owned"), "0");
    EXPECT_FALSE(Find("Input_CERAMICS/Max").IsInteractable());
}

TEST_F(Masterpieces, AResourceGivenInFullTakesNoMore) {
    Launch("mid");
    OpenMap();
    Tap("MasterpieceUI/Contribute");
    Advance(1s);
    for (const auto& progress : TownMasterpiece()->Resources) {
        if (progress->Resource->Symbol.Value() == "CERAMICS") {
            progress->Resource->Amount.Set(progress->Target.Value());
        }
    }
    Type("Input_MUD/AmountInput", "10");
    Advance(1s);
    SavePicture("masterpiece-resource-complete");
    EXPECT_TRUE(IsShown("Input_CERAMICS/Complete"));
    EXPECT_FALSE(IsShown("Input_CERAMICS/AmountInput"));
    // Its bar turns gold; a resource still wanted keeps the bar's own colour.
    EXPECT_EQ(Find("Input_CERAMICS/Progress").Get("tone").As<Color>().ToHexRgba(), "FFC518FF");
    EXPECT_NE(Find("Input_MUD/Progress").Get("tone").As<Color>().ToHexRgba(), "FFC518FF");
    // Its max button stays in the row, out of use.
    EXPECT_TRUE(IsShown("Input_CERAMICS/Max"));
    EXPECT_FALSE(Find("Input_CERAMICS/Max").IsInteractable());
    EXPECT_TRUE(Find("Input_MUD/Max").IsInteractable());
}

TEST_F(Masterpieces, ShortOfPowerTheAdRefillsTheBatteryAndEnablesSpend) {
    EnterContributionWithPowerLeft(1);
    SavePicture("masterpiece-no-power");
    ASSERT_TRUE(IsShown("SpendResourcesModal/SpendDisabled"));
    Tap("SpendResourcesModal/SpendDisabled");
    Advance(0.5s);
    EXPECT_THAT(ShownTexts(),
                testing::Contains(Localization::GetLocalizedString("masterpiece_contribute_no_power_tooltip")));

    Tap("SpendResourcesModal/FillBattery/AdEnabled");
    Advance(1s);
    Sync();
    Advance(1s);
    EXPECT_GT(Resolve<AccountModel>().Power.Value(), 2);
    EXPECT_TRUE(IsShown("SpendResourcesModal/Spend"));
}

TEST_F(Masterpieces, TheLeaderboardHidesForAContributionAndComesBackWithout) {
    Launch("mid");
    OpenMap();
    Contribute("MUD", 40);
    TapBuilding("CurrentMasterpiece/Collider");
    SavePicture("masterpiece-leaderboard");
    ASSERT_TRUE(IsShown("MasterpieceLeaderboardModal"));
    EXPECT_EQ(TextOf("MasterpieceLeaderboardModal/Name"), TownMasterpiece()->Name.Value());
    const int position = TownMasterpiece()->PlayerContribution->Position.Value();
    EXPECT_GT(position, 0);
    // The player's own row, and only theirs, is outlined.
    int rows = 0;
    int outlined = 0;
    for (const auto& row :
         Find("MasterpieceLeaderboardModal/Leaderboard").GetComponentsInChildren<MasterpieceLeaderboardRowView>()) {
        ++rows;
        if (row->GetNode().Find("Own").IsActive()) {
            ++outlined;
            EXPECT_EQ(Text(row->GetNode().Find("Rank")).GetText(), std::to_string(position));
        }
    }
    EXPECT_GT(rows, 1);
    EXPECT_EQ(outlined, 1);
    EXPECT_FALSE(IsShown("MasterpieceLeaderboardModal/ResourceProgressRow")) << "the ranking has the modal to itself";
    EXPECT_TRUE(IsShown("MasterpieceLeaderboardModal/SpentItems"));
    // The player's own row stands below the ranking only while their rank lies past its end.
    auto& rank = TownMasterpiece()->PlayerContribution->Position;
    const int listed = TownMasterpiece()->SoloLeaderboard.Count();
    ASSERT_LE(position, listed);
    for (const auto& [at, below] : {std::pair{position, false}, {listed, false}, {listed + 1, true}, {0, false}}) {
        rank.Set(at);
        Step();
        EXPECT_EQ(IsShown("MasterpieceLeaderboardModal/OwnRow"), below) << "rank " << at << " of " << listed;
        if (below) {
            EXPECT_EQ(TextOf("MasterpieceLeaderboardModal/OwnRow/Rank"), std::to_string(at));
        }
    }
    // On a build that nobody is ranked in yet, a first place lies past the end of the ranking; the entries that a
    // poll brings after the rank take the player's row into the ranking.
    auto& board = TownMasterpiece()->SoloLeaderboard;
    const auto entries = board.Items();
    board.Clear();
    rank.Set(1);
    Step();
    EXPECT_TRUE(IsShown("MasterpieceLeaderboardModal/OwnRow")) << "first of none";
    for (const auto& entry : entries) {
        board.Add(entry);
    }
    Step();
    EXPECT_FALSE(IsShown("MasterpieceLeaderboardModal/OwnRow")) << "first of " << entries.size();
    rank.Set(position);

    // The build's share shows as the map rounds it, and a finished build shows its mark in its place.
    auto& collected = TownMasterpiece()->CollectedPoints;
    const float was = collected.Value();
    const float required = TownMasterpiece()->RequiredPoints.Value();
    for (const auto& [share, label] : {std::pair{0.4567f, "45.7%"}, {0.5f, "50%"}}) {
        collected.Set(required * share);
        Step();
        EXPECT_EQ(TextOf("MasterpieceLeaderboardModal/Progress"), label);
        EXPECT_FALSE(IsShown("MasterpieceLeaderboardModal/Completed"));
    }
    collected.Set(required);
    Step();
    EXPECT_FALSE(IsShown("MasterpieceLeaderboardModal/Progress"));
    EXPECT_TRUE(IsShown("MasterpieceLeaderboardModal/Completed"));
    collected.Set(was);
    Step();

    Tap("MasterpieceLeaderboardModal/Contribute");
    Advance(1s);
    EXPECT_FALSE(IsShown("MasterpieceLeaderboardModal"));
    Tap("SpendResourcesModal/Close");
    Advance(1s);
    EXPECT_TRUE(IsShown("MasterpieceLeaderboardModal"));
}

// A squad's row ranks it, names it and counts its points, and outlines the squad that the player is in.
TEST_F(Masterpieces, ASquadsRowShowsItsStandingAndMarksThePlayersOwn) {
    Launch("mid");
    const auto member = [](const std::string& uid) {
        auto profile = std::make_shared<LiteProfileModel>();
        profile->UID.Set(uid);
        return profile;
    };
    const struct {
        std::shared_ptr<SquadModel> Squad;
        const char* Name;
        bool Own;
    } cases[] = {
        {std::make_shared<SquadModel>(SquadModel{"s1", "Mud Larks", {member("someone"), nullptr, member(Uid())}}),
         "Mud Larks", true},
        {std::make_shared<SquadModel>(SquadModel{"s2", "<b>Clay</b>", {member("someone"), member("")}}), "<b>Clay</b>",
         false},
        {std::make_shared<SquadModel>(SquadModel{"s3", "Empty", {}}), "Empty", false},
        {nullptr, "", false},
    };
    int rank = 0;
    for (const auto& [squad, name, own] : cases) {
        SCOPED_TRACE(name);
        auto entry = std::make_shared<SquadLeaderboardEntryModel>();
        entry->Position.Set(++rank);
        entry->MasterpiecePoints.Set(1250);
        entry->Squad = squad;
        const auto row = Resolve<MasterpieceFactory>().CreateSquadLeaderboardRow(entry, Find("ModalCanvas"));
        Step();
        const Node node = row->GetNode();
        EXPECT_EQ(Text(node.Find("Rank")).GetText(), std::to_string(rank));
        EXPECT_EQ(Text(node.Find("Name")).GetText(), name);
        EXPECT_EQ(Text(node.Find("Points")).GetText(), "1,250 MP");
        EXPECT_EQ(node.Find("Own").IsActive(), own);
        entry->Position.Set(40);
        entry->MasterpiecePoints.Set(7);
        EXPECT_EQ(Text(node.Find("Rank")).GetText(), "40");
        EXPECT_EQ(Text(node.Find("Points")).GetText(), "7 MP");
        node.Destroy();
    }
}

// The first three places wear their medal and a glow in place of their number; the others show the number.
TEST_F(Masterpieces, ALeaderboardRowWearsTheMedalOfItsPlace) {
    Launch("mid");
    const auto entry = std::make_shared<MasterpieceLeaderboardModel>();
    const Node row = Resolve<MasterpieceFactory>().CreateLeaderboardRow(entry, Find("ModalCanvas")).GetNode();
    const std::pair<int, std::string> cases[] = {{1, "GoldMedal"},   {4, ""},  {2, "SilverMedal"},
                                                 {3, "BronzeMedal"}, {12, ""}, {1, "GoldMedal"}};
    for (const auto& [rank, medal] : cases) {
        SCOPED_TRACE(fmt::format("rank {}", rank));
        entry->Position.Set(rank);
        Step();
        for (const char* each : {"GoldMedal", "SilverMedal", "BronzeMedal"}) {
            EXPECT_EQ(row.Find(each).IsActive(), each == medal) << each;
        }
        EXPECT_EQ(row.Find("Glow").IsActive(), !medal.empty());
        EXPECT_EQ(row.Find("Rank").IsActive(), medal.empty());
        EXPECT_EQ(Text(row.Find("Rank")).GetText(), std::to_string(rank));
    }
}

// The ranking scrolls to the player's row when it opens; a touch anywhere on it stops that, as a drag does.
TEST_F(Masterpieces, ATouchOnTheRankingStopsItsScroll) {
    Launch("mid");
    OpenMap();
    Contribute("MUD", 40);
    const auto masterpiece = TownMasterpiece();
    auto& rows = masterpiece->SoloLeaderboard;
    ASSERT_FALSE(rows.IsEmpty());
    while (rows.Count() < 15) {
        auto row = std::make_shared<MasterpieceLeaderboardModel>();
        row->UpdateFrom(*rows.Items().front());
        row->Position.Set(rows.Count() + 1);
        rows.Add(row);
    }
    masterpiece->PlayerContribution->Position.Set(15);
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched" : "left alone");
        CreateMasterpieceLeaderboardModal(Resolve<ModalFactory>(), masterpiece, true);
        const ScrollView scroll(WaitFor("MasterpieceLeaderboardModal/Leaderboard"));
        const Vector2 start = scroll.NormalizedPosition();
        if (touched) {
            TapAt(Find("MasterpieceLeaderboardModal/Name").ScreenRect().Center());
        } else {
            // Left alone, it waits a moment, then eases on all the way to the player's row, and stops there.
            std::vector<float> path;
            for (int step = 0; step < 60; ++step) {
                Step();
                path.push_back(scroll.NormalizedPosition().Y);
            }
            const auto shown = Find("MasterpieceLeaderboardModal/Leaderboard")
                                   .GetComponentsInChildren<MasterpieceLeaderboardRowView>();
            ASSERT_GE(shown.size(), 15u);
            const float end = ScrollRectExtension::CalculateFocusedScrollPosition(scroll, shown[14]->GetNode()).Y;
            ASSERT_NE(end, start.Y);
            EXPECT_GE(std::ranges::count(path, start.Y), 5) << "the scroll waits before it starts";
            const auto between = [&](float y) { return std::min(start.Y, end) < y && y < std::max(start.Y, end); };
            EXPECT_GE(std::ranges::count_if(path, between), 10) << "it eases rather than jumps";
            EXPECT_TRUE(std::ranges::is_sorted(path) || std::ranges::is_sorted(path, std::ranges::greater()));
            EXPECT_FLOAT_EQ(path.back(), end);
            scroll.SetNormalizedPosition(start);
            Step();
            Step();
            EXPECT_EQ(scroll.NormalizedPosition(), start) << "the list is the player's to scroll again";
        }
        Advance(2s);
        if (touched) {
            EXPECT_EQ(scroll.NormalizedPosition(), start);
        }
        Find("MasterpieceLeaderboardModal").Destroy();
        Advance(1s);
    }

    // A player on the ranking's last row is scrolled to as well.
    masterpiece->PlayerContribution->Position.Set(rows.Count());
    CreateMasterpieceLeaderboardModal(Resolve<ModalFactory>(), masterpiece, true);
    const ScrollView scroll(WaitFor("MasterpieceLeaderboardModal/Leaderboard"));
    const Vector2 start = scroll.NormalizedPosition();
    Advance(2s);
    EXPECT_NE(scroll.NormalizedPosition(), start) << "the last of " << rows.Count();
}

// The rewards scroll to the last stage reached when they open; a touch anywhere on them stops that.
TEST_F(Masterpieces, ATouchOnTheRewardsStopsTheirScroll) {
    Launch("mid");
    OpenMap();
    const auto masterpiece = TownMasterpiece();
    auto& stages = masterpiece->RewardStages;
    ASSERT_FALSE(stages.IsEmpty());
    while (stages.Count() < 12) {
        auto stage = std::make_shared<MasterpieceRewardStageModel>(*stages.Items().back());
        stage->RequiredMasterpiecePoints += 10;
        stages.Add(stage);
    }
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched" : "left alone");
        // Every stage is reached, so the scroll runs to the end of the list.
        masterpiece->PlayerContribution->MasterpiecePoints.Set(
            static_cast<float>(stages.Items().back()->RequiredMasterpiecePoints));
        CreateMasterpieceRewardModal(Resolve<ModalFactory>(), masterpiece, {});
        const ScrollView scroll(WaitFor("MasterpieceRewardModal/Stages"));
        const Vector2 start = scroll.NormalizedPosition();
        if (touched) {
            TapAt(Find("MasterpieceRewardModal/Info").ScreenRect().Center());
        }
        Advance(2s);
        EXPECT_EQ(scroll.NormalizedPosition() == start, touched);
        Tap("MasterpieceRewardModal/Close");
        Advance(1s);
    }
}

// A trophy's prompt to link a wallet opens over the rewards, which step aside until it closes.
TEST_F(Masterpieces, TheRewardsStepAsideWhileTheTrophyPromptIsOpen) {
    Launch("mid");
    OpenMap();
    CreateMasterpieceRewardModal(Resolve<ModalFactory>(), TownMasterpiece(), {});
    WaitFor("MasterpieceRewardModal");
    CreateTrophyConnectModal(Resolve<ModalFactory>(), [](bool) {});
    WaitFor("TrophyConnectModal");
    EXPECT_FALSE(IsShown("MasterpieceRewardModal"));
    // The link modal that the prompt opens hides the prompt without closing it: the rewards keep waiting.
    Tap("TrophyConnectModal/Connect");
    WaitFor("ConnectModal");
    Advance(Seconds(0.5));
    EXPECT_FALSE(IsShown("MasterpieceRewardModal")) << "the rewards came back over the link modal";
    Tap("ConnectModal/Close");
    WaitFor("TrophyConnectModal");
    Advance(Seconds(0.5));
    EXPECT_FALSE(IsShown("MasterpieceRewardModal")) << "the rewards stood beside the prompt";
    Tap("TrophyConnectModal/Later");
    Advance(1s);
    EXPECT_FALSE(IsShown("TrophyConnectModal"));
    EXPECT_TRUE(IsShown("MasterpieceRewardModal"));
}

// The chest's bar counts the points within the stage under way, out of that stage's step: before the first stage the
// first's own threshold, at the last the step that led to it, and for a build's only stage its threshold.
TEST_F(Masterpieces, TheChestsBarCountsThePointsOfTheStageUnderWay) {
    Launch("mid");
    OpenMap();
    const auto masterpiece = TownMasterpiece();
    const struct {
        std::vector<int> Stages;
        float Points;
        const char* Progress;
        float Bar;
        const char* Next;
    } cases[] = {
        {{100}, 50, "50 / 100", 0.5f, "1"}, {{100}, 130, "30 / 100", 0.3f, "1"}, {{10, 11}, 9, "9 / 10", 0.9f, "1"},
        {{10, 11}, 10, "0 / 1", 0, "2"},    {{10, 11}, 12, "1 / 1", 1, "2"},     {{0}, 0, "0 / 0", 1, "1"},
    };
    for (const auto& [thresholds, points, progress, fill, next] : cases) {
        SCOPED_TRACE(fmt::format("{} points, {} stages up to {}", points, thresholds.size(), thresholds.back()));
        masterpiece->RewardStages.Clear();
        for (const int threshold : thresholds) {
            masterpiece->RewardStages.Add(
                std::make_shared<MasterpieceRewardStageModel>(MasterpieceRewardStageModel{threshold}));
        }
        masterpiece->PlayerContribution->MasterpiecePoints.Set(points);
        Find("ChestUI/RewardProgress").Require<MasterpieceRewardProgressView>()->Initialize(masterpiece);
        Step();
        EXPECT_EQ(TextOf("ChestUI/RewardProgress/Bar"), progress);
        EXPECT_FLOAT_EQ(Slider(Find("ChestUI/RewardProgress/Bar")).GetValue(), fill);
        EXPECT_EQ(TextOf("ChestUI/RewardProgress/Stage"), next);
    }
}

/// The town's build with its reward stages at 10, 15, 20, 25 and 30 points, in reach of a contribution or two.
class MasterpieceStages : public Masterpieces {
protected:
    MasterpieceStages() {
        std::filesystem::copy(AssetPath("config"), _folder, std::filesystem::copy_options::recursive);
        auto text = Files::Read(_folder + "/masterpieces.json");
        for (const auto& [from, to] : {std::pair{3000, 30}, {1200, 25}, {400, 20}, {100, 15}}) {
            const std::string was = fmt::format(R"("requiredMasterpiecePoints": {},)", from);
            EXPECT_NE(text.find(was), std::string::npos) << was;
            text.replace(text.find(was), was.size(), fmt::format(R"("requiredMasterpiecePoints": {},)", to));
        }
        Files::Write(_folder + "/masterpieces.json", text);
        ContentDirectory = _folder;
    }

    ~MasterpieceStages() override { std::filesystem::remove_all(_folder); }

    /// Opens the map of "mid", whose chest's bar starts empty.
    Slider OpenTheChest() {
        Launch("mid");
        OpenMap();
        const auto masterpiece = TownMasterpiece();
        EXPECT_EQ(masterpiece->RewardStages[masterpiece->RewardStages.Count() - 1]->RequiredMasterpiecePoints, 30);
        const Slider bar(Find("ChestUI/RewardProgress/Bar"));
        EXPECT_EQ(bar.GetValue(), 0);
        return bar;
    }

private:
    std::string _folder = testing::TempDir() + "halvora-stages-" + Uuid::V4();
};

// A contribution that lifts the player to the last reward stage fills the chest's bar: there is no stage after it.
TEST_F(MasterpieceStages, TheChestsBarFillsAtTheLastRewardStage) {
    const Slider bar = OpenTheChest();
    Contribute("MUD", 40);
    Advance(3s);
    const auto masterpiece = TownMasterpiece();
    EXPECT_EQ(masterpiece->GetCurrentStageRewardModelIndex(), masterpiece->RewardStages.Count() - 1);
    EXPECT_EQ(bar.GetValue(), 1) << "the last stage reached";
    EXPECT_EQ(TextOf("ChestUI/RewardProgress/Bar"), "5 / 5");

    // Opened again, the chest counts the points past the last stage against the step that led to it.
    Resolve<PageModel>().GoHome();
    Advance(2s);
    OpenMap();
    const Slider again(Find("ChestUI/RewardProgress/Bar"));
    EXPECT_EQ(again.GetValue(), 1);
    EXPECT_EQ(TextOf("ChestUI/RewardProgress/Bar"), "5 / 5");
    EXPECT_EQ(TextOf("ChestUI/RewardProgress/Stage"), "5");
}

// Passing a stage, the bar runs up to full before it starts again on the way to the next.
// Full, the chest chimes and shows the number of the stage just reached for three seconds, then that of the next.
TEST_F(MasterpieceStages, TheChestsBarRunsFullAsAStageIsPassed) {
    const Slider bar = OpenTheChest();
    struct Run {
        float Most = 0;
        bool Chimed = false;
        int Full = -1;
        /// Each stage number that showed, and the step at which it came.
        std::vector<std::pair<std::string, int>> Numbers;
    };
    const auto follow = [&] {
        Run run;
        for (int step = 0; step < 200; ++step) {
            Advance(0.05s);
            run.Most = std::max(run.Most, bar.GetValue());
            if (run.Full < 0 && bar.GetValue() == 1) {
                run.Full = step;
            }
            const auto playing = Resolve<Mixer>().Playing();
            run.Chimed = run.Chimed || std::ranges::find(playing, "milestone") != playing.end();
            const std::string number = TextOf("ChestUI/RewardProgress/Stage");
            if (run.Numbers.empty() || run.Numbers.back().first != number) {
                run.Numbers.emplace_back(number, step);
            }
        }
        return run;
    };
    SendContribution("MUD", 12);
    auto run = follow();
    EXPECT_EQ(TownMasterpiece()->GetCurrentStageRewardModelIndex(), 0);
    EXPECT_FLOAT_EQ(run.Most, 1) << "full on the way";
    EXPECT_FLOAT_EQ(bar.GetValue(), 0.4f) << "2 of the 5 points to the second stage";
    EXPECT_TRUE(run.Chimed);
    ASSERT_EQ(run.Numbers.size(), 2u);
    EXPECT_EQ(run.Numbers[0].first, "1");
    EXPECT_EQ(run.Numbers[1].first, "2");
    EXPECT_NEAR(run.Numbers[1].second - run.Full, 60, 2) << "steps of 0.05 s from full to the next stage's number";

    // Within a stage it only moves on.
    SendContribution("MUD", 1);
    run = follow();
    EXPECT_FLOAT_EQ(run.Most, 0.6f);
    EXPECT_FLOAT_EQ(bar.GetValue(), 0.6f);
    EXPECT_FALSE(run.Chimed);
    EXPECT_EQ(run.Numbers.size(), 1u);
}

// The rewards list every stage from the first, light those the player's points reach, mark the last of them, and
// count the way to the next; the rank tiers light up from the player's rank down.
TEST_F(MasterpieceStages, TheRewardsShowEachStageAndTheWayToTheNext) {
    OpenTheChest();
    const auto masterpiece = TownMasterpiece();
    const int count = masterpiece->RewardStages.Count();
    ASSERT_EQ(count, 5);
    const struct {
        float Points;
        int Reached;
        const char* Progress;
        const char* Next;
    } cases[] = {
        {0, 0, "0 / 10", "1"}, {9, 0, "9 / 10", "1"}, {10, 1, "0 / 5", "2"},
        {17, 2, "2 / 5", "3"}, {29, 4, "4 / 5", "5"}, {30, 5, "", ""},
    };
    for (const auto& [points, reached, progress, next] : cases) {
        SCOPED_TRACE(fmt::format("{} points", points));
        masterpiece->PlayerContribution->MasterpiecePoints.Set(points);
        CreateMasterpieceRewardModal(Resolve<ModalFactory>(), masterpiece, {});
        WaitFor("MasterpieceRewardModal/Stages");
        for (int stage = 1; stage <= count; ++stage) {
            const std::string row = fmt::format("MasterpieceRewardModal/Stage_{}", stage);
            ASSERT_TRUE(IsShown(row)) << stage;
            EXPECT_THAT(ShownTexts(Find(row)), testing::Contains(std::to_string(stage)));
            EXPECT_EQ(IsShown(row + "/Reached"), stage <= reached) << stage;
            EXPECT_EQ(IsShown(row + "/Darkened"), stage > reached) << stage;
            EXPECT_EQ(IsShown(row + "/LastReached"), stage == reached) << stage;
        }
        EXPECT_FALSE(IsShown(fmt::format("MasterpieceRewardModal/Stage_{}", count + 1)));
        EXPECT_EQ(IsShown("MasterpieceRewardModal/NoStageReached"), reached == 0);
        EXPECT_EQ(IsShown("MasterpieceRewardModal/MaxReached"), reached == count);
        EXPECT_EQ(IsShown("MasterpieceRewardModal/StageProgress"), reached < count);
        if (reached < count) {
            EXPECT_EQ(TextOf("MasterpieceRewardModal/StageBar"), progress);
            EXPECT_EQ(TextOf("MasterpieceRewardModal/NextStage"), next);
        }
        EXPECT_FALSE(IsShown("MasterpieceRewardModal/Claim")) << "the build is still under way";
        EXPECT_TRUE(IsShown("MasterpieceRewardModal/ClaimDisabled"));
        Tap("MasterpieceRewardModal/Close");
        Advance(1s);
    }

    const auto& tiers = masterpiece->LeaderboardRewards;
    ASSERT_GE(tiers.Count(), 2);
    CreateMasterpieceRewardModal(Resolve<ModalFactory>(), masterpiece, {});
    WaitFor("MasterpieceRewardModal");
    EXPECT_TRUE(IsShown("MasterpieceRewardModal/TiersTab/Selected"));
    EXPECT_FALSE(IsShown("MasterpieceRewardModal/RanksTab/Selected"));
    Tap("MasterpieceRewardModal/RanksTab");
    Advance(1s);
    EXPECT_FALSE(IsShown("MasterpieceRewardModal/TiersTab/Selected"));
    EXPECT_TRUE(IsShown("MasterpieceRewardModal/RanksTab/Selected"));
    for (const int position : {0, 1, 2, 3, 4, 10, 11}) {
        SCOPED_TRACE(fmt::format("rank {}", position));
        masterpiece->PlayerContribution->Position.Set(position);
        Step();
        EXPECT_EQ(TextOf("MasterpieceRewardModal/CurrentRank"),
                  position >= 1 ? fmt::format("Your rank: {}", position)
                                : fmt::format("Contribute to {} to get a rank.", masterpiece->Name.Value()));
        EXPECT_EQ(IsShown("MasterpieceRewardModal/RankedInfo"), position >= 1);
        for (const auto& tier : tiers) {
            const int top = tier->Top.Value();
            const int first = tier->Previous.Value() ? tier->Previous.Value()->Top.Value() + 1 : top;
            const std::string row =
                fmt::format("MasterpieceRewardModal/Tier_{}",
                            first == top ? fmt::format("{}", top) : fmt::format("{}-{}", first, top));
            ASSERT_TRUE(IsShown(row));
            EXPECT_EQ(IsShown(row + "/Earned"), position >= 1 && position <= top) << row;
        }
    }
}

TEST_F(Masterpieces, EveryKindOfRewardLightsUpWhenItsTierIsReached) {
    Launch("mid");
    ItemDTO token;
    token.Symbol = "DRISK";
    const std::vector<std::shared_ptr<IItemModel>> rewards{
        std::make_shared<ResourceModel>("MUD", 5), std::make_shared<AvatarModel>("builtin://avatars/default", false),
        std::make_shared<AchievementBadgeModel>(), std::make_shared<OnChainTokenModel>(token)};
    for (const auto& reward : rewards) {
        const Node item = Resolve<ItemFactory>().CreateItemRenderer(reward, Find("ModalCanvas"));
        const auto highlightable = item.GetComponent<IHighlightable>();
        ASSERT_TRUE(highlightable) << item.Name();
        EXPECT_FALSE(item.FindDescendant("Highlight").IsActive()) << item.Name();
        highlightable->SetHighlight(true);
        EXPECT_TRUE(item.FindDescendant("Highlight").IsActive()) << item.Name();
        item.Destroy();
    }
}

// The running build's chest shows what its stages give before the player has earned any of it.
TEST_F(Masterpieces, TheRunningBuildsChestOpensItsRewardsBeforeAnyIsEarned) {
    Launch("mid");
    OpenMap();
    ASSERT_EQ(TownMasterpiece()->PlayerContribution->MasterpiecePoints.Value(), 0);
    Tap("ChestUI");
    Advance(1s);
    EXPECT_TRUE(IsShown("MasterpieceRewardModal"));
}

// A chest looks claimable once its build is finished with a stage reached, and claimed once claimed; otherwise the
// running build's chest stands neutral, and an earlier build's that earned nothing shows nothing. Claimed and neutral
// chests cast a shadow.
TEST_F(Masterpieces, AChestLooksAsItsRewardsStand) {
    Launch("mid");
    OpenMap();
    const auto masterpiece = TownMasterpiece();
    auto& claimedIds = Resolve<AccountModel>().ClaimedMasterpieceIds;
    const int id = masterpiece->MasterpieceId.Value();
    // The earlier build's chest is shown the running build, so that both read the same state.
    const Node current = Find("Chest");
    const Node previous = Find("PreviousChest");
    previous.Require<WorldMapMasterpieceRewardBuildingView>()->Initialize(masterpiece);
    const float required = masterpiece->RequiredPoints.Value();
    const float firstStage = static_cast<float>(masterpiece->RewardStages[0]->RequiredMasterpiecePoints);
    const auto looks = [](const Node& chest) {
        std::vector<std::string> shown;
        for (const char* look : {"Neutral", "Claimable", "Claimed", "Shadow"}) {
            if (chest.Find(look).IsActive()) {
                shown.emplace_back(look);
            }
        }
        return Join(shown, " ");
    };
    const struct {
        bool Finished;
        bool Reached;
        bool Claimed;
        const char* Current;
        const char* Previous;
    } cases[] = {
        {false, false, false, "Neutral Shadow", ""},
        {false, true, false, "Neutral Shadow", ""},
        {true, false, false, "Neutral Shadow", ""},
        {true, true, false, "Claimable", "Claimable"},
        {true, true, true, "Claimed Shadow", "Claimed Shadow"},
        {false, true, true, "Shadow", "Shadow"},
    };
    for (const auto& [finished, reached, claimed, onCurrent, onPrevious] : cases) {
        SCOPED_TRACE(fmt::format("finished {}, a stage reached {}, claimed {}", finished, reached, claimed));
        masterpiece->PlayerContribution->MasterpiecePoints.Set(reached ? firstStage : firstStage - 1);
        claimedIds.Remove(id);
        if (claimed) {
            claimedIds.Add(id);
        }
        masterpiece->CollectedPoints.Set(-1);
        masterpiece->CollectedPoints.Set(finished ? required : required - 1);
        Step();
        EXPECT_EQ(looks(current), onCurrent);
        EXPECT_EQ(looks(previous), onPrevious);
    }
}

TEST_F(Masterpieces, AFinishedBuildsRewardsAreClaimedOnceAndStayClaimed) {
    Launch("mid");
    OpenMap();
    const auto first = TownMasterpiece();
    const int id = first->MasterpieceId.Value();
    EXPECT_TRUE(IsShown("Chest/Neutral")) << "the running build's chest, neither earned nor claimed";
    EXPECT_FALSE(IsShown("Chest/Claimable"));
    Contribute("MUD", 40);
    Resolve<PageModel>().GoHome();
    Advance(5h);
    ASSERT_NE(TownMasterpiece()->MasterpieceId.Value(), id);
    EXPECT_NE(TownMasterpiece()->Name.Value(), first->Name.Value());

    OpenMap();
    SavePicture("masterpiece-map-finished");
    Tap("PreviousChestUI");
    Advance(1s);
    SavePicture("masterpiece-rewards");
    Tap("MasterpieceRewardModal/RanksTab");
    Advance(1s);
    SavePicture("masterpiece-ranks");
    EXPECT_TRUE(IsShown("MasterpieceRewardModal/Tier_2-3"));
    // The first tier wears the gold medal, the one that ends at third place the bronze, and the wider ones a trophy.
    for (const auto& [tier, badge] :
         {std::pair{"Tier_1", "GoldMedal"}, {"Tier_2-3", "BronzeMedal"}, {"Tier_4-10", "PlainBadge"}}) {
        for (const char* each : {"GoldMedal", "SilverMedal", "BronzeMedal", "PlainBadge"}) {
            EXPECT_EQ(IsShown(fmt::format("MasterpieceRewardModal/{}/{}", tier, each)), std::string(each) == badge)
                << tier << " " << each;
        }
    }
    Tap("MasterpieceRewardModal/TiersTab");
    Advance(1s);
    ASSERT_TRUE(IsShown("MasterpieceRewardModal/Claim"));
    const double earth = Resolve<AccountModel>().RequireResource("EARTH").Amount.Value();
    // The rewards fly out of the chest.
    const Node canvas = Services().Resolve<Node>("modalCanvas");
    const int before = canvas.ChildCount();
    Tap("MasterpieceRewardModal/Claim");
    int flying = 0;
    for (int tenth = 0; tenth < 30; ++tenth) {
        Advance(0.1s);
        flying = std::max(flying, canvas.ChildCount());
    }
    EXPECT_GE(flying, before + 10) << before;
    SavePicture("masterpiece-claimed");
    EXPECT_FALSE(IsShown("MasterpieceRewardModal"));
    EXPECT_TRUE(Resolve<AccountModel>().IsMasterpieceRewardClaimed(id));
    EXPECT_GE(Resolve<AccountModel>().RequireResource("EARTH").Amount.Value(), earth + 100);

    Restart();
    Sync();
    EXPECT_TRUE(Resolve<AccountModel>().IsMasterpieceRewardClaimed(id));
}

// A claimed build's reward is reported with the stage that the player reached on that build, not on another.
TEST_F(Masterpieces, AClaimedBuildsRewardIsReportedWithItsOwnStage) {
    Launch("mid");
    OpenMap();
    const auto& history = Resolve<MasterpieceHistoryModel>().Masterpieces;
    ASSERT_GT(history.Count(), 1);
    // The second build is given a stage other than the first's.
    const int first = history[0]->GetCurrentStageRewardModelIndex();
    const auto& claimed = history[1];
    ASSERT_FALSE(claimed->RewardStages.IsEmpty());
    auto& points = claimed->PlayerContribution->MasterpiecePoints;
    points.Set(0);
    if (claimed->GetCurrentStageRewardModelIndex() == first) {
        points.Set(claimed->RewardStages[claimed->RewardStages.Count() - 1]->RequiredMasterpiecePoints);
    }
    ASSERT_NE(claimed->GetCurrentStageRewardModelIndex(), first);
    const int id = claimed->MasterpieceId.Value();
    Resolve<AccountModel>().AddClaimedMasterpieceID(id);
    const auto number = [](int value) { return Json::Object({{"int64", value}}); };
    EXPECT_THAT(
        Tracked("masterpiece_reward_claimed"),
        testing::ElementsAre(Json::Object(
            {{"masterpiece_id", number(id)}, {"stage_index", number(claimed->GetCurrentStageRewardModelIndex())}})));
}

// The event's masterpiece building keeps its one look whatever its level, and plays no upgrade.
TEST_F(Masterpieces, TheEventMasterpieceBuildingKeepsItsLookWhenItsLevelChanges) {
    Launch("late");
    ASSERT_TRUE(Resolve<EventCollectionModel>().CurrentRunningEvent.Value());
    Resolve<LandPlotController>().UnlockLandPlot(*Resolve<LandPlotRepository>().TryGetLandPlot("BlossomGarden"));
    Sync();
    Advance(2s);
    const Node building = Find("MasterpieceEventBuilding");
    const Image look(building.FindDescendant("Sprite"));
    const Sprite before = look.GetSprite();
    EXPECT_FALSE(before == Sprite()) << "it is drawn";
    const auto model = building.GetComponent<MasterpieceEventBuildingView>()->Model;
    ASSERT_TRUE(model);
    const auto& running = Resolve<PlayerBaseViewModel>().IsBuildingUpgradeAnimationRunning;
    for (const int level : {0, 1}) {
        model->Definition.Set(std::make_shared<BuildingLevelDefinitionModel>(BuildingType::MASTERPIECE_EVENT, level));
        Step();
        EXPECT_FALSE(running.Value()) << level;
        Advance(2s);
        EXPECT_TRUE(look.GetSprite() == before) << level;
        EXPECT_TRUE(building.IsActiveInHierarchy());
    }
}

// The way back from an event's map leads to its plot; with the event gone it says so and leads home instead.
TEST_F(Masterpieces, BackFromTheMapOfAnEventThatHasGoneLeadsHome) {
    Launch("late");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    GoToTheEventPlot();
    TapInWorld("MasterpieceEventBuilding");
    Advance(3s);
    ASSERT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::MASTERPIECE_MAP);
    Resolve<EventCollectionModel>().Events.Remove(event);
    ExpectLoggedError(fmt::format("Event with ID {} not found.", event->EventId));
    Tap("OwnBase/Back");
    Advance(3s);
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::HALVORA);
}

// The end of an event sends the player home from its build's map, and leaves the town's build's map open.
TEST_F(Masterpieces, TheEndOfAnEventClosesTheMapOfItsBuildOnly) {
    Launch("late");
    auto& events = Resolve<EventCollectionModel>();
    const auto& page = Resolve<PageModel>().CurrentPage;
    const auto event = events.CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    OpenMap();
    ASSERT_EQ(page.Value(), Page::MASTERPIECE_MAP);
    events.CurrentRunningEvent.Set(nullptr);
    Advance(1s);
    EXPECT_EQ(page.Value(), Page::MASTERPIECE_MAP) << "the town's build has no event";

    events.CurrentRunningEvent.Set(event);
    Tap("OwnBase/Back");
    Advance(3s);
    GoToTheEventPlot();
    TapInWorld("MasterpieceEventBuilding");
    Advance(3s);
    ASSERT_EQ(page.Value(), Page::MASTERPIECE_MAP);
    events.CurrentRunningEvent.Set(nullptr);
    Advance(1s);
    EXPECT_EQ(page.Value(), Page::HALVORA);
}

TEST_F(Masterpieces, TheEventButtonLeadsToTheEventPlotWhoseBuildingsOpenItsMapAndBoosters) {
    Launch("late");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    Advance(1s);
    EXPECT_THAT(TextOf("EventButton/Countdown"), testing::MatchesRegex("[0-9]+d [0-9]+h"));
    GoToTheEventPlot();
    SavePicture("event-plot");
    EXPECT_EQ(TextOf("PrizePool/Amount"), "25,000.00");
    EXPECT_EQ(TextOf("PrizePool/Symbol"), "DRISK");
    EXPECT_FLOAT_EQ(Find("PrizePool").Opacity(), 1);

    Backend().As(Uid(), [](const Sandbox::Context& player) { Sandbox::Credit(player, {"PETAL", 50}); });
    Await(Resolve<AccountClient>().FetchAndUpdateAccount());
    TapInWorld("MasterpieceEventBuilding");
    Advance(3s);
    SavePicture("event-masterpiece-map");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::MASTERPIECE_MAP);
    EXPECT_TRUE(IsShown("MasterpieceUI"));
    Contribute("PETAL", 5);
    Tap("OwnBase/Back");
    Advance(3s);
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::HALVORA);
    // The five points given to the event's build grew the pool, and its push reached the banner.
    EXPECT_EQ(TextOf("PrizePool/Amount"), "25,005.00");

    const auto push = [&](const std::string& data) {
        Backend().As(Uid(),
                     [&](const Sandbox::Context& player) { player.Push("PRIZE_POOL_UPDATE", Json::Parse(data)); });
        Advance(1s);
    };
    push(R"({"symbol": "DRISK", "amount": 0})");
    EXPECT_EQ(TextOf("PrizePool/Amount"), "0.00");
    push(R"({"symbol": "", "amount": 7})");
    push(R"({"symbol": "DRISK", "amount": -7})");
    EXPECT_EQ(TextOf("PrizePool/Amount"), "0.00");
    push(R"({"symbol": "DRISK", "amount": 123456789012345678901234567890})");
    EXPECT_EQ(TextOf("PrizePool/Amount"), "123,456,789,012,345,678,901,234,567,890.00");

    CentreOn("BoosterHutBuilding");
    TapInWorld("BoosterHutBuilding");
    Advance(1s);
    SavePicture("booster-hut");
    EXPECT_TRUE(IsShown("EventBoosterHutModal/NoTokens"));
    EXPECT_FALSE(IsShown("EventBoosterHutModal/Claim"));

    // The identity provider's page links the wallet, which holds three collectibles.
    Tap("EventBoosterHutModal/Connect");
    Advance(1s);
    EXPECT_THAT(Resolve<Device>().OpenedUrls(), testing::Contains("https://id.fsl.example/authorize"));
    Backend().As(Uid(), [&](const Sandbox::Context& player) {
        player.Own<Sandbox::AccountWallets>().Wallets.push_back(
            {.Address = "0x00000000000000000000000000000000000f5100", .Provider = "FSL"});
        Sandbox::BoosterFor(player, event->EventId).NftsAmount = 3;
    });
    SetFocus(false);
    SetFocus(true);
    Advance(2s);
    EXPECT_EQ(TextOf("EventBoosterHutModal/OwnedText"), "You own 3 Pelloks");
    EXPECT_FALSE(IsShown("EventBoosterHutModal/Connect"));
    Tap("EventBoosterHutModal/Claim");
    Advance(2s);
    SavePicture("booster-hut-claimed");
    EXPECT_FALSE(IsShown("EventBoosterHutModal/Claim"));
    EXPECT_FLOAT_EQ(Find("EventBoosterHutModal/BoostTier_3").Opacity(), 1);
    EXPECT_FLOAT_EQ(Find("EventBoosterHutModal/BoostTier_1").Opacity(), 0.4f);
    EXPECT_EQ(Find("BoosterHutBuilding").Get("claimed").As<bool>(), true);
}

// The booster tiers and the claim do not hang on the wallet list: when it cannot be had, the modal is whole.
TEST_F(Masterpieces, TheBoosterHutShowsItsTiersWhenTheWalletListFails) {
    Launch("late");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    AllowLoggedError("GetWallets");
    Backend().Fail(Sandbox::Fault::InternalServerError, "GetWallets", Sandbox::Server::Always);
    // A single collectible already offers the claim; none shows the way to get some instead.
    for (const int held : {3, 1, 0}) {
        SCOPED_TRACE(fmt::format("{} held", held));
        Backend().As(Uid(), [&](const Sandbox::Context& player) {
            auto& booster = Sandbox::BoosterFor(player, event->EventId);
            booster.NftsAmount = held;
            // An amount named before any claim lights no tier.
            booster.Amount = 2;
        });
        Await(Resolve<AccountClient>().FetchAndUpdateAccount());
        Await(CreateEventBoosterHutModal(Resolve<ModalFactory>(), event));
        Advance(2s);
        EXPECT_GT(Backend().FaultsDealt(), 0);
        for (const char* tier : {"BoostTier_1", "BoostTier_3", "BoostTier_5"}) {
            EXPECT_TRUE(IsShown(std::string("EventBoosterHutModal/") + tier)) << tier;
            EXPECT_FLOAT_EQ(Find(std::string("EventBoosterHutModal/") + tier).Opacity(), 0.4f) << tier;
        }
        EXPECT_EQ(IsShown("EventBoosterHutModal/OwnedText"), held > 0);
        if (held > 0) {
            EXPECT_EQ(TextOf("EventBoosterHutModal/OwnedText"), fmt::format("You own {} Pelloks", held));
        }
        EXPECT_EQ(IsShown("EventBoosterHutModal/NoTokens"), held == 0);
        EXPECT_EQ(IsShown("EventBoosterHutModal/Claim"), held > 0);
        Find("EventBoosterHutModal").Destroy();
        Advance(1s);
    }
    Backend().ClearFaults();

    // An account that the server sends without a booster for the event holds none and has nothing to claim.
    Resolve<AccountModel>().EventBoosters.RemoveIf(
        [&](const auto& booster) { return booster->EventId == event->EventId; });
    ExpectTheHutToOfferNoClaim(event);
    EXPECT_TRUE(IsShown("EventBoosterHutModal/NoTokens"));
}

// An event whose definition names no booster tiers has nothing in its hut to claim, whatever the player holds.
TEST_F(Masterpieces, TheBoosterHutOfAnEventWithoutTiersOffersNoClaim) {
    const std::string folder = WithBoosterTiers("[]");
    const ScopeExit removed([&] { std::filesystem::remove_all(folder); });

    Launch("late");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    ASSERT_EQ(event->SkinName, "Blossom");
    Backend().As(Uid(),
                 [&](const Sandbox::Context& player) { Sandbox::BoosterFor(player, event->EventId).NftsAmount = 3; });
    Await(Resolve<AccountClient>().FetchAndUpdateAccount());
    ExpectTheHutToOfferNoClaim(event);
    EXPECT_FALSE(IsShown("EventBoosterHutModal/BoostTier_1"));
}

// Each tier counts its workers against the most that any tier grants, and a hut whose tiers grant none shows none of
// none.
TEST_F(Masterpieces, TheBoosterHutCountsEachTiersWorkersAgainstTheMost) {
    const std::string folder =
        WithBoosterTiers(R"([{"minNFTAmount": 1, "boosterAmount": 0}, {"minNFTAmount": 3, "boosterAmount": 0}])");
    const ScopeExit removed([&] { std::filesystem::remove_all(folder); });
    Launch("late");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    Await(CreateEventBoosterHutModal(Resolve<ModalFactory>(), event));
    Advance(1s);
    for (const char* tier : {"BoostTier_1", "BoostTier_3"}) {
        EXPECT_EQ(TextOf(fmt::format("EventBoosterHutModal/{}/Workers", tier)), "0 <size=80%>of</size> 0") << tier;
    }
}

// The identity provider's link comes from the server: the booster hut opens it only as a web page.
TEST_F(Masterpieces, TheBoosterHutOpensTheIdentityProviderOnlyAtAWebAddress) {
    Launch("late");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    Await(CreateEventBoosterHutModal(Resolve<ModalFactory>(), event));
    Advance(1s);
    // Coming back to the game asks for the linked wallets again only once the hut has sent the player away to link.
    const auto comeBack = [&] {
        const int asked = Backend().CountRequests("GetWallets");
        SetFocus(false);
        SetFocus(true);
        Advance(1s);
        return Backend().CountRequests("GetWallets") - asked;
    };
    EXPECT_EQ(comeBack(), 0);
    const struct {
        const char* Link;
        bool Opened;
    } cases[] = {
        {"https://id.example/authorize", true},
        {"http://id.example/authorize", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://id.example/authorize", false},
        {"not a link", false},
        {"", false},
    };
    for (const auto& [link, opened] : cases) {
        SCOPED_TRACE(link);
        Backend().DamageReplies(
            [link](const std::string&) {
                return Json::Object({{"data", Json::Object({{"redirect", std::string(link)}})}}).ToString();
            },
            "/oauth/token");
        if (!opened) {
            ExpectLoggedError("no web address");
        }
        const auto before = Resolve<Device>().OpenedUrls();
        Tap("EventBoosterHutModal/Connect");
        Advance(1s);
        const auto after = Resolve<Device>().OpenedUrls();
        ASSERT_EQ(after.size(), before.size() + (opened ? 1 : 0));
        if (opened) {
            EXPECT_EQ(after.back(), link);
        }
    }
    Backend().DamageReplies({});
    EXPECT_EQ(comeBack(), 1);
}

// A frame that falls on the very millisecond an event ends shows neither a countdown to its start nor the time since.
TEST_F(Masterpieces, TheEventButtonCountsDownToTheLastInstantOfItsEvent) {
    Launch("late");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    ASSERT_TRUE(event);
    const auto left = [&] { return *event->EndTime.Value() - Resolve<TimeProvider>().Now(); };
    Advance(Seconds(left().TotalSeconds()) - 2s);
    Step(Seconds(left().TotalSeconds()));
    ASSERT_EQ(left().TotalMilliseconds(), 0);
    for (int frame = 0; frame < 3; ++frame) {
        Step(frame == 0 ? Seconds(0) : FrameLength);
        if (frame == 0) {
            SavePicture("event-button-at-its-end");
        }
        // The last of its own countdown, or the countdown to the next event, a day off.
        EXPECT_THAT(TextOf("EventButton/Countdown"), testing::MatchesRegex("[0-2]s|23h 59m|1d")) << "frame " << frame;
    }
}

TEST_F(Masterpieces, AnEventPlotShownAheadOfItsEventIsBuiltWhenTheEventStarts) {
    // The garden's plot is shown before its festival, which begins tomorrow.
    const std::string folder = testing::TempDir() + "halvora-events-" + Uuid::V4();
    std::filesystem::copy(AssetPath("config"), folder, std::filesystem::copy_options::recursive);
    const auto replace = [&](const std::string& file, const std::string& from, const std::string& to) {
        auto text = Files::Read(folder + "/" + file);
        ASSERT_NE(text.find(from), std::string::npos) << from;
        Files::Write(folder + "/" + file, text.replace(text.find(from), from.size(), to));
    };
    replace("plots.json", R"("alwaysVisible": false,
      "eventName": "Blossom")",
            R"("alwaysVisible": true,
      "eventName": "Blossom")");
    replace("events.json", R"("startsOnDay": -2)", R"("startsOnDay": 1)");
    ContentDirectory = folder;

    Launch("late");
    EXPECT_FALSE(Resolve<EventCollectionModel>().CurrentRunningEvent.Value());
    // Its button counts down to its start.
    const auto upcoming = Resolve<EventCollectionModel>().CurrentDisplayedEvent.Value();
    ASSERT_TRUE(upcoming);
    Step();
    const auto untilStart = upcoming->StartTime - Resolve<TimeProvider>().Now();
    ASSERT_GT(untilStart.TotalHours(), 1);
    EXPECT_EQ(TextOf("EventButton/Countdown"), ToHumanReadableTime(untilStart.TotalMilliseconds()));
    EXPECT_TRUE(Resolve<LandPlotRepository>().HasLandPlot("BlossomGarden"));
    EXPECT_FALSE(FindView<LandPlotsUIView>()->GetCameraAnchorForEvent("Blossom"));

    Advance(25h);
    ASSERT_TRUE(Resolve<EventCollectionModel>().CurrentRunningEvent.Value());
    Advance(2s);
    EXPECT_TRUE(FindView<LandPlotsUIView>()->GetCameraAnchorForEvent("Blossom"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Trelk::Testing
