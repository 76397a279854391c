#pragma once

#include "app/dtos/SettingsDTO.h"
#include "app/models/SettingsModel.h"

namespace Trelk::Core::inline Converter {

/// Between the settings and their stored record.
class SettingsConverter {
public:
    SettingsDTO Convert(const SettingsModel& model) const {
        return {model.ScrollSpeedFactor.Value(), model.SoundEnabled.Value(), model.MusicEnabled.Value()};
    }

    /// An absent record gives the defaults.
    std::shared_ptr<SettingsModel> Convert(const std::optional<SettingsDTO>& dto) const {
        auto model = std::make_shared<SettingsModel>();
        if (dto) {
            model->ScrollSpeedFactor.Set(dto->ScrollSpeedFactor);
            model->SoundEnabled.Set(dto->SoundEnabled);
            model->MusicEnabled.Set(dto->MusicEnabled);
        }
        return model;
    }
};

} // namespace Trelk::Core::inline Converter
