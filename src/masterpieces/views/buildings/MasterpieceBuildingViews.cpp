/*
 * Handles taps on three town buildings and ties two of them to an event. The general building
 * picks a masterpiece without an event, the event building the one whose event id matches its own;
 * both announce it with a signal before they navigate. The booster hut opens a modal instead, and
 * follows the claimed state of its event's booster through subscriptions that SetEvent renews.
 */
#include "masterpieces/views/buildings/MasterpieceBuildingViews.h"

#include "app/signals/Signals.h"
#include "app/utils/ReactiveExtensionMethods.h"
#include "masterpieces/factories/MasterpieceModals.h"
#include "masterpieces/models/EventModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/log/Log.h"
#include "state/models/AccountModel.h"
#include "state/models/EventBoosterModel.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(MasterpieceBuildingView, SwapBuildingSprites);
HALVORA_COMPONENT(MasterpieceEventBuildingView);
HALVORA_COMPONENT(EventBoosterHutBuildingView, SwapBuildingSprites);

void MasterpieceBuildingView::NavigateToBuildingFeature() {
    const auto masterpieces = _masterpieceCollectionModel->Masterpieces();
    // The first masterpiece without an event id wins; those of events are reached through their
    // own building.
    const auto current = std::ranges::find_if(masterpieces, [](const auto& each) { return !each->EventId; });
    if (current == masterpieces.end()) {
        Log::Error("No active masterpiece found");
        return;
    }
    _signalBus->Fire(MasterpieceBuildingClickSignal{*current});
    BuildingView::NavigateToBuildingFeature();
}

void MasterpieceEventBuildingView::SetEvent(const std::shared_ptr<EventModel>& event) {
    _eventModel = event;
    _eventSkinName = event ? event->SkinName : "";
}

std::string MasterpieceEventBuildingView::GetBadgePrefix() const {
    return _eventModel ? std::to_string(_eventModel->EventId) : std::string();
}

void MasterpieceEventBuildingView::OnBuildingClick() {
    if (!_eventModel) {
        Log::Error("No running event found with skin name {}", _eventSkinName);
        return;
    }
    const auto masterpieces = _masterpieceCollectionModel->Masterpieces();
    // The optional id is tested before it is read, so masterpieces outside events are passed over.
    const auto found = std::ranges::find_if(
        masterpieces, [this](const auto& each) { return each->EventId && *each->EventId == _eventModel->EventId; });
    if (found == masterpieces.end()) {
        Log::Error("No active masterpiece found");
        return;
    }
    _signalBus->Fire(MasterpieceBuildingClickSignal{*found});
    _pageModel->CurrentPage.Set(*_pageToOpen);
}

void EventBoosterHutBuildingView::SetEvent(const std::shared_ptr<EventModel>& event) {
    // Ends the old event's subscriptions first: their callbacks read _eventModel, which may be
    // null after the next line.
    _booster.Reset();
    _eventModel = event;
    // Clears the look left by the previous event, in case no booster matches the new one.
    GetNode().Set("claimed", false);
    if (!event) {
        return;
    }
    ObserveAll(_accountModel->EventBoosters).Subscribe(_booster, [this](const auto& booster) {
        if (booster->EventId == _eventModel->EventId) {
            // Uses the same lifetime as the outer subscription, so one reset ends both.
            booster->Claimed.Subscribe(_booster, [this](bool claimed) { GetNode().Set("claimed", claimed); });
        }
    });
}

void EventBoosterHutBuildingView::OnBuildingClick() {
    if (_eventModel) {
        CreateEventBoosterHutModal(*_modalFactory, _eventModel);
    }
}

} // namespace Trelk::Core::inline Views
