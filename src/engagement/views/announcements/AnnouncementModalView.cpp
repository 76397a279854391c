/*
 * Shows one announcement and reports it as read when the player leaves it. Both exits run through
 * CloseAsync, which tells the server, drops the announcement from the local collection and
 * destroys the view; the event button then also fires a signal.
 */
#include "engagement/views/announcements/AnnouncementModalView.h"

#include "app/signals/Signals.h"
#include "app/utils/Utils.h"
#include "engagement/clients/AnnouncementClient.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/di/SignalBus.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AnnouncementModalView, Close, OnGoToEventButtonClicked);

void AnnouncementModalView::Initialize(std::shared_ptr<AnnouncementModel> announcement) {
    _announcement = std::move(announcement);
    _title.SetText(_announcement->Title);
    _body.SetText(_announcement->Body);
    _goToEventButton.SetActive(_announcement->GoToEvent);
    GetNode().Set("banner", _announcement->GoToEvent ? "banners/event_blossom" : "banners/news_update");
}

void AnnouncementModalView::Close() {
    LogExceptionIfFaulted(CloseAsync());
}

Task<> AnnouncementModalView::CloseAsync() {
    // Members are still used after the await, so the view has to outlive it.
    const auto keepAlive = KeepAlive();
    try {
        co_await _client.MarkAnnouncementRead(_announcement->Id);
        // Reached only when the server call succeeded; after a failure the announcement stays in
        // the collection.
        _announcements.RemoveSilently(_announcement);
    } catch (const std::exception& error) {
        // The player can still close it; the server lists it again with the next state, as unread.
        Log::Error("Failed to mark the announcement {} read: {}", _announcement->Id, error.what());
    }
    Destroy();
}

Task<> AnnouncementModalView::OnGoToEventButtonClicked() {
    const auto keepAlive = KeepAlive();
    co_await CloseAsync();
    // Runs even if marking as read failed, since CloseAsync swallows that error. Without a
    // displayed event there is nowhere to go.
    if (_events.CurrentDisplayedEvent.Value()) {
        _signals.TryFire(AnnouncementGoToClicked{AnnouncementGoType::TO_EVENT});
    }
}

} // namespace Trelk::Core::inline Views
