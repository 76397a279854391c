#include "engagement/controllers/BadgeController.h"
#include "app/signals/Signals.h"
#include "auth/clients/ProfileClient.h"
#include "auth/converters/ProfileConverter.h"
#include "auth/models/AuthUserModel.h"
#include "auth/models/FullProfileModel.h"
#include "auth/models/LiteProfileModel.h"
#include "backend/models/Repository.h"
#include "economy/models/VaultModels.h"
#include "engagement/clients/BadgeClient.h"
#include "engagement/models/AccountQuestsModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "masterpieces/models/MasterpieceRewardModels.h"
#include "platform/di/SignalBus.h"
#include "platform/numerics/Uuid.h"
#include "platform/storage/Preferences.h"
#include "platform/time/DateTime.h"
#include "progression/models/ProficiencyModel.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/ResourceModel.h"
#include "support/ScriptedGraphQL.h"
#include "ui/models/PageModel.h"
#include "world/models/BuildingLevelDefinitionModel.h"
#include "world/models/BuildingModel.h"
#include "world/models/PlayerBaseModel.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

/// The red dots of one player's town, kept on a device of their own, with no server behind them.
struct Town {
    Town() {
        signals.Declare<AchievementBadgeReceivedSignal>();
        signals.Declare<ProfileModalOpenedSignal>();
    }
    ~Town() { std::filesystem::remove(path); }
    Town(const Town&) = delete;
    Town& operator=(const Town&) = delete;

    /// A masterpiece that the town builds now; a start is in Unix seconds.
    std::shared_ptr<MasterpieceModel> Build(int id, std::optional<int> event, std::optional<int64_t> started) {
        auto masterpiece = std::make_shared<MasterpieceModel>();
        masterpiece->MasterpieceId.Set(id);
        masterpiece->EventId = event;
        if (started) {
            masterpiece->StartedAt = DateTime::FromUnixSeconds(*started);
        }
        masterpiece->RequiredPoints.Set(100);
        return masterpieces.Upsert(masterpiece);
    }

    /// Complete, and the player's own points reach its first stage of rewards.
    static void Complete(MasterpieceModel& masterpiece) {
        masterpiece.CollectedPoints.Set(100);
        masterpiece.RewardStages.Add(std::make_shared<MasterpieceRewardStageModel>(
            MasterpieceRewardStageModel{.RequiredMasterpiecePoints = 10}));
        masterpiece.PlayerContribution->MasterpiecePoints.Set(10);
    }

    int Dot(BadgeType type, const std::string& prefix = {}) { return badges.GetBadge(type, prefix)->Count.Value(); }

    std::string path = testing::TempDir() + "halvora-dots-" + Uuid::V4() + ".json";
    Preferences preferences{path};
    Repository<BadgeModel> counters;
    BadgeClient badges{counters, preferences};
    Testing::ScriptedGraphQL graphQL;
    LiteProfileModel profile;
    ProfileConverter converter;
    ProfileClient profiles{graphQL, profile, converter};
    PlayerBaseModel playerBase;
    PageModel pages;
    GameBalancingModel balancing;
    AccountModel account{balancing};
    ProficiencyModel proficiency;
    VaultModel vault;
    MasterpieceCollectionModel masterpieces;
    MasterpieceHistoryModel history;
    AuthUserModel user{preferences};
    AccountQuestsModel quests;
    SignalBus signals;
    BadgeController controller{badges,       profiles, playerBase, pages,  account, proficiency, vault,
                               masterpieces, history,  user,       quests, signals, preferences};
};

