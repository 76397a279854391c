/*
 * Follows the red dots of the town from the event that raises them to the visit or claim that
 * clears them. State is changed on the sandbox server or in the client's models, and the tests
 * then read either a counter through IBadgeClient or the text drawn on a building overlay or
 * button. Restarts in between separate counters that must be kept on the device from those worked
 * out anew from the player's state. Buildings are tapped on the map itself, so the camera has to
 * look at them first.
 */
#include "economy/models/VaultModels.h"
#include "engagement/clients/BadgeClient.h"
#include "engagement/models/AchievementBadgeModel.h"
#include "masterpieces/controllers/ItemController.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/storage/Preferences.h"
#include "platform/world/WorldNode.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Context.h"
#include "sandbox/events/Events.h"
#include "sandbox/players/Players.h"
#include "sandbox/wallets/AccountWallets.h"
#include "state/controllers/AccountController.h"
#include "state/models/AccountModel.h"
#include "state/models/EventBoosterModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/TownMapGame.h"
#include "ui/factories/ModalFactory.h"
#include "ui/models/PageModel.h"
#include "world/controllers/LandPlotController.h"
#include "world/views/buildings/BuildingUIView.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class Badges : public TownMapGame {
protected:
    // Reads the counter itself, whether or not a dot for it is on the screen.
    int Count(BadgeType type, const std::string& prefix = {}) {
        return Resolve<IBadgeClient>().GetBadge(type, prefix)->Count.Value();
    }

    /// The overlay over a building of the base.
    Node OverlayOf(std::string_view buildingType) {
        // Inactive overlays are searched too, so that a building can be found while its overlay is
        // hidden.
        for (const auto& overlay : App().Root().GetComponentsInChildren<BuildingUIView>(Inactive::Include)) {
            if (overlay.GetNode().Get("buildingType").As<std::string>() == buildingType) {
                return overlay.GetNode();
            }
        }
        throw std::runtime_error(fmt::format("No overlay stands over the {}", buildingType));
    }

    /// What a red dot shows: its count, or nothing while it is hidden.
    static std::string DotOn(const Node& badge) {
        // Skipping inactive nodes means a hidden dot is not found at all. The check of the whole
        // hierarchy then covers a dot whose parent is switched off. Either way the result is an
        // empty text, which tests compare with "".
        const Node dot = badge.FindDescendant("Dot", Inactive::Skip);
        return dot && dot.IsActiveInHierarchy() ? dot.GetComponentInChildren<Text>().GetText() : "";
    }
    // A path that is not shown counts as no dot, and is not searched for.
    std::string DotOn(std::string_view path) { return IsShown(path) ? DotOn(Find(path)) : ""; }
    std::string BuildingDot(std::string_view buildingType) {
        return DotOn(OverlayOf(buildingType).FindDescendant("Badge", Inactive::Include));
    }

    /// A tap on the upper part of a building, clear of the buttons at its foot.
    void TapBuilding(std::string_view name) {
        // The position is projected through the map camera, so the building has to be on the
        // screen already. The two seconds at the end leave time for the page or modal to open.
        const Vector2 foot = MapCamera().GetCamera().WorldToScreenPoint(WorldNode(Find(name)).Position());
        TapAt({foot.X, foot.Y + 60});
        Advance(2s);
    }

    // Changes the account on the server first and then has the client fetch it. The order matters:
    // a request sent before the change would bring back the old values.
    void ChangeAccount(const std::function<void(Sandbox::Account&)>& change) {
        Backend().As(Uid(), [&](const Sandbox::Context& player) { change(player.Own<Sandbox::Account>()); });
        Await(Resolve<AccountController>().RequestAccountUpdate());
        Sync();
    }

    Page CurrentPage() { return Resolve<PageModel>().CurrentPage.Value(); }

    void BackToTown() {
        Tap("HalvoraButton");
        Advance(2s);
    }
};

TEST_F(Badges, ARuinKeepsTheDotsOfItsCounters) {
    Launch("mid");
    // Level 0 makes the workshop a ruin.
    SetBuildingLevel("WORKSHOP", 0);
    ChangeAccount([](Sandbox::Account& account) { account.SkillPoints += 3; });
    Restart();
    LookAtBase();
    // Three points gained at once still show as 1: the dot tells that there is something new, not
    // how much.
    EXPECT_EQ(BuildingDot("WORKSHOP"), "1");
}

