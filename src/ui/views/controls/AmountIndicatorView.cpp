#include "ui/views/controls/AmountIndicatorView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AmountIndicatorItemView);
HALVORA_COMPONENT(AmountIndicatorView);

// A template may make its dots after the amount was set (a repeater whose count comes from the view), and those are
// taken up only at the next frame: a dot that appears asks its indicator to light the row again.
void AmountIndicatorItemView::OnEnable() {
    if (const auto indicator = GetNode().GetComponentInParent<AmountIndicatorView>()) {
        indicator->Refresh();
    }
}

void AmountIndicatorView::Initialize(const Property<int>& amount) {
    amount.Subscribe(Life(), [this](int lit) {
        _lit = lit;
        Refresh();
    });
}

void AmountIndicatorView::Refresh() const {
    if (!_lit) {
        return;
    }
    for (int index = 0; const auto& item : _itemsParent.GetComponentsInChildren<AmountIndicatorItemView>()) {
        item->SetOn(index++ < *_lit);
    }
}

} // namespace Trelk::Core::inline Views
