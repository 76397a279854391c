#pragma once

#include "platform/async/Task.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AnnouncementCollectionModel;
struct AnnouncementModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Controllers {

/// Shows the first announcement that the player's level allows, a moment after each trigger.
class AnnouncementController : public Owner, public IInitializable {
public:
    static constexpr double ANNOUNCEMENT_DELAY_SECONDS = 3.0;

    AnnouncementController(AnnouncementCollectionModel& announcements, AccountModel& account, ModalFactory& modals)
        : _announcements(announcements), _account(account), _modals(modals) {}

    void Initialize() override;

private:
    void TryShowAnnouncement();
    Task<> ShowAnnouncementWithDelay(std::shared_ptr<AnnouncementModel> announcement);

    AnnouncementCollectionModel& _announcements;
    AccountModel& _account;
    ModalFactory& _modals;
    /// An announcement waits or shows: further triggers must not stack a second modal over it.
    bool _isShowing = false;
};

} // namespace Trelk::Core::inline Controllers
