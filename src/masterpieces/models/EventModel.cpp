/*
 * Turns event DTOs into models, refreshes a held event in place and decides from a given time
 * whether it is running or over. The caller passes the time in, so the models read no clock.
 */
#include "masterpieces/models/EventModel.h"

namespace Trelk::Core::inline Models {

EventModel::EventModel(const EventDTO& event)
    : EventId(event.Id),
      Name(event.Name),
      StartTime(event.StartTime.value_or(DateTime::MaxValue)),
      EndTime(event.EndTime),
      MinLevelIndex(event.MinLevelIndex),
      SkinName(event.SkinName),
      DetailsText(event.DetailsText),
      InfoText(event.InfoText),
      Code(event.Code) {}

// Only the id and the end time count, so events that differ in name or start still compare equal.
bool EventModel::operator==(const EventModel& other) const {
    return EventId == other.EventId && EndTime.Value() == other.EndTime.Value();
}

void EventModel::UpdateFrom(const EventModel& other) {
    Name = other.Name;
    StartTime = other.StartTime;
    // EndTime is set through its Property, while the other fields are plain values and are simply
    // overwritten.
    EndTime.Set(other.EndTime.Value());
    MinLevelIndex = other.MinLevelIndex;
    SkinName = other.SkinName;
    DetailsText = other.DetailsText;
    InfoText = other.InfoText;
}

bool EventModel::IsRunning(DateTime now) const {
    const auto& end = EndTime.Value();
    // The start is inclusive and the end exclusive: from 10:00 to 12:00, an event runs at 10:00
    // but no longer at 12:00.
    return StartTime <= now && (!end || *end > now);
}

bool EventModel::IsEnded(DateTime now) const {
    const auto& end = EndTime.Value();
    // An open-ended event is never ended.
    return end && *end < now;
}

EventDefinitionModel::EventDefinitionModel(const EventDefinitionDTO& definition)
    : SkinName(definition.SkinName), Symbols(definition.Symbols), Boosters(definition.Boosters) {}

bool EventDefinitionModel::HasSymbol(std::string_view symbol) const {
    return std::ranges::count(Symbols, symbol) > 0;
}

} // namespace Trelk::Core::inline Models
