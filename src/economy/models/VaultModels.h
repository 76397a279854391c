#pragma once

#include "platform/reactive/ObservableList.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

/// One slot of the vault. The server fills it; the client only reads it.
class VaultItemModel {
public:
    explicit VaultItemModel(std::shared_ptr<ResourceModel> providedResource)
        : ProvidedResource(std::move(providedResource)) {}

    void UpdateFrom(const VaultItemModel& other) {
        ProvidedResource->UpdateFrom(*other.ProvidedResource);
        Capacity.Set(other.Capacity.Value());
        IsUnlocked.Set(other.IsUnlocked.Value());
        BuildingUnlockLevel.Set(other.BuildingUnlockLevel.Value());
    }

    /// What is stored.
    const std::shared_ptr<ResourceModel> ProvidedResource;
    Property<int> Capacity{0};
    Property<bool> IsUnlocked{false};
    /// The vault's level from which the slot can be opened.
    Property<int> BuildingUnlockLevel{0};
};

/// The slots, in the server's order. Fresh data goes into the held slots by position.
class VaultModel {
public:
    void UpdateFrom(const VaultModel& other);
    bool HasClaimable() const;

    ObservableList<std::shared_ptr<VaultItemModel>> Items;
};

/// Which symbols have a slot.
class VaultItemDefinitionModel {
public:
    explicit VaultItemDefinitionModel(std::string symbol) : Symbol(std::move(symbol)) {}

    std::string Id() const { return Symbol; }
    bool operator==(const VaultItemDefinitionModel& other) const { return Symbol == other.Symbol; }
    void UpdateFrom(const VaultItemDefinitionModel& other) { Symbol = other.Symbol; }

    std::string Symbol;
};

class VaultDefinitionModel {
public:
    void UpdateFrom(const VaultDefinitionModel& other);

    ObservableList<std::shared_ptr<VaultItemDefinitionModel>> Items;
};

/// What one upgrade of the vault does for one slot.
struct VaultUpgradePerkModel {
    std::string Symbol;
    double NewCapacity = 0;
    double AddedCapacity = 0;

    double PreviousCapacity() const { return NewCapacity - AddedCapacity; }
    /// The upgrade adds the slot.
    bool IsNew() const { return AddedCapacity == NewCapacity; }
};

} // namespace Trelk::Core::inline Models
