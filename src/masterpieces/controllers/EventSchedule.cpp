/*
 * Answers the town's questions about events by forwarding them to two sources: the event
 * collection for symbols and running events, and the controller for boosters. The collection
 * queries leave the lazily taken controller alone, so they can be used without creating it.
 */
#include "masterpieces/controllers/EventSchedule.h"

#include "masterpieces/controllers/EventController.h"
#include "masterpieces/models/EventCollectionModel.h"

namespace Trelk::Core::inline Models {

bool EventSchedule::IsEventSymbol(std::string_view symbol) const {
    return _events.IsEventSymbol(symbol);
}

bool EventSchedule::IsEventRunningForSymbol(std::string_view symbol, DateTime now) const {
    return _events.IsEventRunningForSymbol(symbol, now);
}

std::vector<std::string> EventSchedule::GetSymbolsForEvent(std::string_view skinName) const {
    return _events.GetSymbolsForEvent(skinName);
}

// Maps the running event to its skin name, and to an empty optional while no event runs.
Stream<std::optional<std::string>> EventSchedule::ObserveRunningEventSkin() const {
    return _events.CurrentRunningEvent.Observe().Select(
        [](const std::shared_ptr<EventModel>& event) { return event ? std::optional(event->SkinName) : std::nullopt; });
}

bool EventSchedule::IsEventBoosterAvailableForSymbol(std::string_view symbol) const {
    const auto definition = _controller->GetEventDefinitionModelForSymbol(symbol);
    // A symbol without a definition belongs to no event and gives false.
    return definition && definition->EventBoosterAvailableForEvent();
}

int EventSchedule::AvailableEventBoostersForUser(std::string_view symbol) const {
    return _controller->AvailableEventBoostersForUser(symbol);
}

} // namespace Trelk::Core::inline Models
