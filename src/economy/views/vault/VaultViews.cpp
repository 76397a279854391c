/*
 * Draws the vault page and keeps it in step with the server. VaultInitializer fetches the vault
 * and its styling and then initializes VaultView, which has the factory make a VaultItemView for
 * each slot; a tile leaves gauge and colours to its VaultItemRenderer. Later fetches are not
 * handed to the views: they show through the reactive values of the models already followed.
 * Unlocking and claiming go through VaultController, and the views wait for the models to change
 * rather than altering them. The renderer reads the styling configuration, so that has to be
 * loaded before the first tile.
 */
#include "economy/views/vault/VaultViews.h"

#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "economy/clients/VaultClient.h"
#include "economy/controllers/VaultController.h"
#include "economy/factories/VaultFactory.h"
#include "economy/models/VaultConfigContainer.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/text/Format.h"
#include "platform/world/ParticleSystem.h"
#include "ui/factories/CommonModals.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/resources/ResourceRenderer.h"
#include "ui/views/resources/ResourceView.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Views {

void VaultItemRenderer::Render(const std::shared_ptr<VaultItemModel>& vaultItem) {
    const bool unlocked = vaultItem->IsUnlocked.Value();
    if (unlocked) {
        _resourceRenderer->SetOpacityOnEmpty(1);
    }
    // Starts from the present colour so that the alpha alone changes.
    Color tint = _background.GetColor();
    tint.A = unlocked ? 1 : *_lockedbackgroundOpacity;
    _background.SetColor(tint);
    const std::string& symbol = vaultItem->ProvidedResource->Symbol.Value();
    _resourceRenderer->RenderSymbol(symbol);

    const VaultStylingConfig* found = _configs.GetConfig(symbol);
    // Two fallbacks: an unknown symbol takes the whole default config, while a known one with an
    // empty fill sprite borrows the default sprite alone and keeps its own colour, particles and
    // edge.
    const VaultStylingConfig& config = found ? *found : _configs.DefaultConfig;
    _fill.SetSprite(config.FillSprite.Source().empty() ? _configs.DefaultFillSprite : config.FillSprite);
    _fill.SetColor(config.FillColor);
    _particles->SetSprite(config.ParticleMaterial);
    _edge.SetActive(config.EdgeEnabled);

    const int capacity = vaultItem->Capacity.Value();
    // 30 held of 120 gives 0.25; a capacity below 1 gives an empty gauge and avoids a division by
    // zero.
    SetFillProgress(capacity >= 1 ? static_cast<float>(vaultItem->ProvidedResource->Amount.Value() / capacity) : 0);
}

void VaultItemRenderer::SetFillProgress(float progress) const {
    _gauge.SetValue(progress);
    // Particles mark a partly filled slot: at exactly 0 or 1, and beyond either, they are off.
    _particles.GetNode().SetActive(progress > 0 && progress < 1);
}

void VaultItemView::Initialize(std::shared_ptr<VaultItemModel> vaultItem) {
    // Both members are set before any subscription, since the handlers read them through
    // UpdateState and VaultLevel.
    _vaultItem = std::move(vaultItem);
    _vault = _playerBase.GetBuilding(BuildingType::VAULT);
    _resourceView->Initialize(_vaultItem->ProvidedResource);
    const auto render = [this] { _renderer->Render(_vaultItem); };
    _vaultItem->ProvidedResource->Amount.Subscribe(Life(), render);
    _vaultItem->BuildingUnlockLevel.Subscribe(Life(), [this](int level) {
        _unlockLevelText.SetText(Format("{0}", level));
        UpdateState(VaultLevel());
    });
    _vaultItem->Capacity.Subscribe(Life(), [this, render](int capacity) {
        _capacityText.SetText(ToGameString(capacity));
        render();
    });
    _vaultItem->IsUnlocked.Subscribe(Life(), [this] { UpdateState(VaultLevel()); });
    if (_vault) {
        _vault->Definition.Subscribe(Life(), [this](const auto& definition) { UpdateState(definition->Level); });
    }
}

int VaultItemView::VaultLevel() const {
    return _vault ? _vault->Level() : 0;
}

// For an unlock level of 3, a vault at 2 shows the locked node; at 3 the unlockable node shows
// until IsUnlocked turns true, and then the unlocked one. The renderer runs again because its
// background depends on IsUnlocked.
void VaultItemView::UpdateState(int vaultLevel) const {
    const int unlockLevel = _vaultItem->BuildingUnlockLevel.Value();
    const bool unlocked = _vaultItem->IsUnlocked.Value();
    _locked.SetActive(unlockLevel > vaultLevel);
    _unlocked.SetActive(unlocked);
    _unlockable.SetActive(unlockLevel <= vaultLevel && !unlocked);
    _renderer->Render(_vaultItem);
}

Task<> VaultItemView::UnlockVault() {
    co_await _controller.UnlockVault(_vaultItem->ProvidedResource->Symbol.Value());
    // Reached if the controller call completes without an exception, so a failed unlock gets no
    // confetti.
    CreateKonfettiFlash(_modals);
}

