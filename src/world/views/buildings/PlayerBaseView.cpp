/*
 * Walks through the buildings of a land plot, gives each a slot with an overlay in it, and starts
 * both in the mode of the player's own town or of a visited one.
 */
#include "world/views/buildings/PlayerBaseView.h"

#include "state/controllers/AbstractHalvoraController.h"
#include "state/models/LandPlotModel.h"
#include "town/factories/PlotFactory.h"
#include "world/factories/PlayerBaseFactory.h"
#include "world/views/map/LandPlotWorldView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PlayerBaseView);

void PlayerBaseView::Initialize(const LandPlotWorldView& landPlotWorldView, const std::shared_ptr<EventModel>& event,
                                const AbstractHalvoraController& halvoraController) const {
    const LandPlotModel& landPlot = *landPlotWorldView.LandPlot();
    for (const auto& buildingView : landPlotWorldView.PlayerBaseViews()) {
        const auto slot = _plotFactory.CreatePlotUI(buildingView->BuildingCenterHook(), _buildingIndicatorsParent);
        slot->SetButtonHitBox(FindCollider(buildingView.GetNode()));
        // The slot hangs under _buildingIndicatorsParent, not under the building, so it would
        // outlive the building without this.
        buildingView->Life().OnEnd([slot] { slot.GetNode().Destroy(); });
        // Bound to the slot's life, so a late change of the lock cannot reach a destroyed slot.
        landPlot.IsLocked.Subscribe(slot->Life(), [slot](bool isLocked) { slot->SetActive(!isLocked); });

        if (auto* eventBuilding = dynamic_cast<IEventBuildingView*>(buildingView.Get()); eventBuilding && event) {
            eventBuilding->SetEvent(event);
        }
        const auto overlay = _playerBaseFactory.CreateBuildingUI(*buildingView, *slot);
        if (landPlot.IsInMyWorld) {
            buildingView->Initialize();
            overlay->Initialize(*buildingView);
        } else {
            // The building view goes first because this call sets its Model, which
            // BuildingUIView::FollowBuilding reads to decide whether the overlay shows or hides.
            buildingView->InitializeOther(halvoraController.GetBuildingModel(buildingView->GetBuildingType()));
            overlay->InitializeOther(*buildingView);
        }
    }
}

} // namespace Trelk::Core::inline Views