TEST_F(Badges, TheBaseShowsItsDotsWhereTheyAreDealtWithAndKeepsThemOverARestart) {
    Launch("mid");
    // The transfer station lies in ruins again, so that it is next to be restored.
    SetBuildingLevel("TRANSFER", 0);
    ChangeAccount([](Sandbox::Account& account) { account.SkillPoints += 3; });
    // The ruined station is known to the client only after this restart, while the skill points
    // had already raised their counter before it.
    Restart();
    LookAtBase();
    SavePicture("badges-base");

    EXPECT_EQ(BuildingDot("VAULT"), "2") << "two slots can be opened";
    EXPECT_EQ(BuildingDot("WORKSHOP"), "1") << "new skill points, kept over the restart";
    // The number depends on the prepared player, so it is read here and later checks are relative
    // to it.
    const int upgradeable = Count(BadgeType::PROFICIENCY);
    EXPECT_GT(upgradeable, 0);
    EXPECT_EQ(BuildingDot("PROFICIENCY"), std::to_string(upgradeable));
    EXPECT_EQ(DotOn(OverlayOf("TRANSFER").FindDescendant("RestorableBadge", Inactive::Include)), "1");
    EXPECT_EQ(BuildingDot("RESEARCH_CENTER"), "") << "a building that names no counter has no dot";

    TapBuilding("VaultBuilding");
    ASSERT_EQ(CurrentPage(), Page::VAULT);
    SavePicture("badges-vault-page");
    // The dot sits on the button that leads back to the town, and appears now that another page is
    // open.
    EXPECT_EQ(DotOn("HalvoraButton/BuildingsBadge"), "1") << "the way back says a ruin waits";
    Tap("VaultSlot_EARTH/Unlock");
    Advance(1s);
    // Each unlocked slot takes one off the count: 2, then 1, then 0.
    EXPECT_EQ(Count(BadgeType::VAULT), 1);
    Tap("VaultSlot_MUD/Unlock");
    Advance(1s);
    EXPECT_EQ(Count(BadgeType::VAULT), 0);

    // Two hours let the opened slots fill. The dot comes back with 1 although two slots were
    // opened, so here it does not count slots.
    Advance(2h);
    Restart();
    LookAtBase();
    EXPECT_EQ(BuildingDot("VAULT"), "1") << "the open slots have filled";
    SavePicture("badges-vault-filled");
    TapBuilding("VaultBuilding");
    Tap("VaultPage/Claim");
    Sync();
    EXPECT_EQ(BuildingDot("VAULT"), "");
    BackToTown();

    TapBuilding("WorkshopBuilding");
    EXPECT_EQ(CurrentPage(), Page::WORKSHOP);
    BackToTown();
    EXPECT_EQ(BuildingDot("WORKSHOP"), "");

    TapBuilding("ProficiencyBuilding");
    ASSERT_EQ(CurrentPage(), Page::PROFICIENCY);
    // Mud has been collected for several levels; they are claimed one by one.
    for (int level = 0; level < 8 && IsShown("Proficiency_MUD/Claim"); ++level) {
        Tap("Proficiency_MUD/Claim");
        Advance(2s);
        Tap("ProficiencyInfoModal/Claim");
        Advance(2s);
        Tap("Continue");
        Advance(2s);
    }
    // However many levels were claimed, the count falls by one, because it counts proficiencies
    // with something to claim and not their levels.
    EXPECT_EQ(Count(BadgeType::PROFICIENCY), upgradeable - 1);
    Tap("ProficiencyInfoModal/Close");
    Advance(1s);
    BackToTown();
    EXPECT_EQ(BuildingDot("PROFICIENCY"), std::to_string(upgradeable - 1));

    Tap(OverlayOf("TRANSFER").FindDescendant("RestoreButton", Inactive::Skip));
    Sync();
    Advance(5s);
    SavePicture("badges-base-after");
    EXPECT_EQ(Count(BadgeType::RESTORABLE_BUILDINGS), 0);
    EXPECT_EQ(DotOn(OverlayOf("TRANSFER").FindDescendant("RestorableBadge", Inactive::Include)), "");

    // A last restart shows that cleared dots stay cleared and that the remaining count is
    // unchanged.
    Restart();
    LookAtBase();
    EXPECT_EQ(BuildingDot("VAULT"), "");
    EXPECT_EQ(BuildingDot("WORKSHOP"), "");
    EXPECT_EQ(BuildingDot("PROFICIENCY"), std::to_string(upgradeable - 1));
}