// A masterpiece is a dot until one of its event started as late or later has been seen; "-1" in the stored record
// stands for the masterpieces outside any event. Ids above the last seen id are new; none is stored by the game.
TEST(MasterpieceDots, ABuildIsNewUntilOneOfItsEventStartedAsLateHasBeenSeen) {
    const struct {
        const char* what;
        std::optional<int> seenId;
        std::optional<std::string> seenStarts;
        int id;
        std::optional<int> event;
        std::optional<int64_t> started;
        int dot;
        int eventDot;
    } cases[] = {
        {"nothing seen yet", {}, {}, 1, {}, 1000, 1, 0},
        {"the first id", {}, {}, 0, {}, 1000, 1, 0},
        {"an id no higher than the default", {}, {}, -1, {}, 1000, 0, 0},
        {"the last seen id", 5, {}, 5, {}, 1000, 0, 0},
        {"one above the last seen id", 5, {}, 6, {}, 1000, 1, 0},
        {"started as the one seen", {}, R"({"-1":"1000"})", 1, {}, 1000, 0, 0},
        {"started earlier than the one seen", {}, R"({"-1":"1000"})", 1, {}, 999, 0, 0},
        {"started a second after the one seen", {}, R"({"-1":"1000"})", 1, {}, 1001, 1, 0},
        {"seen only in another event", {}, R"({"7":"1000"})", 1, {}, 1000, 1, 0},
        {"an event's build, nothing seen", {}, {}, 2, 7, 1000, 0, 1},
        {"an event's build, seen in the event", {}, R"({"7":"1000"})", 2, 7, 1000, 0, 0},
        {"an event's build, seen outside it", {}, R"({"-1":"1000"})", 2, 7, 1000, 0, 1},
        {"no start: it starts now", {}, R"({"-1":"1000"})", 1, {}, {}, 1, 0},
        {"started in the first second", {}, {}, 1, {}, 1, 1, 0},
        {"a seen start that is no number", {}, R"({"-1":"soon"})", 1, {}, 1, 1, 0},
    };
    for (const auto& step : cases) {
        Town town;
        if (step.seenId) {
            town.preferences.SetInt(BadgeController::LastSeenMasterpieceIdKey, *step.seenId);
        }
        if (step.seenStarts) {
            town.preferences.SetString(BadgeController::LastSeenMasterpieceStartTimeKey, *step.seenStarts);
        }
        town.Build(step.id, step.event, step.started);
        town.controller.Initialize();
        EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS), step.dot) << step.what;
        EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS, "7"), step.eventDot) << step.what;
    }
}

// Seeing a build stores its start under its event, "-1" for one outside any event, and its dot goes; one that has
// not started leaves the record as it was.
TEST(MasterpieceDots, SeeingABuildStoresItsStartUnderItsEvent) {
    Town town;
    const auto own = town.Build(1, {}, 1000);
    const auto festival = town.Build(2, 7, 2000);
    const auto waiting = town.Build(3, {}, {});
    town.controller.Initialize();
    ASSERT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS), 2);
    ASSERT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS, "7"), 1);

    town.controller.SetLastSeenMasterpieceStartTime(*own);
    EXPECT_EQ(town.preferences.GetString(BadgeController::LastSeenMasterpieceStartTimeKey), R"({"-1":"1000"})");
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS), 1) << "the one without a start counts as starting now";
    town.controller.SetLastSeenMasterpieceStartTime(*waiting);
    EXPECT_EQ(town.preferences.GetString(BadgeController::LastSeenMasterpieceStartTimeKey), R"({"-1":"1000"})");
    town.controller.SetLastSeenMasterpieceStartTime(*festival);
    EXPECT_EQ(Json::Parse(town.preferences.GetString(BadgeController::LastSeenMasterpieceStartTimeKey)),
              Json::Parse(R"({"-1":"1000","7":"2000"})"));
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS, "7"), 0);
}

// A complete build whose stage the player's points reach is a dot of its event until its reward is claimed, seen or
// not, current or finished.
TEST(MasterpieceDots, AnUnclaimedRewardIsADotOfItsEvent) {
    Town town;
    town.preferences.SetString(BadgeController::LastSeenMasterpieceStartTimeKey, R"({"-1":"5000","7":"5000"})");
    Town::Complete(*town.Build(1, {}, 1000));
    town.Build(2, {}, 1000)->CollectedPoints.Set(99);
    Town::Complete(*town.Build(3, 7, 1000));
    town.controller.Initialize();
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS), 1) << "the complete one only";
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS, "7"), 1);

    auto finished = std::make_shared<MasterpieceModel>();
    finished->MasterpieceId.Set(4);
    finished->RequiredPoints.Set(100);
    Town::Complete(*finished);
    town.history.Masterpieces.Add(finished);
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS), 2) << "a finished build's reward waits too";

    town.account.AddClaimedMasterpieceID(1);
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS), 1);
    town.account.AddClaimedMasterpieceID(4);
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS), 0);
    EXPECT_EQ(town.Dot(BadgeType::MASTERPIECE_REWARDS, "7"), 1);
}

