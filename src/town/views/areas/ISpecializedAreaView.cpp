#include "town/views/areas/ISpecializedAreaView.h"

#include "state/models/AreaModel.h"
#include "town/factories/PlotFactory.h"
#include "town/views/plots/PlotWorldView.h"

namespace Trelk::Core::inline Views {

void ISpecializedAreaView::Initialize(std::shared_ptr<AreaModel> areaModel,
                                      const std::vector<Ref<PlotWorldView>>& plots, const Node& areaUiParent) {
    _areaModel = std::move(areaModel);
    for (const auto& plot : plots) {
        const auto slot = _plotFactory->CreatePlotUI(plot.GetNode(), areaUiParent);
        plot->Initialize(_areaModel->Symbol.Value(), slot);
        _places.push_back({plot, slot});
    }
    Populate();
}

void ISpecializedAreaView::Place::Show(const PlotContent& content, bool showConveyorBelt) const {
    Plot->SetBuilding(content.Building, showConveyorBelt);
    Slot->SetUI(content.Overlay);
    // A building that a repair brings shows its overlay when the repair has played, not before its build is queued.
    Slot->SetActive(!Plot->IsRepairing());
}

} // namespace Trelk::Core::inline Views