TEST_F(Badges, ANewMasterpieceAndANewTrophyAreDotsUntilTheyHaveBeenSeen) {
    Launch("mid");
    LookAtBase();
    EXPECT_EQ(BuildingDot("MASTERPIECE"), "1") << "the build under way has not been looked at";
    EXPECT_EQ(DotOn("ProfileButton/TrophiesBadge"), "");

    // A trophy that the server has granted, handed out by a reward.
    const Sandbox::Badge trophy{.BadgeName = "first-light",
                                .Url = "https://badges.example/first-light.png",
                                .Description = "Lit the first lantern",
                                .DisplayName = "First light"};
    // The trophy goes into the server's profile as well as to the client below, so that both sides
    // agree on it after the restart.
    Backend().As(Uid(),
                 [&](const Sandbox::Context& player) { player.Own<Sandbox::Profile>().Badges.push_back(trophy); });
    Resolve<ItemController>().AddItem(AchievementBadgeModel(AchievementBadgeDTO{.BadgeName = trophy.BadgeName,
                                                                                .Url = trophy.Url,
                                                                                .Description = trophy.Description,
                                                                                .DisplayName = trophy.DisplayName}));
    Advance(2s);
    SavePicture("badges-trophy");
    EXPECT_EQ(DotOn("ProfileButton/TrophiesBadge"), "1");

    Restart();
    LookAtBase();
    // Restarting is not the same as looking: both dots stay until their own page or modal has been
    // opened.
    EXPECT_EQ(DotOn("ProfileButton/TrophiesBadge"), "1");
    EXPECT_EQ(BuildingDot("MASTERPIECE"), "1");

    TapBuilding("MasterpieceBuilding");
    EXPECT_EQ(CurrentPage(), Page::MASTERPIECE_MAP);
    Tap("OwnBase/Back");
    Advance(3s);
    // Looking at the map is enough to clear the dot; nothing has to be built or claimed.
    EXPECT_EQ(BuildingDot("MASTERPIECE"), "");

    Tap("ProfileButton");
    WaitFor("ProfileModal");
    Advance(1s);
    Tap("ProfileModal/Close");
    Advance(1s);
    // Opening and closing the profile counts as having seen the trophy.
    EXPECT_EQ(DotOn("ProfileButton/TrophiesBadge"), "");

    Restart();
    LookAtBase();
    EXPECT_EQ(BuildingDot("MASTERPIECE"), "");
    EXPECT_EQ(DotOn("ProfileButton/TrophiesBadge"), "");
}

TEST_F(Badges, AClaimableBoosterAndNewlyUpgradableBuildingsAreDotsOnTheWaysToThem) {
    Launch("mid");
    const auto event = Resolve<EventCollectionModel>().CurrentRunningEvent.Value();
    // The lambda below dereferences the event, so the test stops here if none is running.
    ASSERT_TRUE(event);
    EXPECT_EQ(DotOn("EventButton/BoosterBadge"), "");
    // The booster needs both a linked wallet and an amount of tokens on the server; the client
    // sees them after the restart.
    Backend().As(Uid(), [&](const Sandbox::Context& player) {
        player.Own<Sandbox::AccountWallets>().Wallets.push_back(
            {.Address = "0x00000000000000000000000000000000000f5100", .Provider = "FSL"});
        Sandbox::BoosterFor(player, event->EventId).NftsAmount = 3;
    });
    Restart();
    Advance(1s);
    SavePicture("badges-booster");
    EXPECT_EQ(DotOn("EventButton/BoosterBadge"), "1");

    Tap("EventButton/Live");
    Advance(2s);
    // The hut stands on the event's land, so its plot is unlocked before the camera can be led to
    // the building.
    Resolve<LandPlotController>().UnlockLandPlot(*Resolve<LandPlotRepository>().TryGetLandPlot("BlossomGarden"));
    Sync();
    Advance(2s);
    LookAt("BoosterHutBuilding");
    SavePicture("badges-booster-hut");
    EXPECT_EQ(BuildingDot("BOOSTER_HUT"), "1");
    TapBuilding("BoosterHutBuilding");
    Tap("EventBoosterHutModal/Claim");
    Advance(2s);
    Tap("EventBoosterHutModal/Close");
    Advance(1s);
    EXPECT_EQ(BuildingDot("BOOSTER_HUT"), "");
    // One claim clears both places, the hut's own dot and the one on the event button.
    EXPECT_EQ(DotOn("EventButton/BoosterBadge"), "");

    // Reaching a new level lets the research centre grow; the town's tab says so once the player is away.
    ChangeAccount([](Sandbox::Account& account) { account.ExperiencePoints = 12000; });
    Advance(5s);
    // Reaching the new level may open modals, which would lie over the button tapped next.
    Resolve<ModalFactory>().CloseAllModals();
    Advance(1s);
    EXPECT_EQ(DotOn("HalvoraButton/BuildingsBadge"), "") << "not while the town is on screen";
    Tap("QuestsButton");
    Advance(2s);
    SavePicture("badges-upgradable");
    EXPECT_EQ(DotOn("HalvoraButton/BuildingsBadge"), "1");
    BackToTown();
    // Leaving once more proves the point: the same change raises no second dot, because the visit
    // in between counted as seeing it.
    Tap("QuestsButton");
    Advance(2s);
    EXPECT_EQ(DotOn("HalvoraButton/BuildingsBadge"), "") << "the town has been seen since";
}

