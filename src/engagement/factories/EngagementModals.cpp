/*
 * Opens the modals of quests, announcements, notifications and feedback. Every function pairs a
 * view type with the path of its layout and passes its own arguments on to ModalFactory::Open,
 * whose task it returns without waiting for it. The view headers are included here because Open is
 * instantiated with the view types, which the header merely declares.
 */
#include "engagement/factories/EngagementModals.h"

#include "engagement/views/announcements/AnnouncementModalView.h"
#include "engagement/views/notifications/PromptViews.h"
#include "engagement/views/quests/QuestsView.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Factories {

Task<Ref<MissionsInfoModalView>> CreateMissionsInfoModal(ModalFactory& modals, std::string title,
                                                         std::string description, std::string actionLink,
                                                         bool isForeshadowed, std::shared_ptr<RankModel> rank) {
    // Title, description and link are all strings, so swapping two of them would still compile;
    // keep them in the order in which the view takes them.
    return modals.Open<MissionsInfoModalView>("engagement/quests/MissionsInfoModal", std::move(title),
                                              std::move(description), std::move(actionLink), isForeshadowed,
                                              std::move(rank));
}

Task<Ref<MissionsRankUpOverlay>> CreateMissionsRankUpOverlay(ModalFactory& modals, std::shared_ptr<RankModel> rank,
                                                             std::function<void()> onClose) {
    // The callback is not called here; it moves into the overlay together with the rank.
    return modals.Open<MissionsRankUpOverlay>("engagement/quests/MissionsRankUpOverlay", std::move(rank),
                                              std::move(onClose));
}

Task<Ref<AnnouncementModalView>> CreateAnnouncementModal(ModalFactory& modals,
                                                         std::shared_ptr<AnnouncementModel> announcement) {
    // The announcement is shared with the caller, not copied, so the view works on the same object
    // that the collection may hold.
    return modals.Open<AnnouncementModalView>("engagement/AnnouncementModal", std::move(announcement));
}

Task<Ref<NotificationPermissionView>> CreateNotificationPermissionModal(ModalFactory& modals) {
    return modals.Open<NotificationPermissionView>("engagement/NotificationPermissionModal");
}

Task<Ref<RateUsModalView>> CreateRateUsModal(ModalFactory& modals) {
    return modals.Open<RateUsModalView>("engagement/RateUsModal");
}

Task<Ref<FeedbackModalView>> CreateFeedbackModal(ModalFactory& modals) {
    return modals.Open<FeedbackModalView>("engagement/FeedbackModal");
}

} // namespace Trelk::Core::inline Factories
