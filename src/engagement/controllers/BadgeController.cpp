/*
 * Keeps the red-dot counters in step with the game's models. Initialize sets up one group of
 * subscriptions per badge, and their callbacks write through IBadgeClient. Vault, proficiency,
 * masterpiece and booster counts are worked out again from the models at each change, so they
 * cannot drift; upgradable buildings add up until their page is opened. Trophies and masterpieces
 * also compare against what the player has already seen, which is kept in Preferences.
 */
#include "engagement/controllers/BadgeController.h"

#include "app/signals/Signals.h"
#include "app/utils/ReactiveExtensionMethods.h"
#include "app/utils/Utils.h"
#include "auth/clients/ProfileClient.h"
#include "auth/models/AuthUserModel.h"
#include "auth/models/FullProfileModel.h"
#include "economy/models/VaultModels.h"
#include "engagement/clients/BadgeClient.h"
#include "engagement/models/AccountQuestsModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/di/SignalBus.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"
#include "progression/models/ProficiencyModel.h"
#include "state/models/AccountModel.h"
#include "state/models/EventBoosterModel.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseModel.h"

#include <set>

namespace Trelk::Core::inline Controllers {

BadgeController::BadgeController(IBadgeClient& badges, ProfileClient& profiles, PlayerBaseModel& playerBase,
                                 PageModel& pages, AccountModel& account, ProficiencyModel& proficiency,
                                 VaultModel& vault, MasterpieceCollectionModel& masterpieces,
                                 MasterpieceHistoryModel& history, AuthUserModel& user, AccountQuestsModel& quests,
                                 SignalBus& signals, Preferences& preferences)
    : _badges(badges),
      _profiles(profiles),
      _playerBase(playerBase),
      _pages(pages),
      _account(account),
      _proficiency(proficiency),
      _vault(vault),
      _masterpieces(masterpieces),
      _history(history),
      _user(user),
      _quests(quests),
      _signals(signals),
      _preferences(preferences) {}

void BadgeController::Initialize() {
    // A second run would subscribe everything twice, and one building that becomes upgradable
    // would then add 2 to its counter.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    FollowVault();
    FollowUpgradableBuildings();
    FollowWorkshop();
    FollowProficiency();
    FollowMasterpieces();
    // This one may wait for a profile from the backend; the groups after it are set up without
    // waiting for it.
    LogExceptionIfFaulted(FollowTrophies());
    FollowEventBoosters();
    FollowQuests();
}

void BadgeController::FollowVault() {
    ObserveAll(_vault.Items).Subscribe(Life(), [this](const std::shared_ptr<VaultItemModel>& slot) {
        slot->ProvidedResource->Amount.Changed().Subscribe(Life(), [this] { UpdateVaultBadgeCount(); });
        slot->IsUnlocked.Changed().Subscribe(Life(), [this] { UpdateVaultBadgeCount(); });
    });
    _vault.Items.SubscribeToChanges(Life(), [this] { UpdateVaultBadgeCount(); });
    // The vault building's level decides which slots can be unlocked, so a new definition of that
    // building calls for a new count. Other buildings are filtered out when the change arrives, by
    // their type at that moment.
    ObserveAll(_playerBase.BuildingInstances).Subscribe(Life(), [this](const std::shared_ptr<BuildingModel>& building) {
        building->Definition.Changed().Subscribe(Life(), [this, building] {
            if (building->Type() == BuildingType::VAULT) {
                UpdateVaultBadgeCount();
            }
        });
    });
    UpdateVaultBadgeCount();
}

void BadgeController::UpdateVaultBadgeCount() {
    // Without a vault building no slot can be opened.
    const auto building = _playerBase.GetBuilding(BuildingType::VAULT);
    const auto slots = _vault.Items.Items();
    const int unlockable =
        building
            ? static_cast<int>(std::ranges::count_if(slots,
                                                     [&building](const auto& slot) {
                                                         // With a vault building at level 3 and locked slots
                                                         // that need levels 2, 3 and 5, the count is 2.
                                                         return !slot->IsUnlocked.Value() &&
                                                                slot->BuildingUnlockLevel.Value() <= building->Level();
                                                     }))
            : 0;
    // Slots to unlock take precedence over resources to claim, and the two are never added: two
    // unlockable slots with a claim waiting show 2, and a claim alone shows 1 however many there
    // are.
    if (unlockable > 0) {
        _badges.SetBadgeCount(BadgeType::VAULT, {}, unlockable);
    } else if (_vault.HasClaimable()) {
        _badges.SetBadgeCount(BadgeType::VAULT, {}, 1);
    } else {
        _badges.ResetBadgeCount(BadgeType::VAULT);
    }
}

void BadgeController::FollowUpgradableBuildings() {
    ObserveAll(_playerBase.BuildingInstances).Subscribe(Life(), [this](const std::shared_ptr<BuildingModel>& building) {
        // The first value is the state at subscription and is skipped, so only a later turn to
        // upgradable counts. A turn back to false takes nothing off; the counter falls only when
        // the page below is opened. Buildings at level 0 don't count.
        building->CanBeUpgraded.Observe().Skip(1).Subscribe(Life(), [this, building](bool upgradable) {
            if (upgradable && building->Level() > 0) {
                _badges.ChangeBadgeCountBy(BadgeType::UPGRADABLE_BUILDINGS, {}, 1);
            }
        });
    });
    // The base stands in the town, so the town page is where the player has seen its buildings; the game has no
    // page of the base alone, and a counter that waited for one would never clear.
    _pages.CurrentPage.Subscribe(Life(), [this](Page page) {
        if (page == Page::HALVORA) {
            _badges.ResetBadgeCount(BadgeType::UPGRADABLE_BUILDINGS);
        }
    });
}

void BadgeController::FollowWorkshop() {
    // Only a rise lights the badge, and it always shows 1: going from 3 points to 5 sets 1, while
    // spending from 5 to 3 leaves the badge as it is.
    _account.SkillPoints.Observe().Pairwise().Subscribe(Life(), [this](const Pair<int>& points) {
        if (points.Current - points.Previous > 0) {
            _badges.SetBadgeCount(BadgeType::WORKSHOP, {}, 1);
        }
    });
    _pages.CurrentPage.Subscribe(Life(), [this](Page page) {
        if (page == Page::WORKSHOP) {
            _badges.ResetBadgeCount(BadgeType::WORKSHOP);
        }
    });
}

void BadgeController::FollowProficiency() {
    UpdateProficiencyBadgeCount();
    for (const auto& resource : _proficiency.GetAll()) {
        resource->CollectedAmount.Changed().Subscribe(Life(), [this] { UpdateProficiencyBadgeCount(); });
        resource->NextLevel.Changed().Subscribe(Life(), [this] { UpdateProficiencyBadgeCount(); });
    }
}

// Counts all resources anew, so any trigger may call it at any time; a result of 0 clears the
// badge.
void BadgeController::UpdateProficiencyBadgeCount() {
    const auto all = _proficiency.GetAll();
    _badges.SetBadgeCount(BadgeType::PROFICIENCY, {},
                          static_cast<int>(std::ranges::count_if(all, &ProficiencyResourceModel::IsUpgradeable)));
}

void BadgeController::FollowMasterpieces() {
    _masterpieces.ObserveCurrentAndAdded().Subscribe(
        Life(), [this](const std::shared_ptr<MasterpieceModel>& masterpiece) {
            masterpiece->CollectedPoints.Subscribe(Life(), [this] { UpdateMasterpieceBadgeCount(); });
        });
    // A claim takes a reward off the count, and a masterpiece that enters the history can bring
    // one, so both lead to a recount.
    _account.ClaimedMasterpieceIds.Added.Subscribe(Life(), [this] { UpdateMasterpieceBadgeCount(); });
    _history.Masterpieces.Added.Subscribe(Life(), [this] { UpdateMasterpieceBadgeCount(); });
    UpdateMasterpieceBadgeCount();
}

// Reads the last seen id and start times from Preferences at every call, so the stored values win
// over those in memory. With no id stored, -1 makes every id from 0 up count as unseen.
void BadgeController::UpdateMasterpieceBadgeCount() {
    lastSeenId = _preferences.GetInt(LastSeenMasterpieceIdKey, -1);
    try {
        std::map<int, std::string> times;
        for (const auto& [event, start] : ParseJson<std::map<std::string, std::string>>(
                 _preferences.GetString(LastSeenMasterpieceStartTimeKey, "{}"))) {
            times[std::stoi(event)] = start;
        }
        // The map is replaced only after every entry has parsed; malformed JSON or a key that
        // isn't a number leaves the previous times in place.
        lastSeenMasterpiecesStartTimes = std::move(times);
    } catch (const std::exception& error) {
        Log::Error("Failed to load last seen masterpiece start times: {}", error.what());
    }
    // A set, so an event with several masterpieces is counted and written once.
    std::set<int> events;
    for (const auto& masterpiece : _masterpieces.Masterpieces()) {
        if (masterpiece->EventId) {
            events.insert(*masterpiece->EventId);
        }
    }
    for (const int event : events) {
        _badges.SetBadgeCount(BadgeType::MASTERPIECE_REWARDS, std::to_string(event), CountFor(event));
    }
    // The counter without a prefix covers only masterpieces that belong to no event; it is not a
    // total over the events.
    _badges.SetBadgeCount(BadgeType::MASTERPIECE_REWARDS, {}, CountFor(std::nullopt));
}

// Adds two things for one event, or for no event when the id is empty: rewards ready to claim,
// current or in the history, and current masterpieces not yet seen. A current masterpiece that is
// both claimable and unseen therefore adds 2.
int BadgeController::CountFor(std::optional<int> eventId) const {
    const auto isClaimable = [&](const std::shared_ptr<MasterpieceModel>& masterpiece) {
        return masterpiece->IsClaimable() && !_account.IsMasterpieceRewardClaimed(masterpiece->MasterpieceId.Value()) &&
               masterpiece->EventId == eventId;
    };
    const auto current = _masterpieces.Masterpieces();
    int count = static_cast<int>(std::ranges::count_if(current, isClaimable)) +
                static_cast<int>(std::ranges::count_if(_history.Masterpieces.Items(), isClaimable));

    const auto seen = lastSeenMasterpiecesStartTimes.find(eventId.value_or(GameLastSeenMasterpieceDictionaryId));
    int64_t seenStart = 0;
    if (seen != lastSeenMasterpiecesStartTimes.end()) {
        try {
            seenStart = std::stoll(seen->second);
        } catch (const std::exception&) {
            // An unreadable time counts as never seen, the same as a missing entry.
            seenStart = 0;
        }
    }
    const int64_t now = ToUnixTimeSeconds(Clock::UtcNow());
    for (const auto& masterpiece : current) {
        // A masterpiece without a start time is taken to start now, which puts it after any seen
        // time in the past.
        const int64_t started = masterpiece->StartedAt ? ToUnixTimeSeconds(*masterpiece->StartedAt) : now;
        // Both tests must pass. With last seen id 4 and seen start 1000, id 5 started at 1001
        // counts, id 5 started at 1000 does not, and neither does id 4 at any time. The strict
        // comparison keeps the very masterpiece whose start was recorded from counting as new.
        if (masterpiece->EventId == eventId && masterpiece->MasterpieceId.Value() > lastSeenId && started > seenStart) {
            ++count;
        }
    }
    return count;
}

// Records the start under the masterpiece's event, or under the shared key when it has none.
// Without a start time nothing is stored and no badge changes.
void BadgeController::SetLastSeenMasterpieceStartTime(const MasterpieceModel& masterpiece) {
    if (!masterpiece.StartedAt) {
        return;
    }
    try {
        lastSeenMasterpiecesStartTimes[masterpiece.EventId.value_or(GameLastSeenMasterpieceDictionaryId)] =
            std::to_string(ToUnixTimeSeconds(*masterpiece.StartedAt));
        auto stored = Json::Object();
        for (const auto& [event, start] : lastSeenMasterpiecesStartTimes) {
            stored[std::to_string(event)] = start;
        }
        // The write has to come before the recount: UpdateMasterpieceBadgeCount reloads the map
        // from Preferences and would otherwise drop the time just set.
        _preferences.SetString(LastSeenMasterpieceStartTimeKey, stored.ToString());
        UpdateMasterpieceBadgeCount();
    } catch (const std::exception& error) {
        Log::Error("Failed to set last seen masterpiece start time: {}", error.what());
    }
}

bool BadgeController::HasWallet() const {
    return !_account.WalletAddress.Value().empty();
}

Task<> BadgeController::FollowTrophies() {
    // On the first run with a wallet, the trophies already held become the baseline, so a player
    // with 12 of them doesn't see 12 new ones. It is stored before the signal is followed, because
    // CountNewTrophies takes a missing value as 0.
    if (!_preferences.HasKey(LastAmountOfTrophiesSeenKey) && HasWallet()) {
        const auto profile = co_await _profiles.GetFullProfile(_user.UID.Value());
        _preferences.SetInt(LastAmountOfTrophiesSeenKey, static_cast<int>(profile->Badges.size()));
    }
    _signals.Subscribe<AchievementBadgeReceivedSignal>(Life(), [this] { LogExceptionIfFaulted(CountNewTrophies()); });
    _signals.Subscribe<ProfileModalOpenedSignal>(Life(), [this](const ProfileModalOpenedSignal& opened) {
        // Only the player's own profile marks trophies as seen; opening someone else's must not
        // overwrite the baseline with their amount.
        if (opened.Profile && opened.Profile->UID == _user.UID.Value() && HasWallet()) {
            _preferences.SetInt(LastAmountOfTrophiesSeenKey, static_cast<int>(opened.Profile->Badges.size()));
            _badges.ResetBadgeCount(BadgeType::NEW_TROPHIES);
        }
    });
}

Task<> BadgeController::CountNewTrophies() {
    if (!HasWallet()) {
        co_return;
    }
    const auto profile = co_await _profiles.GetFullProfile(_user.UID.Value());
    // The difference is taken against the baseline and set, not added: with 10 seen, 12 held gives
    // 2, and one more trophy gives 3. With no difference, the counter is left alone.
    const int fresh = static_cast<int>(profile->Badges.size()) - _preferences.GetInt(LastAmountOfTrophiesSeenKey, 0);
    if (fresh > 0) {
        _badges.SetBadgeCount(BadgeType::NEW_TROPHIES, {}, fresh);
    }
}

void BadgeController::FollowEventBoosters() {
    // One booster's state must not hide another's: the counter looks at all of them, after every change.
    ObserveAll(_account.EventBoosters).Subscribe(Life(), [this](const std::shared_ptr<EventBoosterModel>& booster) {
        booster->Claimed.Subscribe(Life(), [this] { UpdateEventBoosterBadgeCount(); });
    });
    _account.EventBoosters.SubscribeToChanges(Life(), [this] { UpdateEventBoosterBadgeCount(); });
}

// Shows 1 if at least one booster is unclaimed and has a positive NFT amount, and 0 otherwise,
// however many qualify.
void BadgeController::UpdateEventBoosterBadgeCount() {
    const bool claimable = std::ranges::any_of(_account.EventBoosters.Items(), [](const auto& booster) {
        return !booster->Claimed.Value() && booster->NFTsAmount > 0;
    });
    _badges.SetBadgeCount(BadgeType::CLAIMABLE_EVENT_BOOSTER, {}, claimable ? 1 : 0);
}

// The counting itself happens where the quests are loaded; here each counter is only copied to its
// badge.
void BadgeController::FollowQuests() {
    const std::pair<const Property<int>*, BadgeType> counters[] = {
        {&_quests.UnclaimedQuests, BadgeType::CLAIMABLE_QUESTS},
        {&_quests.UnclaimedOnceQuests, BadgeType::CLAIMABLE_ONCE_QUESTS},
        {&_quests.UnclaimedDailyQuests, BadgeType::CLAIMABLE_DAILY_QUESTS},
        {&_quests.UnclaimedWeeklyQuests, BadgeType::CLAIMABLE_WEEKLY_QUESTS},
        {&_quests.UnclaimedSpecialQuests, BadgeType::CLAIMABLE_SPECIAL_QUESTS},
        {&_quests.UnclaimedSocialQuests, BadgeType::CLAIMABLE_SOCIAL_QUESTS}};
    for (const auto& [counter, type] : counters) {
        // The badge type is captured by value because the table is local and gone when the
        // callbacks run; the counters belong to the quests model.
        counter->Subscribe(Life(), [this, type](int count) { _badges.SetBadgeCount(type, {}, count); });
    }
}

} // namespace Trelk::Core::inline Controllers
