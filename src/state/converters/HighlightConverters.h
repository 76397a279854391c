/*
 * Moves the highlighted recipes between their stored record and the live model, one converter for
 * each direction.
 */
#pragma once

#include "backend/converters/IConverter.h"
#include "state/dtos/StoredDTOs.h"
#include "state/models/HighlightModel.h"

namespace Trelk::Core::inline Converter {

/// Reads the stored highlights; no record gives none.
class HighlightDeserializeConverter : public IConverter<std::optional<HighlightDTO>, std::shared_ptr<HighlightModel>> {
public:
    std::shared_ptr<HighlightModel> Convert(const std::optional<HighlightDTO>& record) const override {
        auto model = std::make_shared<HighlightModel>();
        // The loop binds directly to a member of the temporary that value_or returns, which keeps
        // the whole temporary alive until the loop ends. Fetching the list through a function that
        // returns a reference might not.
        for (const auto& recipe : record.value_or(HighlightDTO()).HighlightedRecipes) {
            model->HighlightedRecipes.Add(recipe);
        }
        return model;
    }
};

/// Gives the highlights their stored form.
class HighlightSerializeConverter : public IConverter<HighlightModel, HighlightDTO> {
public:
    HighlightDTO Convert(const HighlightModel& model) const override { return {model.HighlightedRecipes.Items()}; }
};

} // namespace Trelk::Core::inline Converter
