/*
 * Holds the building and belts of one plot, and hides the plot's overlay slot for as long as a
 * repair plays. Initialize has to run before a repair, since it fetches the animation component
 * and stores the slot that the repair switches off and on.
 */
#include "town/views/plots/PlotWorldView.h"

#include "town/views/belts/ConveyorBeltView.h"
#include "town/views/plots/PlotUISlotView.h"
#include "town/views/plots/RuinRepairAnimationView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PlotWorldView);

void PlotWorldView::Awake() {
    _visualParent.DestroyChildren();
    ShowConveyorBelt(false);
}

void PlotWorldView::Initialize(std::string symbol, Ref<PlotUISlotView> uiView) {
    InitializeSymbol(std::move(symbol));
    _ruinRepairAnimation = GetNode().Require<RuinRepairAnimationView>();
    _uiView = std::move(uiView);
    ShowConveyorBelt(false);
}

void PlotWorldView::SetBuilding(const Node& building, bool showConveyorBelt) {
    // The member takes the new node before the old one is destroyed. Passing the building that
    // already stands here would therefore destroy it.
    std::exchange(_currentBuilding, building).Destroy();
    ShowConveyorBelt(showConveyorBelt);
}

void PlotWorldView::ShowConveyorBelt(bool show) const {
    _conveyorBeltParent.SetActive(show);
}

void PlotWorldView::TriggerRepairAnimation(std::function<void()> repairLogic, std::function<void()> callBack) {
    // The end of an earlier repair shows the overlay again.
    _ruinRepairAnimation->FinishRepairInstantly();
    // Set after the finish above, because the callback of an earlier repair clears this flag.
    _repairing = true;
    SetPlotUIState(false);
    _ruinRepairAnimation->StartRepairAnimation(std::move(repairLogic), [this, callBack = std::move(callBack)] {
        // Cleared first, so that IsRepairing() is already false for whatever callBack does.
        _repairing = false;
        if (callBack) {
            callBack();
        }
        SetPlotUIState(true);
    });
}

void PlotWorldView::SetPlotUIState(bool state) const {
    _uiView.GetNode().SetActive(state);
}

} // namespace Trelk::Core::inline Views
