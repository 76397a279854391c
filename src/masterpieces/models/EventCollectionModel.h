#pragma once

#include "masterpieces/models/EventModel.h"
#include "platform/reactive/ObservableList.h"

namespace Trelk::Core::inline Models {

/// The server's events, and the one among them that the player is shown.
class EventCollectionModel {
public:
    /// A definition that is already known keeps its symbols and boosters.
    void UpdateFrom(const EventCollectionModel& other);

    bool IsEventSymbol(std::string_view symbol) const;
    bool IsEventRunningForSymbol(std::string_view symbol, DateTime now) const;
    /// Empty for an unknown skin.
    std::vector<std::string> GetSymbolsForEvent(std::string_view skinName) const;
    /// The symbols of all definitions, each once.
    std::vector<std::string> GetEventSymbols() const;

    /// These three are null when nothing matches.
    std::shared_ptr<EventDefinitionModel> GetEventDefinitionForSkinName(std::string_view skinName) const;
    std::shared_ptr<EventDefinitionModel> GetEventDefinitionModelForSymbol(std::string_view symbol) const;
    std::shared_ptr<EventModel> GetEventById(int id) const;

    ObservableList<std::shared_ptr<EventModel>> Events;
    ObservableList<std::shared_ptr<EventDefinitionModel>> EventDefinitions;
    ModelProperty<EventModel> CurrentDisplayedEvent;
    /// The displayed event, once it has started.
    ModelProperty<EventModel> CurrentRunningEvent;
};

} // namespace Trelk::Core::inline Models
