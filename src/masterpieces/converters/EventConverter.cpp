/*
 * Copies the event records and their definitions into a new collection model, in the order
 * received. The two lists stay separate: no event is joined to its definition here.
 */
#include "masterpieces/converters/EventConverter.h"

namespace Trelk::Core::inline Converter {

std::shared_ptr<EventCollectionModel> EventConverter::Convert(const EventCollectionDTO& record) const {
    auto collection = std::make_shared<EventCollectionModel>();
    for (const auto& event : record.Events) {
        collection->Events.Add(std::make_shared<EventModel>(event));
    }
    for (const auto& definition : record.EventDefinitions) {
        collection->EventDefinitions.Add(std::make_shared<EventDefinitionModel>(definition));
    }
    return collection;
}

} // namespace Trelk::Core::inline Converter
