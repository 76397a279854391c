/*
 * Declares one function for each modal of this area, so that callers can open it without knowing
 * its layout path. Models and views are only declared forward, which keeps their headers out of
 * every caller. A caller that uses members of the opened view has to include that view's header
 * itself.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk::Core::inline Models {
struct AnnouncementModel;
struct RankModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {
class AnnouncementModalView;
class FeedbackModalView;
class NotificationPermissionView;
class RateUsModalView;
class MissionsInfoModalView;
class MissionsRankUpOverlay;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

// Declared inside Factories, since the functions below name it unqualified and the namespace must
// match that of the real class.
class ModalFactory;

Task<Ref<MissionsInfoModalView>> CreateMissionsInfoModal(ModalFactory& modals, std::string title,
                                                         std::string description, std::string actionLink,
                                                         bool isForeshadowed, std::shared_ptr<RankModel> rank);
// Takes the callback by value and passes it on to the overlay, so whatever it captures must live
// as long as the overlay may call it.
Task<Ref<MissionsRankUpOverlay>> CreateMissionsRankUpOverlay(ModalFactory& modals, std::shared_ptr<RankModel> rank,
                                                             std::function<void()> onClose);

Task<Ref<AnnouncementModalView>> CreateAnnouncementModal(ModalFactory& modals,
                                                         std::shared_ptr<AnnouncementModel> announcement);

Task<Ref<NotificationPermissionView>> CreateNotificationPermissionModal(ModalFactory& modals);
Task<Ref<RateUsModalView>> CreateRateUsModal(ModalFactory& modals);
Task<Ref<FeedbackModalView>> CreateFeedbackModal(ModalFactory& modals);

} // namespace Trelk::Core::inline Factories