// Without a vault building no slot can be opened, so the vault has no dot; with one, each locked slot that its level
// reaches is a dot, counted again as the vault rises and not as other buildings do.
TEST(VaultDot, EachSlotTheVaultsLevelReachesIsADot) {
    Town town;
    auto slot = std::make_shared<VaultItemModel>(std::make_shared<ResourceModel>("MUD", 0));
    slot->BuildingUnlockLevel.Set(2);
    town.vault.Items.Add(slot);
    town.controller.Initialize();
    EXPECT_EQ(town.Dot(BadgeType::VAULT), 0);

    Town built;
    built.vault.Items.Add(slot);
    const auto vault =
        std::make_shared<BuildingModel>(std::make_shared<BuildingLevelDefinitionModel>(BuildingType::VAULT, 1));
    const auto workshop =
        std::make_shared<BuildingModel>(std::make_shared<BuildingLevelDefinitionModel>(BuildingType::WORKSHOP, 1));
    built.playerBase.BuildingInstances.Add(vault);
    built.playerBase.BuildingInstances.Add(workshop);
    built.controller.Initialize();
    EXPECT_EQ(built.Dot(BadgeType::VAULT), 0) << "the slot waits for level 2";
    vault->Definition.Set(std::make_shared<BuildingLevelDefinitionModel>(BuildingType::VAULT, 2));
    EXPECT_EQ(built.Dot(BadgeType::VAULT), 1);
    slot->IsUnlocked.Set(true);
    EXPECT_EQ(built.Dot(BadgeType::VAULT), 0);
    slot->IsUnlocked.Set(false);
    built.badges.ResetBadgeCount(BadgeType::VAULT);
    workshop->Definition.Set(std::make_shared<BuildingLevelDefinitionModel>(BuildingType::WORKSHOP, 2));
    EXPECT_EQ(built.Dot(BadgeType::VAULT), 0) << "the workshop's rise counts no slot";
}

// A building that can be upgraded adds to the town's dot when it turns so, not when it already was at the start, and
// a ruin does not.
TEST(UpgradableDot, ABuildingCountsWhenItTurnsUpgradable) {
    Town town;
    const auto building = [&](BuildingType type, int level, bool upgradable) {
        auto made = std::make_shared<BuildingModel>(std::make_shared<BuildingLevelDefinitionModel>(type, level));
        made->CanBeUpgraded.Set(upgradable);
        town.playerBase.BuildingInstances.Add(made);
        return made;
    };
    building(BuildingType::WORKSHOP, 1, true);
    const auto vault = building(BuildingType::VAULT, 1, false);
    const auto ruin = building(BuildingType::TRANSFER, 0, false);
    town.controller.Initialize();
    EXPECT_EQ(town.Dot(BadgeType::UPGRADABLE_BUILDINGS), 0);
    vault->CanBeUpgraded.Set(true);
    EXPECT_EQ(town.Dot(BadgeType::UPGRADABLE_BUILDINGS), 1);
    ruin->CanBeUpgraded.Set(true);
    EXPECT_EQ(town.Dot(BadgeType::UPGRADABLE_BUILDINGS), 1) << "a ruin is restored, not upgraded";
    vault->CanBeUpgraded.Set(false);
    EXPECT_EQ(town.Dot(BadgeType::UPGRADABLE_BUILDINGS), 1);
    building(BuildingType::PROFICIENCY, 1, true);
    EXPECT_EQ(town.Dot(BadgeType::UPGRADABLE_BUILDINGS), 1) << "a building that comes upgradable has not turned so";
}

// New skill points are a dot of the workshop until its page is opened; other pages leave it.
TEST(WorkshopDot, NewPointsWaitForTheWorkshopsPage) {
    Town town;
    town.controller.Initialize();
    town.account.SkillPoints.Set(town.account.SkillPoints.Value() + 1);
    EXPECT_EQ(town.Dot(BadgeType::WORKSHOP), 1);
    town.pages.CurrentPage.Set(Page::QUESTS);
    EXPECT_EQ(town.Dot(BadgeType::WORKSHOP), 1);
    town.pages.CurrentPage.Set(Page::WORKSHOP);
    EXPECT_EQ(town.Dot(BadgeType::WORKSHOP), 0);
}

