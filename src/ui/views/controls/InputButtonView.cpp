/*
 * Swaps a button for a text field and checks the typed text against a pattern before letting it
 * through. The field's own submit signal and the Submit method share one path, which raises
 * OnSubmit only after a match. InputButtonViewGroup listens for the opening of its members and
 * closes the others.
 */
#include "ui/views/controls/InputButtonView.h"

#include "platform/text/Regex.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(InputButtonView, ShowInputField, HideInputField, Submit);

void InputButtonView::Awake() {
    _inputField.OnSubmit(Life(), [this](const std::string&) { Submit(); });
    _inputField.OnChanged(Life(), [this](const std::string& text) { HandleEdit(text); });
    _inputField.OnFocusChanged(Life(), [this](bool focused) { _selectedFrame.SetActive(focused); });
    _submitButton.SetInteractable(false);
}

void InputButtonView::ShowInputField() {
    _inputFieldObject.SetActive(true);
    _inputField.SetFocused(true);
    _button.SetActive(false);
    OnUpdateLayout.Raise();
    OnInputButtonClicked.Raise(this);
}

void InputButtonView::HideInputField() {
    _inputFieldObject.SetActive(false);
    _button.SetActive(true);
    ShowInvalidObjects(false);
}

void InputButtonView::Submit() {
    // The marks are settled before the event goes out, so a listener that refuses the text with
    // SetValid(false) has the last word.
    SetValid(IsValid(GetText()));
    if (_isValidInput) {
        OnSubmit.Raise();
    }
}

void InputButtonView::HandleEdit(const std::string& text) {
    _submitButton.SetInteractable(!text.empty());
    // An edit can clear the error but not raise it. With a digits-only pattern, submitting "12a"
    // shows the marks, editing it to "12" hides them, and "12b" brings them back only at the next
    // submit.
    if (!_isValidInput && IsValid(text)) {
        SetValid(true);
    }
}

bool InputButtonView::IsValid(const std::string& text) const {
    return Regex(*_validationRegexPattern).IsMatch(text);
}

void InputButtonView::SetValid(bool valid) {
    _isValidInput = valid;
    ShowInvalidObjects(!valid);
}

void InputButtonView::ShowInvalidObjects(bool shown) const {
    for (const Node& node : _invalidPatternObjects) {
        node.SetActive(shown);
    }
    // HideInputField relies on this call to announce its own layout change.
    OnUpdateLayout.Raise();
}

/// Keeps at most one of its members open.
class InputButtonViewGroup : public Component {
    void Awake() override {
        for (const auto& member : _inputButtonViews) {
            member->OnInputButtonClicked.Subscribe(Life(),
                                                   [this](const InputButtonView* opened) { HideAllBut(opened); });
        }
    }

    void HideAllBut(const InputButtonView* opened) const {
        for (const auto& member : _inputButtonViews) {
            if (member.Get() != opened) {
                member->HideInputField();
            }
        }
    }

    Children<InputButtonView> _inputButtonViews{this, "inputButtonViews"};
};

HALVORA_COMPONENT(InputButtonViewGroup);

} // namespace Trelk::Core::inline Views
