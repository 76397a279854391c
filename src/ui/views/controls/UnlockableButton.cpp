/*
 * Colours both labels of a priced button by whether it is available. The overload with an amount
 * writes the price, then hands over.
 */
#include "ui/views/controls/UnlockableButton.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(UnlockableButton);

void UnlockableButton::Render(int amount, bool interactable) const {
    _upgradePriceLabel.SetText(std::to_string(amount));
    Render(interactable);
}

void UnlockableButton::Render(bool interactable) const {
    _upgradePriceLabel.SetColor(interactable ? *_activeAmountLabelColor : *_inactiveAmountLabelColor);
    _textLabel.SetColor(interactable ? *_activeTextLabelColor : *_inactiveTextLabelColor);
    // The mock setting keeps a locked button clickable, while "muted" still marks it.
    GetNode().SetInteractable(interactable || *_mockDisableState);
    GetNode().Set("muted", !interactable);
}

} // namespace Trelk::Core::inline Views
