/*
 * Declares the factory for the vault's slots and upgrade perks, each with its own template and
 * both with one container.
 */
#pragma once

#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {
class VaultItemModel;
// Declared as a struct, unlike the slot's model, which is a class held by shared pointer.
struct VaultUpgradePerkModel;
}

namespace Trelk::Core::inline Views {
class VaultItemView;
class VaultUpgradeCapacityRenderer;
}

namespace Trelk::Core::inline Factories {

/// Makes the vault's tiles, and the perks that the building's upgrade modal lists.
class VaultFactory {
public:
    VaultFactory(Template vaultItem, Template capacity, Container& container)
        : _vaultItem(std::move(vaultItem)), _capacity(std::move(capacity)), _container(container) {}

    Ref<VaultItemView> CreateVaultItemView(const std::shared_ptr<VaultItemModel>& vaultItem, const Node& parent) const;
    Ref<VaultUpgradeCapacityRenderer> CreateVaultUpgradeCapacityRenderer(const VaultUpgradePerkModel& upgradeCapacity,
                                                                         const Node& parent) const;

private:
    Template _vaultItem;
    Template _capacity;
    // Borrowed from the caller, while the templates are the factory's own.
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
