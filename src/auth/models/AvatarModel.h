#pragma once

#include "auth/dtos/ProfileDTO.h"
#include "state/models/IItemModel.h"

namespace Trelk::Core::inline Models {

/// A picture that the player may choose, or win as a reward.
class AvatarModel final : public IItemModel {
public:
    AvatarModel() = default;
    AvatarModel(std::optional<std::string> url, bool isEns) : URL(std::move(url)), IsENS(isEns) {}
    explicit AvatarModel(const AvatarDTO& avatar) : AvatarModel(avatar.AvatarUrl, avatar.IsEns) {}

    std::string Id() const override { return URL.value_or(""); }
    bool Combine(const IItemModel&) override { return false; }
    bool HasAnyAmount() const override { return false; }
    std::shared_ptr<IItemModel> Clone() const override { return std::make_shared<AvatarModel>(*this); }

    /// Absent for the default picture.
    std::optional<std::string> URL;
    bool IsENS = false;
};

} // namespace Trelk::Core::inline Models
