/*
 * Declares the controller behind the badge counters, with separate groups of methods for the
 * vault, buildings, workshop, proficiency, masterpieces, trophies, event boosters and quests.
 * Initialize is the public entry point, and SetLastSeenMasterpieceStartTime is the one other
 * public call, for a given masterpiece. The rest of the state is what was last seen, so that
 * counts can be set against it.
 */
#pragma once

#include "engagement/models/BadgeModel.h"
#include "platform/async/Task.h"

#include <map>

namespace Trelk {
class Preferences;
class SignalBus;
} // namespace Trelk

namespace Trelk::Core::inline Models {
class AccountModel;
class AccountQuestsModel;
class AuthUserModel;
class MasterpieceCollectionModel;
class MasterpieceHistoryModel;
class MasterpieceModel;
class PageModel;
class PlayerBaseModel;
class ProficiencyModel;
class VaultModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class IBadgeClient;
class ProfileClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Controllers {

/// Keeps the red-dot counters in step with what waits for the player.
class BadgeController : public Owner {
public:
    // Has the same type as the keys of lastSeenMasterpiecesStartTimes. Being negative, it stays
    // apart from keys of zero and above.
    static constexpr int GameLastSeenMasterpieceDictionaryId = -1;
    static constexpr auto LastSeenMasterpieceStartTimeKey = "LastSeenMasterpieceStartTime";
    static constexpr auto LastSeenMasterpieceIdKey = "LastSeenMasterpieceId";
    static constexpr auto LastAmountOfTrophiesSeenKey = "LastAmountOfTrophiesSeen";

    // The thirteen collaborators are kept as references, not owned, so each of them must outlive
    // this controller.
    BadgeController(IBadgeClient& badges, ProfileClient& profiles, PlayerBaseModel& playerBase, PageModel& pages,
                    AccountModel& account, ProficiencyModel& proficiency, VaultModel& vault,
                    MasterpieceCollectionModel& masterpieces, MasterpieceHistoryModel& history, AuthUserModel& user,
                    AccountQuestsModel& quests, SignalBus& signals, Preferences& preferences);

    /// Once the remote data is in; a second call does nothing.
    void Initialize();
    void SetLastSeenMasterpieceStartTime(const MasterpieceModel& masterpiece);

private:
    void FollowVault();
    void UpdateVaultBadgeCount();
    void FollowUpgradableBuildings();
    void FollowWorkshop();
    void FollowProficiency();
    void UpdateProficiencyBadgeCount();
    void FollowMasterpieces();
    void UpdateMasterpieceBadgeCount();
    int CountFor(std::optional<int> eventId) const;
    Task<> FollowTrophies();
    // Returns a Task, unlike the other counts. A caller that does not await it cannot assume the
    // count is up to date on the next line.
    Task<> CountNewTrophies();
    void FollowEventBoosters();
    void UpdateEventBoosterBadgeCount();
    void FollowQuests();
    bool HasWallet() const;

    IBadgeClient& _badges;
    ProfileClient& _profiles;
    PlayerBaseModel& _playerBase;
    PageModel& _pages;
    AccountModel& _account;
    ProficiencyModel& _proficiency;
    VaultModel& _vault;
    MasterpieceCollectionModel& _masterpieces;
    MasterpieceHistoryModel& _history;
    AuthUserModel& _user;
    AccountQuestsModel& _quests;
    SignalBus& _signals;
    Preferences& _preferences;

    // Stays at -1 until an id is stored.
    int lastSeenId = -1;
    std::map<int, std::string> lastSeenMasterpiecesStartTimes;
    bool _isInitialized = false;
};

} // namespace Trelk::Core::inline Controllers
