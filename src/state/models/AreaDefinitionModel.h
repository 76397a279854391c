#pragma once

#include "state/dtos/DefinitionDTOs.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

/// What one area of a land plot can hold.
struct AreaDefinitionModel {
    explicit AreaDefinitionModel(const AreaDefinitionDTO& record)
        : Type(record.Type),
          Symbol(record.Symbol),
          FactorySlotsCount(record.FactorySlotsCount),
          RefundFactor(record.RefundFactor),
          Cost(MakeResource(record.Cost)),
          HasWorkers(record.WorkerHut) {}

    /// The player chooses a flexible area's product.
    bool IsFlexibleArea() const { return Symbol.empty(); }
    bool CanEnableWorkerHut() const { return HasWorkers && Type == AreaType::Factory; }

    AreaType Type;
    std::string Symbol;
    int FactorySlotsCount;
    /// The share of the building and upgrade costs that comes back when the product is changed.
    float RefundFactor;
    /// Null for an area that is free.
    std::shared_ptr<ResourceModel> Cost;
    bool HasWorkers;
};

} // namespace Trelk::Core::inline Models
