/*
 * Decides for each plot of a factory area whether a factory, a ruin or a foreshadowing ruin stands
 * on it. The position ties everything together: the same number indexes the area's Factories and
 * _places, so the two lists must keep matching orders. An update either fills the open slots or
 * turns the whole area into ruins, while a factory added later refreshes its own slot alone.
 */
#include "town/views/areas/FactoryAreaView.h"

#include "progression/models/ResearchModel.h"
#include "state/models/AreaModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "town/views/plots/PlotUISlotView.h"
#include "town/views/plots/PlotWorldView.h"

namespace Trelk::Core::inline Views {

void FactoryAreaView::Populate() {
    _areaModel->ObserveNewFactoriesAdded().Subscribe(Life(), [this](const std::shared_ptr<FactoryModel>& factory) {
        if (const int position = _areaModel->Factories.IndexOf(factory); factory && HasPlotAt(position)) {
            PlaceSlot(position);
        }
    });
}

// While research is active but the area has no building costs configured, the plots stay as they
// are. The same holds without active research when the area is not flexible.
void FactoryAreaView::UpdateState(const ResearchModel* researchModel) {
    if (researchModel && researchModel->IsActive()) {
        if (_configuration.HasFactoryBuildingCosts(*_areaModel)) {
            PlaceAll();
        }
    } else if (_areaModel->IsFlexibleArea()) {
        ShowAllSlotsAsRuins();
    }
}

void FactoryAreaView::UpdateState(const AreaModel& areaModel) {
    if (!areaModel.IsLocked.Value()) {
        PlaceAll();
    } else if (areaModel.IsFlexibleArea()) {
        ShowAllSlotsAsRuins();
    }
}

void FactoryAreaView::PlaceAll() const {
    // The count covers open slots, and a null entry is an open slot without a factory. With 3
    // open, 5 defined and 4 places, positions 0 to 2 are filled and place 3 gets the foreshadowing
    // ruin.
    const int openSlots = _areaModel->Factories.Count();
    for (int position = 0; position < openSlots && HasPlotAt(position); ++position) {
        PlaceSlot(position);
    }
    if (openSlots < _areaModel->Definition->FactorySlotsCount && openSlots < std::ssize(_places)) {
        const Place& next = _places[openSlots];
        const int unlockLevel = _configuration.GetLevelForBuildingFactory(*_areaModel, openSlots);
        next.Show(_factoryFactory->CreateForeshadowRuin(*next.Plot, *next.Slot, openSlots, unlockLevel), false);
    }
}

void FactoryAreaView::PlaceSlot(int position) const {
    const Place& place = _places[position];
    const auto& factory = _areaModel->Factories[position];
    place.Show(factory ? _factoryFactory->CreateFactory(_areaModel, factory, *place.Plot, *place.Slot, position)
                       : _factoryFactory->CreateFactoryRuin(_areaModel, *place.Plot, *place.Slot, position));
}

void FactoryAreaView::ShowAllSlotsAsRuins() const {
    // Runs over the defined slots, not just the open ones, and stops with one warning at the first
    // that has no plot.
    for (int position = 0; position < _areaModel->Definition->FactorySlotsCount && HasPlotAt(position); ++position) {
        const auto& [plot, slot] = _places[position];
        slot->SetActive(false);
        plot->SetBuilding(_factoryFactory->CreateFactoryRuinBuilding(_areaModel->Symbol.Value(), plot->VisualParent()),
                          false);
    }
}

bool FactoryAreaView::HasPlotAt(int position) const {
    const bool hasPlot = position >= 0 && position < std::ssize(_places);
    if (!hasPlot) {
        Log::Warning("No plot for {0} factory at position {1} setup.", _areaModel->Symbol.Value(), position);
    }
    return hasPlot;
}

} // namespace Trelk::Core::inline Views
