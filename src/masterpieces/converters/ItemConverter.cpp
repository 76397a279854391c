/*
 * Turns reward records into item models by looking up a converter under the record's type name.
 * ItemConverter fills its table once, in the constructor, and LeaderboardRewardConverter uses it
 * for the rewards of a tier.
 */
#include "masterpieces/converters/ItemConverter.h"

#include "auth/models/AvatarModel.h"
#include "chain/models/OnChainTokenModel.h"
#include "engagement/models/AchievementBadgeModel.h"
#include "platform/log/Log.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Converter {

std::shared_ptr<AvatarModel> AvatarItemConverter::Convert(const ItemDTO& item) const {
    return std::make_shared<AvatarModel>(item.AvatarUrl, item.IsEns);
}

std::shared_ptr<AchievementBadgeModel> AchievementBadgeItemConverter::Convert(const ItemDTO& item) const {
    // The fields are passed by position, so their order must follow AchievementBadgeDTO.
    return std::make_shared<AchievementBadgeModel>(
        AchievementBadgeDTO{item.BadgeName, item.Url, item.Description, item.DisplayName, item.InfoUrl});
}

template <class T>
void ItemConverter::RegisterConverter(const IItemConverter<T>& converter) {
    // A second converter with the same type name would replace the first. Only a reference is
    // kept, so the converter must outlive this object.
    _converters[converter.GetItemType()] = [&converter](const ItemDTO& item) { return converter.Convert(item); };
}

ItemConverter::ItemConverter(const IItemConverter<ResourceModel>& resources, const IItemConverter<AvatarModel>& avatars,
                             const IItemConverter<AchievementBadgeModel>& badges,
                             const IItemConverter<OnChainTokenModel>& tokens) {
    RegisterConverter(resources);
    RegisterConverter(avatars);
    RegisterConverter(badges);
    RegisterConverter(tokens);
}

std::shared_ptr<IItemModel> ItemConverter::Convert(const ItemDTO& item) const {
    // The name must match exactly, including case.
    const auto converter = _converters.find(item.Typename);
    if (converter == _converters.end()) {
        Log::Warning("Converter for type {} not found, returning null", item.Typename);
        return nullptr;
    }
    return converter->second(item);
}

ItemList ItemConverter::ConvertKnown(const std::vector<ItemDTO>& items) const {
    ItemList known = ConvertAll(items);
    // Convert gives null for an unknown kind; of three items with the second unknown, the first
    // and third remain, in order.
    std::erase(known, nullptr);
    return known;
}

std::shared_ptr<LeaderboardRewardModel> LeaderboardRewardConverter::Convert(const LeaderboardRewardDTO& tier) const {
    auto model = std::make_shared<LeaderboardRewardModel>();
    model->Top.Set(tier.Top);
    model->Rewards = _itemConverter.ConvertKnown(tier.Rewards);
    return model;
}

} // namespace Trelk::Core::inline Converter
