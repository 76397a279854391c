/*
 * Converts resources between records and models, with the overload chosen by the argument's type.
 * Serving as an item converter too, it lets reward items end up as the same model as plain
 * resource records.
 */
#pragma once

#include "state/converters/IItemConverter.h"
#include "state/models/ChainResourceModel.h"

namespace Trelk::Core::inline Converter {

/// Turns resource records and reward items into resources, and resources back into records.
class ResourceConverter : public IConverter<ResourceDTO, std::shared_ptr<ResourceModel>>,
                          public IConverter<ResourceModel, ResourceDTO>,
                          public IItemConverter<ResourceModel> {
public:
    using IConverter<ResourceDTO, std::shared_ptr<ResourceModel>>::ConvertAll;

    std::shared_ptr<ResourceModel> Convert(const ResourceDTO& record) const override { return MakeResource(record); }
    ResourceDTO Convert(const ResourceModel& resource) const override { return resource.ToDTO(); }

    // Reads only the symbol and the amount; the item's other fields play no part for this kind.
    std::shared_ptr<ResourceModel> Convert(const ItemDTO& item) const override {
        return MakeResource(item.Symbol, item.Amount);
    }

    // Has its own name because it takes the same argument as the ordinary conversion, and
    // overloads cannot differ by return type alone.
    std::shared_ptr<ChainResourceModel> ConvertOnChain(const ResourceDTO& record) const {
        return std::make_shared<ChainResourceModel>(record);
    }

    std::string GetItemType() const override { return "Resource"; }
};

} // namespace Trelk::Core::inline Converter
