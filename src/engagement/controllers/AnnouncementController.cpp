/*
 * Picks the first announcement active for the player's level and shows it after a delay, one at a
 * time. Closing a modal triggers nothing; the next announcement waits for an addition or a level
 * change.
 */
#include "engagement/controllers/AnnouncementController.h"

#include "app/utils/Utils.h"
#include "engagement/factories/EngagementModals.h"
#include "engagement/models/AnnouncementModels.h"
#include "platform/async/Frame.h"
#include "platform/reactive/ScopeExit.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

void AnnouncementController::Initialize() {
    if (!_announcements.Announcements.empty()) {
        TryShowAnnouncement();
    }
    _announcements.OnAnnouncementAdded.Subscribe(Life(), [this] { TryShowAnnouncement(); });
    _account.LevelIndex.Subscribe(Life(), [this] { TryShowAnnouncement(); });
}

void AnnouncementController::TryShowAnnouncement() {
    if (_isShowing) {
        return;
    }
    // The index counts from zero: index 0 is level 1.
    const int level = _account.LevelIndex.Value() + 1;
    const auto& all = _announcements.Announcements;
    const auto first =
        std::ranges::find_if(all, [level](const auto& announcement) { return announcement->IsActiveForLevel(level); });
    if (first != all.end()) {
        LogExceptionIfFaulted(ShowAnnouncementWithDelay(*first));
    }
}

// The announcement is held by value, so it survives changes to the list during the delay.
Task<> AnnouncementController::ShowAnnouncementWithDelay(std::shared_ptr<AnnouncementModel> announcement) {
    _isShowing = true;
    // Clears the flag on an exception too; otherwise no announcement could show again.
    ScopeExit done([this] { _isShowing = false; });
    co_await Delay(Seconds(ANNOUNCEMENT_DELAY_SECONDS));
    const auto modal = co_await CreateAnnouncementModal(_modals, announcement);
    co_await WaitUntil([modal] { return !modal; });
}

} // namespace Trelk::Core::inline Controllers
