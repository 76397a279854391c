/*
 * Carries out the answers to three prompts: push permission, store rating and feedback by mail.
 * Declining to rate leads on to the feedback prompt.
 */
#include "engagement/views/notifications/PromptViews.h"

#include "app/utils/DeviceUtils.h"
#include "auth/models/AuthUserModel.h"
#include "engagement/controllers/NotificationController.h"
#include "engagement/factories/EngagementModals.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(NotificationPermissionView, RequestPermission, Close);
HALVORA_COMPONENT(RateUsModalView, DoRate, Cancel, Close);
HALVORA_COMPONENT(FeedbackModalView, ProvideFeedback, Close);

Task<> NotificationPermissionView::Close() {
    const auto keepAlive = KeepAlive();
    // The prompt disappears before registration starts, and keepAlive lets the coroutine still use
    // _notifications afterwards.
    Destroy();
    co_await _notifications.RegisterForPush();
}

void RateUsModalView::DoRate() {
    _device.OpenUrl(IsIOS(_device) ? _links.IOSStore : _links.AndroidStore);
    Close();
}

Task<> RateUsModalView::Cancel() {
    const auto keepAlive = KeepAlive();
    // The rating modal closes only after this await; if it throws, the modal stays open.
    co_await CreateFeedbackModal(_modals);
    Close();
}

void FeedbackModalView::ProvideFeedback() {
    EmailUtils::SendFeedbackEmail(_device, _links, _user.UID.Value(), GetVersionString(_device, _build));
}

} // namespace Trelk::Core::inline Views
