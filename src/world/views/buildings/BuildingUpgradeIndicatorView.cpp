/*
 * Keeps a mark over a hook in the world, hidden from Start until a model arrives and from then on
 * switched by that model's upgrade flag and level.
 */
#include "world/views/buildings/BuildingUpgradeIndicatorView.h"

#include "ui/views/layout/Trackers.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BuildingUpgradeIndicatorView);

void BuildingUpgradeIndicatorView::Initialize(const Node& worldPositionHook, std::function<void()> onClick) {
    _worldTrackerUI->Target = worldPositionHook;
    if (onClick) {
        GetNode().GetComponentInChildren<Button>(Inactive::Include).OnClick(Life(), std::move(onClick));
    }
}

void BuildingUpgradeIndicatorView::Start() {
    if (!Model) {
        SetActive(false);
    }
}

void BuildingUpgradeIndicatorView::OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) {
    // A change of either source repeats the test: at level 0 the mark stays hidden even when
    // CanBeUpgraded is true.
    Watch(
        Life(), [this] { SetActive(Model->CanBeUpgraded.Value() && Model->Level() > 0); }, model->CanBeUpgraded,
        model->Definition);
}

} // namespace Trelk::Core::inline Views
