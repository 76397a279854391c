/*
 * Copies the tracking flag between the live model and its record. A new flag has to be added in
 * both directions to be kept.
 */
#pragma once

#include "services/dtos/TrackingMetadataDTO.h"
#include "services/models/TrackingMetadataModel.h"

namespace Trelk::Core::inline Converter {

/// Between the tracking flags and their stored record.
class TrackingMetadataConverter {
public:
    TrackingMetadataDTO Convert(const TrackingMetadataModel& model) const {
        return {model.IsFirstShopVisitTracked.Value()};
    }

    // Builds a separate model, which TrackingMetadataClient copies into the shared one, so that
    // the subscribers there stay.
    std::shared_ptr<TrackingMetadataModel> Convert(const TrackingMetadataDTO& dto) const {
        auto model = std::make_shared<TrackingMetadataModel>();
        model->IsFirstShopVisitTracked.Set(dto.IsFirstShopVisitTracked);
        return model;
    }
};

} // namespace Trelk::Core::inline Converter
