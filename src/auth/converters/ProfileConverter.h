#pragma once

#include "auth/dtos/ProfileDTO.h"
#include "auth/models/LiteProfileModel.h"
#include "backend/converters/IConverter.h"

namespace Trelk::Core::inline Converter {

using IProfileConverter = IConverter<ProfileDTO, std::shared_ptr<LiteProfileModel>>;

class ProfileConverter final : public IProfileConverter {
public:
    std::shared_ptr<LiteProfileModel> Convert(const ProfileDTO& profile) const override {
        return std::make_shared<LiteProfileModel>(profile);
    }
};

} // namespace Trelk::Core::inline Converter
