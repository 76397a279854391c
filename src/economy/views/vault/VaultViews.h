/*
 * Declares the parts of the vault's display: a gauge, the tile that contains it, and the line for
 * a capacity gain. The tile and the line show nothing of their model until Initialize is called,
 * while the renderer keeps no slot and draws the one passed to Render.
 */
#pragma once

#include "economy/models/VaultModels.h"
#include "platform/engine/Component.h"
#include "platform/world/ParticleSystem.h"
#include "ui/views/IRenderer.h"
#include "ui/views/resources/ResourceRenderer.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Models {
class PlayerBaseModel;
// shared_ptr accepts an incomplete type as a member, so a declaration is enough here.
class BuildingModel;
struct VaultConfigContainer;
}

namespace Trelk::Core::inline Controllers {
class VaultController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// A slot's gauge, styled by its resource.
class VaultItemRenderer : public Component, public IRenderer<std::shared_ptr<VaultItemModel>> {
public:
    explicit VaultItemRenderer(const VaultConfigContainer& configs) : _configs(configs) {}

    void Render(const std::shared_ptr<VaultItemModel>& vaultItem) override;
    // Expects a share from 0 to 1 and sets gauge and particles alone, so it can be called without
    // a full Render.
    void SetFillProgress(float progress) const;

private:
    const VaultConfigContainer& _configs;
    Child<Slider> _gauge{this, "gauge"};
    Child<Image> _fill{this, "fill"};
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
    Child<ParticleSystem> _particles{this, "particles"};
    Child<> _edge{this, "edge"};
    Child<Image> _background{this, "background"};
    // Alpha of the background while the slot is locked; an unlocked slot gets 1.
    Setting<float> _lockedbackgroundOpacity{this, "lockedbackgroundOpacity", 0.5f};
};

/// One tile of the vault: locked, ready to be opened, or open.
class VaultItemView : public Component {
public:
    VaultItemView(VaultController& controller, const PlayerBaseModel& playerBase, ModalFactory& modals)
        : _controller(controller), _playerBase(playerBase), _modals(modals) {}

    void Initialize(std::shared_ptr<VaultItemModel> vaultItem);
    Task<> UnlockVault();
    // Null until Initialize has run.
    const std::shared_ptr<VaultItemModel>& Model() const { return _vaultItem; }

private:
    // Takes the level as an argument because a definition change brings the new level with it.
    void UpdateState(int vaultLevel) const;
    int VaultLevel() const;

    VaultController& _controller;
    const PlayerBaseModel& _playerBase;
    ModalFactory& _modals;
    Child<Text> _unlockLevelText{this, "unlockLevelText"};
    Child<ResourceView> _resourceView{this, "resourceView"};
    Child<Text> _capacityText{this, "capacityText"};
    Child<> _locked{this, "locked"};
    Child<> _unlockable{this, "unlockable"};
    Child<> _unlocked{this, "unlocked"};
    Child<VaultItemRenderer> _renderer{this, "renderer"};
    std::shared_ptr<VaultItemModel> _vaultItem;
    // Null when the base has no vault building, in which case VaultLevel gives 0.
    std::shared_ptr<BuildingModel> _vault;
};

/// One slot's gain from an upgrade of the vault, in the building's upgrade modal.
class VaultUpgradeCapacityRenderer : public Component {
public:
    void Initialize(const VaultUpgradePerkModel& upgradeCapacity);

private:
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
    Child<Text> _addedCapacityText{this, "addedCapacityText"};
    Child<> _newResourceRibbon{this, "newResourceRibbon"};
};

} // namespace Trelk::Core::inline Views
