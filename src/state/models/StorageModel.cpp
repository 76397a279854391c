/*
 * Adds up what a storage's producers have ready and what they can make per minute. Delivered units
 * and experience are computed on demand, while the rates and the boosted flag are stored, and
 * refreshed by the callbacks that `AddClaimable` hooks to each producer.
 */
#include "state/models/StorageModel.h"

#include "backend/utils/CollectionDiff.h"
#include "platform/numerics/Math.h"

namespace Trelk::Core::inline Models {

int StorageModel::GetDeliveredUnits() const {
    int64_t units = 0;
    for (const auto& producer : Claimables) {
        units += producer->ComputeClaimableUnits();
    }
    return Math::SaturatingCast<int>(units);
}

int StorageModel::GetDeliveredXp() const {
    // All producers of a storage make the same product, so the first one's rate stands for all.
    const int64_t perUnit = Claimables.empty() ? 0 : Claimables.front()->GetExpPerOutput();
    // The 64-bit rate widens the product: 100'000 units at 50'000 each make 5'000'000'000, which
    // only the cast narrows to an int.
    return Math::SaturatingCast<int>(perUnit * GetDeliveredUnits());
}

void StorageModel::AddClaimable(const std::shared_ptr<IClaimableModel>& claimable) {
    Claimables.push_back(claimable);
    const auto recalculate = [this] { CalculateMaxOutputPerMinute(); };
    claimable->Level.Subscribe(_subscriptions, recalculate);
    claimable->MaxThroughputRateChangedListener = _subscriptions.Guard(recalculate);
    claimable->IsCurrentlyBoostedByAd.Subscribe(_subscriptions, [this] { UpdateBoostedFlag(); });
}

void StorageModel::RemoveAllClaimables() {
    // Goes first, because the callbacks capture this storage.
    _subscriptions.Reset();
    Claimables.clear();
    CalculateMaxOutputPerMinute();
}

void StorageModel::CalculateMaxOutputPerMinute() {
    double output = 0;
    ResourceList inputs;
    for (const auto& producer : Claimables) {
        output += producer->OutputPerMinute();
        // Producers that use the same resource each add an entry, so the list may repeat symbols
        // until it is summed below.
        std::ranges::copy(producer->MaxInputsPerMinute(), std::back_inserter(inputs));
    }
    MaxOutputPerMinute->Amount.Set(output);
    UpdatableUtil::UpdateCollection(SumBySymbol(inputs), MaxInputsPerMinute);
}

void StorageModel::UpdateBoostedFlag() {
    IsBoostedByAd.Set(
        std::ranges::any_of(Claimables, [](const auto& producer) { return producer->IsCurrentlyBoostedByAd.Value(); }));
}

} // namespace Trelk::Core::inline Models
