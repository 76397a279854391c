#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A button with a price, whose colours say whether the player can pay it.
class UnlockableButton : public Component {
public:
    void Render(int amount, bool interactable) const;
    void Render(bool interactable) const;

private:
    Child<Text> _textLabel{this, "textLabel"};
    Child<Text> _upgradePriceLabel{this, "upgradePriceLabel"};
    /// Only looks disabled, so that a tap can still explain why.
    Setting<bool> _mockDisableState{this, "mockDisableState", false};
    Setting<Color> _activeTextLabelColor{this, "activeTextLabelColor", Color::Black};
    Setting<Color> _inactiveTextLabelColor{this, "inactiveTextLabelColor", Color::White};
    Setting<Color> _activeAmountLabelColor{this, "activeAmountLabelColor", Color::Black};
    Setting<Color> _inactiveAmountLabelColor{this, "inactiveAmountLabelColor", Color::Red};
};

} // namespace Trelk::Core::inline Views
