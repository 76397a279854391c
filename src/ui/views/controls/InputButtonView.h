#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A button that turns into a text field, whose text is checked when it is submitted.
class InputButtonView : public Component {
public:
    std::string GetText() const { return _inputField.GetText(); }

    void ShowInputField();
    void HideInputField();
    void Submit();
    /// Also for a text that fits the pattern and is refused later.
    void SetValid(bool valid);

    /// Raised for a valid text only.
    Event<> OnSubmit;
    Event<InputButtonView*> OnInputButtonClicked;
    Event<> OnUpdateLayout;

private:
    void Awake() override;
    void HandleEdit(const std::string& text);
    bool IsValid(const std::string& text) const;
    void ShowInvalidObjects(bool shown) const;

    Child<> _button{this, "button"};
    Child<> _inputFieldObject{this, "inputFieldObject"};
    Child<InputField> _inputField{this, "inputField"};
    Child<> _submitButton{this, "submitButton"};
    OptionalChild<> _selectedFrame{this, "selectedFrame"};
    Children<> _invalidPatternObjects{this, "invalidPatternObjects"};
    Setting<std::string> _validationRegexPattern{this, "validationRegexPattern", ""};
    bool _isValidInput = true;
};

} // namespace Trelk::Core::inline Views