void VaultUpgradeCapacityRenderer::Initialize(const VaultUpgradePerkModel& upgradeCapacity) {
    // A new slot shows its full new capacity and the ribbon. A slot that grows from 100 by 50
    // shows 100 and "+50".
    const bool isNew = upgradeCapacity.IsNew();
    _resourceRenderer->RenderSymbol(upgradeCapacity.Symbol);
    _resourceRenderer->RenderAmount(isNew ? upgradeCapacity.NewCapacity : upgradeCapacity.PreviousCapacity());
    _addedCapacityText.SetText(isNew ? "" : "+" + FormatNumber(upgradeCapacity.AddedCapacity));
    _newResourceRibbon.SetActive(isNew);
}

/// The vault page: its level, a tile for each slot, and the claim button.
class VaultView : public ReactiveListView<std::shared_ptr<VaultItemModel>, VaultItemView> {
public:
    VaultView(const VaultFactory& factory, VaultController& controller, const PlayerBaseModel& playerBase)
        : _factory(factory), _controller(controller), _playerBase(playerBase) {}

    void Initialize(VaultModel& vaultModel) {
        // The pointer does not own the model, which must outlive this view. It is set first
        // because UpdateClaimButtons, also when called from OnRowAdded, reads it.
        _vaultModel = &vaultModel;
        if (const auto vault = _playerBase.GetBuilding(BuildingType::VAULT)) {
            vault->Definition.Subscribe(Life(), [this](const auto& definition) {
                _vaultLevelText.SetText(Format("{0}", definition->Level));
                _controller.FetchVault();
            });
        }
        // Called before the list is filled, so that a vault without slots, for which no row is
        // added, still gets the right button.
        UpdateClaimButtons();
        ReactiveListView::Initialize(vaultModel.Items);
    }

    Task<> ClaimResources() {
        const Node button = _claimButton;
        button.SetInteractable(false);
        // Usable again after a failure too, which the transport has shown.
        const ScopeExit usable([button] { button.SetInteractable(true); });
        co_await LogExceptionIfFaulted(_controller.ClaimResources());
    }

private:
    Ref<VaultItemView> CreateRow(const std::shared_ptr<VaultItemModel>& model) override {
        return _factory.CreateVaultItemView(model, RowParent());
    }

    void OnRowAdded(const Ref<VaultItemView>& row, const std::shared_ptr<VaultItemModel>& model) override {
        // Bound to the row's life, so a removed tile stops refreshing the buttons; the call below
        // covers the amount held already.
        model->ProvidedResource->Amount.Changed().Subscribe(row.GetNode().Life(), [this] { UpdateClaimButtons(); });
        UpdateClaimButtons();
    }

    void UpdateClaimButtons() const {
        const bool claimable = _vaultModel && _vaultModel->HasClaimable();
        _claimButton.SetActive(claimable);
        _nothingToClaimButton.SetActive(!claimable);
    }

    const VaultFactory& _factory;
    VaultController& _controller;
    const PlayerBaseModel& _playerBase;
    Child<> _claimButton{this, "claimButton"};
    Child<> _nothingToClaimButton{this, "nothingToClaimButton"};
    Child<Text> _vaultLevelText{this, "vaultLevelText"};
    VaultModel* _vaultModel = nullptr;
};

/// Keeps the vault page's slots fresh: when it is shown, at its first frame, and after a long pause.
class VaultInitializer : public Component {
public:
    VaultInitializer(VaultClient& client, FocusChangeProvider& focus) : _client(client), _focus(focus) {}

private:
    void OnEnable() override { LogExceptionIfFaulted(WithLoadingStatus(_client.GetVault())); }

    void Start() override {
        LogExceptionIfFaulted(WithLoadingStatus(Load(true)));
        _focus.OnFocusGained.Subscribe(Life(), [this](bool longPause) {
            if (longPause) {
                LogExceptionIfFaulted(Load(false));
            }
        });
    }

    Task<> Load(bool setUpView) {
        VaultModel* vault = co_await _client.GetVault();
        // A refresh stops here: initializing the view again would subscribe everything a second
        // time.
        if (!setUpView) {
            co_return;
        }
        // Tiles read the configuration when they render, so it is awaited before the view creates
        // them.
        co_await _client.FetchVaultConfiguration();
        _vaultView->Initialize(*vault);
    }

    VaultClient& _client;
    FocusChangeProvider& _focus;
    Child<VaultView> _vaultView{this, "vaultView"};
};

HALVORA_COMPONENT(VaultItemRenderer);
HALVORA_COMPONENT(VaultItemView, UnlockVault);
HALVORA_COMPONENT(VaultUpgradeCapacityRenderer);
HALVORA_COMPONENT(VaultView, ClaimResources);
HALVORA_COMPONENT(VaultInitializer);

} // namespace Trelk::Core::inline Views
