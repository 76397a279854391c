/*
 * Forwards clicks on the enabled face to OnClick, while SetEnabled records the state and shows one
 * face.
 */
#include "ui/views/controls/ButtonView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ButtonView);

void ButtonView::Awake() {
    _enabledButton.OnClick(Life(), [this] { OnClick.Raise(); });
}

void ButtonView::SetEnabled(bool value) {
    _isEnabled = value;
    _enabledButton.SetActive(value);
    _disabledButton.SetActive(!value);
}

} // namespace Trelk::Core::inline Views
