/*
 * Merges fresh event data into the held lists and answers questions about events, their skins and
 * their symbols. An event leads to its definition through the skin name, and the definition holds
 * the symbols; lookups search the lists directly, so there is no index to keep in step.
 */
#include "masterpieces/models/EventCollectionModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void EventCollectionModel::UpdateFrom(const EventCollectionModel& other) {
    // Definitions are matched by skin name alone, so a change in symbols or boosters does not make
    // one count as new.
    CollectionDiff::ApplyDiff(EventDefinitions, other.EventDefinitions.Items(),
                              [](const auto& fresh, const auto& held) { return fresh->SkinName == held->SkinName; });
    CollectionDiff::ApplyDiff(Events, other.Events.Items());
}

bool EventCollectionModel::IsEventSymbol(std::string_view symbol) const {
    return GetEventDefinitionModelForSymbol(symbol) != nullptr;
}

// Looks at the displayed event, not at CurrentRunningEvent, and checks the time itself. False when
// no event is displayed, when it is not running at the given time, or when its skin has no such
// symbol.
bool EventCollectionModel::IsEventRunningForSymbol(std::string_view symbol, DateTime now) const {
    const auto& event = CurrentDisplayedEvent.Value();
    return event && event->IsRunning(now) && std::ranges::count(GetSymbolsForEvent(event->SkinName), symbol) > 0;
}

std::vector<std::string> EventCollectionModel::GetSymbolsForEvent(std::string_view skinName) const {
    const auto definition = EventDefinitions.Find([&](const auto& each) { return each->SkinName == skinName; });
    return definition ? definition->Symbols : std::vector<std::string>();
}

std::vector<std::string> EventCollectionModel::GetEventSymbols() const {
    std::vector<std::string> symbols;
    for (const auto& definition : EventDefinitions) {
        for (const auto& symbol : definition->Symbols) {
            // Keeps the order of first appearance: definitions with A, B and B, C give A, B, C.
            if (std::ranges::count(symbols, symbol) == 0) {
                symbols.push_back(symbol);
            }
        }
    }
    return symbols;
}

std::shared_ptr<EventDefinitionModel>
EventCollectionModel::GetEventDefinitionForSkinName(std::string_view skinName) const {
    // Ignores case, whereas GetSymbolsForEvent needs the exact spelling.
    return EventDefinitions.Find([&](const auto& each) { return EqualsIgnoreCase(each->SkinName, skinName); });
}

std::shared_ptr<EventDefinitionModel>
EventCollectionModel::GetEventDefinitionModelForSymbol(std::string_view symbol) const {
    return EventDefinitions.Find([&](const auto& each) { return each->HasSymbol(symbol); });
}

std::shared_ptr<EventModel> EventCollectionModel::GetEventById(int id) const {
    return Events.Find([&](const auto& event) { return event->EventId == id; });
}

} // namespace Trelk::Core::inline Models
