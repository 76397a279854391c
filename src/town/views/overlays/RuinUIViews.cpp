/*
 * Runs the overlays of ruined and still closed plots. For a factory, Initialize works out the
 * price, and changes in account or research then lead to UpdateButtons, which picks what the
 * player sees. Rebuild checks the conditions again, buys, and leaves the actual rebuilding to a
 * callback of the world view's repair animation. A mine goes the same way without a price or
 * research, and a foreshadowed slot only shows a level.
 */
#include "town/views/overlays/RuinUIViews.h"

#include "backend/clients/INetworkMonitor.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/controllers/HalvoraController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "town/views/plots/PlotWorldView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(FactoryRuinUIView, Rebuild);
HALVORA_COMPONENT(MineRuinUIView, Rebuild);
HALVORA_COMPONENT(ForeshadowRuinUIView);

FactoryRuinUIView::FactoryRuinUIView(AccountModel& account, HalvoraController& halvoraController,
                                     ResearchTreeModel& researchTreeModel, ResourceContainer<Sprite>& iconContainer,
                                     HalvoraConfigurationModel& configuration, INetworkMonitor& networkMonitor)
    : _account(account),
      _halvoraController(halvoraController),
      _researchTreeModel(researchTreeModel),
      _iconContainer(iconContainer),
      _configuration(configuration),
      _networkMonitor(networkMonitor) {}

void FactoryRuinUIView::Initialize(std::shared_ptr<AreaModel> areaModel, PlotWorldView& worldView, const Node& building,
                                   int areaPosition) {
    PlotUIView::Initialize(building, areaPosition);
    _areaModel = std::move(areaModel);
    _worldView = &worldView;
    const std::string symbol = _areaModel->Symbol.Value();
    GetNode().SetName("FactoryRuinUIView_" + symbol);
    // Outside the player's own world the overlay is hidden at once. No price is computed and
    // nothing is subscribed there, so _buildCost stays null.
    if (!_areaModel->IsInMyWorld) {
        SetActive(false);
        return;
    }

    // The price depends on the area and on the slot within it. It must be set before the cost
    // views and UpdateButtons below use it.
    _buildCost = _configuration.GetFactoryBuildCost(*_areaModel, areaPosition);
    _researchResourceImage.SetSprite(_iconContainer.GetResource(symbol));
    for (const auto& costView : _rebuildCostResourceViews) {
        costView->Initialize(_buildCost);
    }
    UpdateButtons();
    _account.ObserveResourceAmount(_buildCost).Subscribe(Life(), [this] { UpdateButtons(); });
    // The state can only be followed from inside the callback, since that is where the research
    // model is handed over.
    _researchTreeModel.WhenResearchAvailable(Life(), symbol, [this](const auto& research) {
        research->State.Subscribe(Life(), [this] { UpdateButtons(); });
    });
}

bool FactoryRuinUIView::IsResearched() const {
    return _researchTreeModel.IsResearched(_areaModel->Symbol.Value());
}

void FactoryRuinUIView::UpdateButtons() const {
    const bool isResearched = IsResearched();
    const bool isAffordable = _account.HasSufficientResources(_buildCost);
    // One of three states shows: the hint without research, the disabled button with research but
    // too few resources, and the active button with both. The cost goes with either button.
    _activeRebuildButton.SetActive(isResearched && isAffordable);
    _disabledRebuildButton.SetActive(isResearched && !isAffordable);
    _researchIndicator.SetActive(!isResearched);
    _costIndicator.SetActive(isResearched);
}

void FactoryRuinUIView::Rebuild() {
    // The order matters: the purchase comes last, so it is not attempted while offline or before
    // the research is done.
    if (_networkMonitor.IsNetworkConnected() && IsResearched() && _halvoraController.TryBuyProducer(_buildCost)) {
        // The repair outlives this overlay, which the new factory replaces half-way.
        _worldView->TriggerRepairAnimation([&town = _halvoraController, area = _areaModel, position = *AreaPosition] {
            // Uses only what was captured: the shared pointer keeps the area alive, and the
            // position was copied when the animation was started.
            town.RebuildFactoryRuin(*area, position);
        });
    }
}

void MineRuinUIView::Initialize(PlotWorldView& worldView, const Node& building, int position, std::string symbol) {
    PlotUIView::Initialize(building, position);
    _worldView = &worldView;
    _symbol = std::move(symbol);
    GetNode().SetName("MineRuinUIView_" + _symbol);
    _activeRebuildButton.SetActive(true);
}

void MineRuinUIView::Rebuild() {
    if (_networkMonitor.IsNetworkConnected()) {
        // Both callbacks hold their own copy of the symbol and reach the controller directly, so
        // neither needs this view to exist when it runs.
        _worldView->TriggerRepairAnimation(
            [&town = _halvoraController, symbol = _symbol] { town.RebuildMineRuin(symbol); },
            [&town = _halvoraController, symbol = _symbol] { town.BuildMine(symbol); });
    }
}

void ForeshadowRuinUIView::Initialize(const Node& building, int areaPosition, int unlockLevel) {
    PlotUIView::Initialize(building, areaPosition);
    // The level counts from zero, so an unlockLevel of 4 reads 5.
    _unlockLevelText.SetText(std::to_string(unlockLevel + 1));
}

} // namespace Trelk::Core::inline Views
