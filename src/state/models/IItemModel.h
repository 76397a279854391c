#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Trelk::Core::inline Models {

/// Something that a player can be given as a reward.
class IItemModel {
public:
    virtual ~IItemModel() = default;

    /// What makes two items the same thing.
    virtual std::string Id() const = 0;
    /// Absorbs an item of the same id; false when the two must stay apart.
    virtual bool Combine(const IItemModel& other) = 0;
    virtual bool HasAnyAmount() const = 0;
    virtual std::shared_ptr<IItemModel> Clone() const = 0;
};

using ItemList = std::vector<std::shared_ptr<IItemModel>>;

} // namespace Trelk::Core::inline Models
