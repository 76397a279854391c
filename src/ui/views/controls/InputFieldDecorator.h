#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Views {

/// Frames the text field on its node while it has the focus or holds something invalid.
class InputFieldDecorator : public Component {
public:
    void Initialize(std::shared_ptr<IValidator<std::string>> validator) { _validator = std::move(validator); }

    /// Leaves the frame as it is.
    void SetIsValid(bool value);

    Event<bool> OnValidationChanged;

private:
    void OnEnable() override;
    void HandleEdit(const std::string& text);
    void HandleFocus(bool focused) const;
    void Paint() const;

    /// Anything with a `tint`.
    Child<> _decoration{this, "decoration"};
    Setting<Color> _selectedColor{this, "selectedColor", Color::White};
    Setting<Color> _invalidColor{this, "invalidColor", Color{1, 0, 0.031f}};
    std::shared_ptr<IValidator<std::string>> _validator;
    bool _isValid = true;
};

} // namespace Trelk::Core::inline Views