TEST_F(Badges, TheWorkshopDotAppearsWithNewPointsClearsOnItsPageAndSurvivesARestart) {
    Launch("mid");
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 0);
    // The rise happens in the client's model alone, so after the restart the server's lower number
    // is loaded. The stored count must survive that.
    Resolve<AccountModel>().SkillPoints.Set(Resolve<AccountModel>().SkillPoints.Value() + 1);
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 1);
    Restart();
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 1) << "the count is kept on the device";
    LookAtBase();
    SavePicture("badges-workshop");

    Resolve<PageModel>().CurrentPage.Set(Page::WORKSHOP);
    Advance(1s);
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 0);
    // The fallback of -1 tells a stored zero from a missing key: the cleared count has really been
    // written.
    EXPECT_EQ(Resolve<Preferences>().GetInt("WORKSHOP", -1), 0);
    Resolve<AccountModel>().SkillPoints.Set(Resolve<AccountModel>().SkillPoints.Value() - 1);
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 0) << "points spent bring no dot";
}

TEST_F(Badges, OneClaimedBoosterLeavesTheDotOfAnotherThatIsClaimable) {
    Launch("mid");
    auto& boosters = Resolve<AccountModel>().EventBoosters;
    // The prepared player's boosters are removed, so that the two added below are the only ones
    // counted.
    boosters.Clear();
    boosters.Add(std::make_shared<EventBoosterModel>(
        EventBoosterDTO{.EventId = 1, .Amount = 1, .Claimed = false, .NftsAmount = 2}));
    boosters.Add(std::make_shared<EventBoosterModel>(
        EventBoosterDTO{.EventId = 2, .Amount = 1, .Claimed = false, .NftsAmount = 1}));
    // Two claimable boosters still give 1. The counter says whether any is left, and so falls to 0
    // when the last is claimed.
    EXPECT_EQ(Count(BadgeType::CLAIMABLE_EVENT_BOOSTER), 1);
    boosters[0]->Claimed.Set(true);
    EXPECT_EQ(Count(BadgeType::CLAIMABLE_EVENT_BOOSTER), 1) << "the second is still claimable";
    boosters[1]->Claimed.Set(true);
    EXPECT_EQ(Count(BadgeType::CLAIMABLE_EVENT_BOOSTER), 0);
}

TEST_F(Badges, ACounterIsWrittenOnlyWhenItChangesAndAPrefixMakesACounterOfItsOwn) {
    Launch("mid");
    auto& badges = Resolve<IBadgeClient>();
    auto& preferences = Resolve<Preferences>();
    badges.SetBadgeCount(BadgeType::EXCHANGE, "ab", 2);
    // The prefix is put in capitals before the type, which turns "ab" and EXCHANGE into the key
    // AB_EXCHANGE.
    EXPECT_EQ(preferences.GetInt("AB_EXCHANGE"), 2);
    // The key is removed behind the client's back while its counter still holds 2. If setting 2
    // again or adding 0 wrote anything, the key would reappear.
    preferences.DeleteKey("AB_EXCHANGE");
    badges.SetBadgeCount(BadgeType::EXCHANGE, "ab", 2);
    badges.ChangeBadgeCountBy(BadgeType::EXCHANGE, "ab", 0);
    EXPECT_FALSE(preferences.HasKey("AB_EXCHANGE")) << "an equal count writes nothing";
    EXPECT_EQ(badges.GetBadge(BadgeType::EXCHANGE, "")->Id(), "EXCHANGE");
    // The counter without a prefix is still 0 while the one under "ab" holds 2, so the two do not
    // share a value.
    EXPECT_EQ(Count(BadgeType::EXCHANGE), 0);
}

} // namespace
} // namespace Trelk::Testing
