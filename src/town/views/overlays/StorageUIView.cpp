/*
 * Keeps a storage overlay in step with its area's product, the player's level and the product's
 * research. Initialize sets up the child views and follows the symbol; OnSymbolChanged ties amount
 * and research to the new product, and UpdateView decides what is visible. Outside the player's
 * own world, the amount and level come from the given controller instead of the account, and
 * interactions are disabled.
 */
#include "town/views/overlays/StorageUIView.h"

#include "progression/models/ResearchTreeModel.h"
#include "state/controllers/AbstractHalvoraController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "town/factories/TownModals.h"
#include "town/views/areas/AreaView.h"
#include "town/views/overlays/ClaimableStorageResourceView.h"
#include "town/views/overlays/StorageProductionUIView.h"
#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(StorageUIView, OpenAssignResourceModal);

StorageUIView::StorageUIView(AccountModel& accountModel, ResearchTreeModel& researchTreeModel,
                             ModalFactory& modalFactory)
    : _accountModel(accountModel), _researchTreeModel(researchTreeModel), _modalFactory(modalFactory) {}

void StorageUIView::Initialize(const Node& building, AreaView& areaView, AbstractHalvoraController& halvoraController) {
    PlotUIView::Initialize(building);
    // Controller and area must be set before the symbol is followed, since OnSymbolChanged and
    // UpdateView read both.
    _halvoraController = &halvoraController;
    _areaView = &areaView;
    _areaModel = areaView.Area();

    _claimableView->Initialize(_areaModel, GetNode());
    _storageProductionView->Initialize(_areaModel);
    _areaModel->Symbol.Subscribe(Life(), [this](const std::string& symbol) { OnSymbolChanged(symbol); });
    if (_areaModel->IsInMyWorld) {
        _accountModel.LevelIndex.Subscribe(Life(), [this] { UpdateView(); });
    } else {
        // Comes after the symbol subscription, because UpdateView can turn on the assign indicator
        // that this call hides.
        DisableInteractions();
    }
}

// Also empty before Initialize has run, as there is no area to ask yet.
std::string StorageUIView::Symbol() const {
    return _areaModel ? _areaModel->Symbol.Value() : "";
}

void StorageUIView::OnSymbolChanged(const std::string& symbol) {
    // The amount and the research state of the former product share this lifetime, so one reset
    // drops both before new ones are added.
    _resourceSymbolSubscription.Reset();
    _researchModel = nullptr;
    if (!symbol.empty()) {
        GetNode().SetName("StorageUIView_" + symbol);
        if (_areaModel->IsInMyWorld) {
            // Clears the former product's amount until the account reports the new one.
            ShowAmount(0);
            _accountModel.ObserveResourceAmount(symbol).Subscribe(_resourceSymbolSubscription,
                                                                  [this](double amount) { ShowAmount(amount); });
            _researchModel = _researchTreeModel.GetById(symbol);
        } else {
            ShowAmount(_halvoraController->GetResourceAmount(symbol));
        }
    }
    // Stays null for an empty symbol and outside the player's own world, where no research is
    // looked up.
    if (_researchModel) {
        _researchModel->State.Changed().Subscribe(_resourceSymbolSubscription, [this] { UpdateView(); });
    }
    UpdateView();
}

void StorageUIView::ShowAmount(double amount) const {
    _storageAmountText.SetText(ToGameStringWith3Digits(amount));
}

void StorageUIView::UpdateView() const {
    const std::string symbol = Symbol();
    SetActive(!symbol.empty());
    if (symbol.empty()) {
        return;
    }

    const bool isOwn = _areaModel->IsInMyWorld;
    // In the player's own world the research must exist and be active. Elsewhere there is no
    // research model, so the lock of the area decides.
    const bool isResearched = isOwn ? _researchModel && _researchModel->IsActive() : !_areaModel->IsLocked.Value();
    const bool isResearching = _researchModel && _researchModel->State.Value() == ResearchState::RUNNING;
    const int level = isOwn ? _accountModel.LevelIndex.Value() : _halvoraController->PlayerLevel();
    // Research alone is not enough: with an unlock level of 3, the amount and rates stay hidden at
    // level 2 and show from 3 on.
    const bool isProducing = isResearched && level >= _researchTreeModel.GetSymbolUnlockLevel(symbol);

    // Only a flexible area offers the choice, and not while the research of its present product is
    // running.
    _assignResourceIndicator.SetActive(_areaModel->IsFlexibleArea() && !isResearching);
    _storageAmountText.SetActive(isProducing);
    _storageProductionView->SetActive(isProducing);
}

void StorageUIView::DisableInteractions() {
    PlotUIView::DisableInteractions();
    _claimableView->SetActive(false);
    _assignResourceIndicator.SetActive(false);
    GetNode().Parent().SetInteractable(false);
}

Task<> StorageUIView::OpenAssignResourceModal() {
    co_await CreateSelectAreaResourceModal(_modalFactory, _areaView);
}

} // namespace Trelk::Core::inline Views