/// The server's answer for the player's profile, holding so many trophies.
std::string ProfileWith(int trophies) {
    std::string badges;
    for (int trophy = 0; trophy < trophies; ++trophy) {
        badges += fmt::format("{}{{\"url\": \"https://badges.example/{}.png\"}}", trophy ? "," : "", trophy);
    }
    return fmt::format(R"({{"profileByUID": {{"uid": "own-uid", "level": 3, "badges": [{}]}}}})", badges);
}

// With a wallet linked, the trophies held at the first start count as seen; each trophy received since is a dot. A
// wallet linked later counts every trophy as new; without one nothing is asked.
TEST(TrophyDot, EachTrophySinceTheLastLookIsADot) {
    Town town;
    town.user.UID.Set("own-uid");
    town.account.WalletAddress.Set("0x00000000000000000000000000000000000f5100");
    town.graphQL.Answer(ProfileWith(2));
    town.controller.Initialize();
    EXPECT_EQ(town.preferences.GetInt(BadgeController::LastAmountOfTrophiesSeenKey, -1), 2);
    town.graphQL.Answer(ProfileWith(3));
    town.signals.Fire(AchievementBadgeReceivedSignal{});
    EXPECT_EQ(town.Dot(BadgeType::NEW_TROPHIES), 1);
    town.graphQL.Answer(ProfileWith(2));
    town.signals.Fire(AchievementBadgeReceivedSignal{});
    EXPECT_EQ(town.Dot(BadgeType::NEW_TROPHIES), 1) << "a look that finds no new trophy leaves the dot";

    Town later;
    later.user.UID.Set("own-uid");
    later.controller.Initialize();
    later.signals.Fire(AchievementBadgeReceivedSignal{});
    EXPECT_TRUE(later.graphQL.Queries.empty()) << "no wallet, nothing asked";
    EXPECT_EQ(later.Dot(BadgeType::NEW_TROPHIES), 0);
    later.account.WalletAddress.Set("0x00000000000000000000000000000000000f5100");
    later.graphQL.Answer(ProfileWith(2));
    later.signals.Fire(AchievementBadgeReceivedSignal{});
    EXPECT_EQ(later.Dot(BadgeType::NEW_TROPHIES), 2);
}

// Only the player's own profile, opened with a wallet linked, clears the trophy dot and counts its trophies as seen.
TEST(TrophyDot, OnlyTheOwnProfileClearsIt) {
    Town town;
    town.user.UID.Set("own-uid");
    town.account.WalletAddress.Set("0x00000000000000000000000000000000000f5100");
    town.preferences.SetInt(BadgeController::LastAmountOfTrophiesSeenKey, 1);
    town.controller.Initialize();
    town.badges.SetBadgeCount(BadgeType::NEW_TROPHIES, {}, 2);
    const auto profileOf = [](const std::string& uid) {
        FullProfileDTO profile;
        profile.Uid = uid;
        profile.Badges.resize(3);
        return std::make_shared<FullProfileModel>(profile);
    };

    town.signals.Fire(ProfileModalOpenedSignal{});
    town.signals.Fire(ProfileModalOpenedSignal{profileOf("other-uid")});
    EXPECT_EQ(town.Dot(BadgeType::NEW_TROPHIES), 2) << "another player's profile";
    EXPECT_EQ(town.preferences.GetInt(BadgeController::LastAmountOfTrophiesSeenKey), 1);

    town.account.WalletAddress.Set("");
    town.signals.Fire(ProfileModalOpenedSignal{profileOf("own-uid")});
    EXPECT_EQ(town.Dot(BadgeType::NEW_TROPHIES), 2) << "no wallet linked";

    town.account.WalletAddress.Set("0x00000000000000000000000000000000000f5100");
    town.signals.Fire(ProfileModalOpenedSignal{profileOf("own-uid")});
    EXPECT_EQ(town.Dot(BadgeType::NEW_TROPHIES), 0);
    EXPECT_EQ(town.preferences.GetInt(BadgeController::LastAmountOfTrophiesSeenKey), 3);
}

} // namespace
} // namespace Trelk::Core
