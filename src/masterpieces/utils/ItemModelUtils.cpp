/*
 * Turns a list of items into clones, merges those that share an id and can combine, and sorts the
 * result by kind.
 */
#include "masterpieces/utils/ItemModelUtils.h"

#include "auth/models/AvatarModel.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Utils::ItemModelUtils {
namespace {

/// Kinds that are not listed come before those that are.
int RankOf(const IItemModel& item) {
    static const std::vector<std::type_index> TypeOrder{typeid(AvatarModel), typeid(ResourceModel)};
    const auto found = std::ranges::find(TypeOrder, std::type_index(typeid(item)));
    return found == TypeOrder.end() ? -1 : static_cast<int>(found - TypeOrder.begin());
}

} // namespace

ItemList CombineItems(const ItemList& items) {
    ItemList combined;
    for (const auto& item : items) {
        const auto same = std::ranges::find(combined, item->Id(), &IItemModel::Id);
        // A match that refuses to combine gets an entry of its own. Combining changes the clone
        // already in the result.
        if (same == combined.end() || !(*same)->Combine(*item)) {
            combined.push_back(item->Clone());
        }
    }
    // Stable, so items of one kind keep the order in which they first appeared.
    std::ranges::stable_sort(combined, {}, [](const auto& item) { return RankOf(*item); });
    return combined;
}

} // namespace Trelk::Core::inline Utils::ItemModelUtils
