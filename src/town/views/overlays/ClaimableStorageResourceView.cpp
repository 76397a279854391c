/*
 * Polls an area's storage each frame and shows the delivered units in a bubble until they are
 * claimed. Update writes the count into ClaimableAmount, whose subscription redraws the bubble
 * through ShowAmount. ClaimClicked empties that property, hands the claim to the storage
 * controller and lets icons fly to the target given to Initialize, which has to run before a tap
 * can be handled.
 */
#include "town/views/overlays/ClaimableStorageResourceView.h"

#include "app/controllers/SoundManager.h"
#include "backend/clients/INetworkMonitor.h"
#include "state/controllers/StorageController.h"
#include "state/models/AreaModel.h"
#include "ui/views/NumberRenderers.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ClaimableStorageResourceView, ClaimClicked);

ClaimableStorageResourceView::ClaimableStorageResourceView(SoundManager& soundManager,
                                                           StorageController& storageController,
                                                           UIElementSpawner& spawner,
                                                           ResourceContainer<Sprite>& iconContainer,
                                                           INetworkMonitor& networkMonitor)
    : _soundManager(soundManager),
      _storageController(storageController),
      _spawner(spawner),
      _iconContainer(iconContainer),
      _networkMonitor(networkMonitor) {}

void ClaimableStorageResourceView::Initialize(std::shared_ptr<AreaModel> areaModel, const Node& target) {
    // The renderer is fetched before the subscriptions below are made, because both callbacks draw
    // through it.
    _resourceRenderer = GetNode().Require<ResourceRenderer>();
    _areaModel = std::move(areaModel);
    _resourcesTarget = target;
    ClaimableAmount.Subscribe(Life(), [this](int amount) { ShowAmount(amount); });
    _areaModel->Symbol.Subscribe(Life(), [this](const std::string& symbol) {
        // An area without a resource has an empty symbol, for which there is nothing to draw; the
        // renderer keeps what it had.
        if (!symbol.empty()) {
            _resourceRenderer->RenderSymbol(symbol);
        }
    });
}

void ClaimableStorageResourceView::Update() {
    // Frames may pass before Initialize supplies the area.
    if (_areaModel) {
        ClaimableAmount.Set(_areaModel->Storage.GetDeliveredUnits());
    }
}

void ClaimableStorageResourceView::ShowAmount(int amount) const {
    // Zero hides the bubble and skips drawing and sound, so emptying the storage stays silent.
    _visualParent.SetActive(amount > 0);
    if (amount <= 0) {
        return;
    }
    _resourceRenderer->RenderAmount(static_cast<double>(amount));
    _xpRenderer->Render(static_cast<float>(_areaModel->Storage.GetDeliveredXp()));
    if (!_claimableSound->empty() && GetNode().IsActiveInHierarchy()) {
        _soundManager.PlaySound(*_claimableSound);
    }
}

void ClaimableStorageResourceView::ClaimClicked() {
    // The count is read once, so the units claimed and the icons spawned agree even though the
    // claim changes the storage.
    const int units = _areaModel->Storage.GetDeliveredUnits();
    if (!_networkMonitor.IsNetworkConnected() || units <= 0) {
        return;
    }
    // Clears the amount before the claim, so the bubble does not wait for the next Update to see
    // the emptied storage.
    ClaimableAmount.Set(0);
    _storageController.ClaimOutput(*_areaModel, units);
    _spawner.StartSpawn(units, {.Sprite = _iconContainer.GetResource(_areaModel->Symbol.Value()),
                                .StartPosition = GetNode().ScreenPosition(),
                                .Target = _resourcesTarget});
}

} // namespace Trelk::Core::inline Views
