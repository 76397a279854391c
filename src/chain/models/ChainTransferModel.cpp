/*
 * Merges fresh transfer data into existing models.
 */
#include "chain/models/ChainTransferModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models::inline Model {

void ChainTransferModel::UpdateFrom(const ChainTransferModel& other) {
    Id = other.Id;
    BlockNumber.Set(other.BlockNumber.Value());
    // Updates the resource in place, so whoever holds this pointer sees the new values.
    Resource->UpdateFrom(*other.Resource);
    TransactionHash.Set(other.TransactionHash.Value());
    ErrorReason.Set(other.ErrorReason.Value());
}

void ChainTransferHistoryModel::UpdateFrom(const ChainTransferHistoryModel& other) {
    // Only a null list raises; an empty one goes on to the diff.
    if (!other.History) {
        throw std::logic_error("Cannot update from empty history");
    }
    CollectionDiff::ApplyDiff(*History, other.History->Items());
}

} // namespace Trelk::Core::inline Models::inline Model
