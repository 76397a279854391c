/*
 * Tints and toggles a frame according to the focus and validity of the text field. Edits run
 * through the validator, while focus changes only matter as long as the text is valid.
 */
#include "ui/views/controls/InputFieldDecorator.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(InputFieldDecorator);

void InputFieldDecorator::OnEnable() {
    const auto field = GetNode().Require<InputField>();
    field.OnChanged(WhileEnabled(), [this](const std::string& text) { HandleEdit(text); });
    field.OnFocusChanged(WhileEnabled(), [this](bool focused) { HandleFocus(focused); });
}

void InputFieldDecorator::SetIsValid(bool value) {
    if (std::exchange(_isValid, value) != value) {
        OnValidationChanged.Raise(value);
    }
}

void InputFieldDecorator::HandleEdit(const std::string& text) {
    // Without a validator any text counts as valid, and neither the event nor the frame is
    // touched.
    if (!_validator) {
        _isValid = true;
        return;
    }
    SetIsValid(_validator->IsValid(text));
    if (!_isValid) {
        _decoration.SetActive(true);
    }
    Paint();
}

void InputFieldDecorator::HandleFocus(bool focused) const {
    // An invalid field keeps its frame after losing the focus.
    if (_isValid) {
        _decoration.SetActive(focused);
        Paint();
    }
}

void InputFieldDecorator::Paint() const {
    _decoration.Set("tint", _isValid ? *_selectedColor : *_invalidColor);
}

} // namespace Trelk::Core::inline Views
