#pragma once

#include "masterpieces/dtos/MasterpieceDTO.h"
#include "masterpieces/models/MasterpieceRewardModels.h"
#include "state/converters/IItemConverter.h"

#include <map>

namespace Trelk::Core::inline Models {
class AchievementBadgeModel;
class AvatarModel;
class OnChainTokenModel;
class ResourceModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {

/// Reads an avatar reward.
class AvatarItemConverter : public IItemConverter<AvatarModel> {
public:
    std::string GetItemType() const override { return "Avatar"; }
    std::shared_ptr<AvatarModel> Convert(const ItemDTO& item) const override;
};

/// Reads a trophy reward.
class AchievementBadgeItemConverter : public IItemConverter<AchievementBadgeModel> {
public:
    std::string GetItemType() const override { return "Badge"; }
    std::shared_ptr<AchievementBadgeModel> Convert(const ItemDTO& item) const override;
};

/// Hands each reward item to the converter of its kind.
class ItemConverter : public IConverter<ItemDTO, std::shared_ptr<IItemModel>> {
public:
    ItemConverter(const IItemConverter<ResourceModel>& resources, const IItemConverter<AvatarModel>& avatars,
                  const IItemConverter<AchievementBadgeModel>& badges, const IItemConverter<OnChainTokenModel>& tokens);

    /// Null for a kind that this client does not know.
    std::shared_ptr<IItemModel> Convert(const ItemDTO& item) const override;
    /// Leaves out the kinds that this client does not know.
    ItemList ConvertKnown(const std::vector<ItemDTO>& items) const;

private:
    template <class T>
    void RegisterConverter(const IItemConverter<T>& converter);

    std::map<std::string, std::function<std::shared_ptr<IItemModel>(const ItemDTO&)>> _converters;
};

/// Reads one tier of rank rewards, without linking it to the tier before.
class LeaderboardRewardConverter : public IConverter<LeaderboardRewardDTO, std::shared_ptr<LeaderboardRewardModel>> {
public:
    explicit LeaderboardRewardConverter(const ItemConverter& itemConverter) : _itemConverter(itemConverter) {}

    std::shared_ptr<LeaderboardRewardModel> Convert(const LeaderboardRewardDTO& tier) const override;

private:
    const ItemConverter& _itemConverter;
};

} // namespace Trelk::Core::inline Converter
