/*
 * Makes the vault's views from their templates and fills them before returning them.
 */
#include "economy/factories/VaultFactory.h"

#include "economy/views/vault/VaultViews.h"

namespace Trelk::Core::inline Factories {

Ref<VaultItemView> VaultFactory::CreateVaultItemView(const std::shared_ptr<VaultItemModel>& vaultItem,
                                                     const Node& parent) const {
    const auto view = _vaultItem.Instantiate<VaultItemView>(_container, parent);
    // Reads through the slot and its resource unchecked, so neither may be null. A slot for ABC is
    // named VaultSlot_ABC.
    view.GetNode().SetName("VaultSlot_" + vaultItem->ProvidedResource->Symbol.Value());
    view->Initialize(vaultItem);
    return view;
}

Ref<VaultUpgradeCapacityRenderer>
VaultFactory::CreateVaultUpgradeCapacityRenderer(const VaultUpgradePerkModel& upgradeCapacity,
                                                 const Node& parent) const {
    const auto renderer = _capacity.Instantiate<VaultUpgradeCapacityRenderer>(_container, parent);
    // A perk is a plain value, passed by reference rather than as a shared model.
    renderer->Initialize(upgradeCapacity);
    return renderer;
}

} // namespace Trelk::Core::inline Factories
