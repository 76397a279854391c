/*
 * Brings the held masterpieces in line with a fresh list, and picks out the finished ones that
 * have reward stages.
 */
#include "masterpieces/models/MasterpieceCollectionModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void MasterpieceCollectionModel::UpdateFrom(const MasterpieceList& current) {
    std::set<std::string> ids;
    for (const auto& masterpiece : current) {
        ids.insert(Upsert(masterpiece)->Id());
    }
    // Removal follows the upserts, when the ids to keep are known: holding 1 and 2 and given 2 and
    // 3, it drops 1. An empty list removes everything.
    for (const auto& held : GetAll()) {
        if (!ids.contains(held->Id())) {
            RemoveMasterpieceModel(*held);
        }
    }
}

void MasterpieceHistoryModel::UpdateFrom(const MasterpieceList& finished) {
    UpdatableUtil::UpdateCollection(finished, Masterpieces);
}

MasterpieceList MasterpieceHistoryModel::MasterpiecesWithRewards() const {
    // A copy of the list, so erasing here leaves Masterpieces intact; the models themselves are
    // shared.
    auto rewarding = Masterpieces.Items();
    std::erase_if(rewarding, [](const auto& masterpiece) { return masterpiece->RewardStages.IsEmpty(); });
    return rewarding;
}

} // namespace Trelk::Core::inline Models
