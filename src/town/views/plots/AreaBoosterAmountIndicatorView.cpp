/*
 * Lights one item for each booster assigned to an area, and again whenever either booster amount
 * changes.
 */
#include "town/views/plots/AreaBoosterAmountIndicatorView.h"

#include "state/models/AreaModel.h"
#include "ui/views/controls/AmountIndicatorView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AreaBoosterAmountIndicatorView);

void AreaBoosterAmountIndicatorView::Initialize(const std::shared_ptr<AreaModel>& areaModel) {
    // Inactive items are included, so that hidden ones get their state as well.
    const auto items = _itemsParent.GetComponentsInChildren<AmountIndicatorItemView>(Inactive::Include);
    const auto show = [items, &area = *areaModel] {
        for (int index = 0; const auto& item : items) {
            // With 2 boosters, items 0 and 1 go on and the rest off; boosters beyond the last item
            // are not shown.
            item->SetOn(index++ < area.TotalAssignedBoosters());
        }
    };
    Watch(Life(), show, areaModel->BoosterAmount, areaModel->EventBoosterAmount);
}

} // namespace Trelk::Core::inline Views
