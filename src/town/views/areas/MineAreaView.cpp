/*
 * Puts either the mine or its ruin on the first plot of a mine area, and swaps them when a mine is
 * added. The overlay in the slot serves as the record of what is shown, so Visualize may run any
 * number of times and rebuilds only on a change.
 */
#include "town/views/areas/MineAreaView.h"

#include "state/models/AreaModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/HalvoraModel.h"
#include "town/views/overlays/MineUIView.h"
#include "town/views/overlays/RuinUIViews.h"
#include "town/views/plots/PlotUISlotView.h"
#include "town/views/plots/PlotWorldView.h"

namespace Trelk::Core::inline Views {

void MineAreaView::Populate() {
    _halvoraModel.ObserveNewMines().Subscribe(Life(), [this](const auto&) { Visualize(); });
    Visualize();
}

void MineAreaView::Visualize() const {
    if (_places.empty() || _areaModel->Symbol.Value().empty()) {
        return;
    }
    // An empty slot gives null here; both casts then fail too, so the first run places something.
    const IPlotUIView* hosted = _places.front().Slot->CurrentUI().Get();
    if (const auto mine = FindMine()) {
        if (dynamic_cast<const MineUIView*>(hosted) == nullptr) {
            PlaceMine(mine);
        }
    } else if (dynamic_cast<const MineRuinUIView*>(hosted) == nullptr) {
        PlaceRuin();
    }
}

std::shared_ptr<MineModel> MineAreaView::FindMine() const {
    // In a friend's town the area's own mine is the whole answer, even when null. Searching on
    // would show the player's mine there.
    if (_areaModel->Mine || !_areaModel->IsInMyWorld) {
        return _areaModel->Mine;
    }
    const auto mines = _halvoraModel.GetMinesBySymbol(_areaModel->Symbol.Value());
    return mines.empty() ? nullptr : mines.front();
}

void MineAreaView::PlaceMine(const std::shared_ptr<MineModel>& mine) const {
    const Place& place = _places.front();
    place.Show(_factoryFactory->CreateMine(_areaModel, mine, *place.Plot, *place.Slot));
}

void MineAreaView::PlaceRuin() const {
    const auto& definitions = _configuration.MineDefinitionModels;
    // The ruin belongs to the definition whose first level yields the area's resource, compared
    // without regard to case.
    const auto definition = std::ranges::find_if(definitions, [this](const auto& candidate) {
        return EqualsIgnoreCase(candidate->Levels.at(0).RunOutput().Symbol.Value(), _areaModel->Symbol.Value());
    });
    if (definition == definitions.end()) {
        throw std::runtime_error(fmt::format("No mine yields {}", _areaModel->Symbol.Value()));
    }
    const Place& place = _places.front();
    place.Show(_factoryFactory->CreateMineRuin(**definition, *place.Plot, *place.Slot, _halvoraModel.Mines.Count()));
    // The ruin's button builds in the player's own town.
    place.Slot->SetActive(_areaModel->IsInMyWorld);
}

} // namespace Trelk::Core::inline Views
