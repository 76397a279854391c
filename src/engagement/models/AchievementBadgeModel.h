/*
 * Wraps a trophy record as an item, so that it can be handled like other rewards. The strings are
 * copied from the record, and the badge name serves as the item's id.
 */
#pragma once

#include "engagement/dtos/AchievementBadgeDTO.h"
#include "state/models/IItemModel.h"

namespace Trelk::Core::inline Models {

/// A trophy, as a reward or in a profile.
class AchievementBadgeModel final : public IItemModel {
public:
    AchievementBadgeModel() = default;
    explicit AchievementBadgeModel(const AchievementBadgeDTO& badge)
        : BadgeName(badge.BadgeName),
          URL(badge.Url),
          Description(badge.Description),
          DisplayName(badge.DisplayName),
          InfoURL(badge.InfoUrl) {}

    std::string Id() const override { return BadgeName; }
    // Refuses to merge, so a second trophy stays an item of its own even under the same name.
    bool Combine(const IItemModel&) override { return false; }
    // A trophy has no quantity, so it never counts as empty.
    bool HasAnyAmount() const override { return true; }
    // The copy has its own strings, so changing it leaves this one as it was.
    std::shared_ptr<IItemModel> Clone() const override { return std::make_shared<AchievementBadgeModel>(*this); }

    std::string BadgeName;
    std::string URL;
    std::string Description;
    std::string DisplayName;
    std::string InfoURL;
};

} // namespace Trelk::Core::inline Models
