#include "ui/views/controls/AmountIndicatorView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AmountIndicatorItemView);
HALVORA_COMPONENT(AmountIndicatorView);

void AmountIndicatorView::Initialize(const Property<int>& amount) {
    amount.Subscribe(Life(), [items = _itemsParent.GetComponentsInChildren<AmountIndicatorItemView>()](int lit) {
        for (int index = 0; index < std::ssize(items); ++index) {
            items[index]->SetOn(index < lit);
        }
    });
}

} // namespace Trelk::Core::inline Views
