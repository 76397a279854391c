#pragma once

#include "backend/converters/IConverter.h"
#include "masterpieces/models/EventCollectionModel.h"

namespace Trelk::Core::inline Converter {

/// Reads the events and their definitions. None of them is displayed yet.
class EventConverter : public IConverter<EventCollectionDTO, std::shared_ptr<EventCollectionModel>> {
public:
    std::shared_ptr<EventCollectionModel> Convert(const EventCollectionDTO& record) const override;
};

} // namespace Trelk::Core::inline Converter
