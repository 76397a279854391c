#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// One control with two faces, of which only the enabled one clicks.
class ButtonView : public Component {
public:
    bool IsEnabled() const { return _isEnabled; }

    /// Chooses the face; the component itself runs either way.
    void SetEnabled(bool value);

    Event<> OnClick;

private:
    void Awake() override;
    void OnDisable() override { _isEnabled = false; }

    Child<Button> _enabledButton{this, "enabledButton"};
    Child<> _disabledButton{this, "disabledButton"};
    bool _isEnabled = false;
};

} // namespace Trelk::Core::inline Views
