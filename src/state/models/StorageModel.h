#pragma once

#include "platform/reactive/ObservableList.h"
#include "state/dtos/DefinitionDTOs.h"
#include "state/models/IClaimableModel.h"

namespace Trelk::Core::inline Models {

/// Where the output of an area's producers waits to be claimed. The area's view sets its type and its producers.
class StorageModel {
public:
    bool CanBeBoostedByAd() const { return Type.Value() == AreaType::Mine; }
    int GetDeliveredUnits() const;
    int GetDeliveredXp() const;

    void AddClaimable(const std::shared_ptr<IClaimableModel>& claimable);
    void RemoveAllClaimables();

    /// Skips empty entries.
    template <class Producers>
    void AddAllClaimables(const Producers& producers) {
        for (const auto& producer : producers) {
            if (producer) {
                AddClaimable(producer);
            }
        }
    }

    /// Sums the producers' output and input rates anew.
    void CalculateMaxOutputPerMinute();
    void UpdateInputOutputAmounts() { CalculateMaxOutputPerMinute(); }
    void SetSymbol(std::string symbol) { MaxOutputPerMinute->Symbol.Set(std::move(symbol)); }
    void UpdateBoostedFlag();

    Property<AreaType> Type{AreaType::Unknown};
    std::vector<std::shared_ptr<IClaimableModel>> Claimables;
    const std::shared_ptr<ResourceModel> MaxOutputPerMinute = std::make_shared<ResourceModel>();
    ObservableList<std::shared_ptr<ResourceModel>> MaxInputsPerMinute;
    Property<bool> IsBoostedByAd;

private:
    Lifetime _subscriptions;
};

} // namespace Trelk::Core::inline Models
