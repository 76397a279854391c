/*
 * Links a text field to a resource amount. Awake wires the button and the field, so a change of
 * text, typed or set with notify, raises OnAmountChanged with the parsed amount.
 */
#include "ui/views/resources/ResourceInputView.h"

#include "platform/text/Format.h"
#include "state/models/ResourceModel.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResourceInputView);

ResourceInputView::ResourceInputView() = default;

void ResourceInputView::Awake() {
    _maxButton.SetActive(*_showMaxButton);
    _maxButton.OnClick(Life(), [this] { SetInputAmount(HeldAmount()); });
    _inputField.OnChanged(Life(), [this](const std::string&) { OnAmountChanged.Raise(GetInputAmount()); });
}

void ResourceInputView::Initialize(const std::shared_ptr<ResourceModel>& resource) {
    _resourceModel = resource;
    _resourceView->Initialize(resource);
}

void ResourceInputView::SetInputAmount(const Decimal& inputAmount, bool notify) const {
    // Fractions are cut downwards: 12.9 is entered as 12, never more than was asked for.
    const std::string digits = inputAmount.Floor().ToString();
    if (notify) {
        _inputField.SetText(digits);
    } else {
        _inputField.SetTextWithoutNotify(digits);
    }
}

Decimal ResourceInputView::GetInputAmount() const {
    // Empty or unreadable text counts as 0, so HasEnough is true for it when nothing is held.
    return TryParseDecimal(_inputField.GetText(), Culture::Current()).value_or(0);
}

Decimal ResourceInputView::HeldAmount() const {
    // Before Initialize there is no resource, and the button enters 0.
    return _resourceModel ? Decimal(_resourceModel->Amount.Value()) : 0;
}

bool ResourceInputView::HasEnough() const {
    return HeldAmount() >= GetInputAmount();
}

} // namespace Trelk::Core::inline Views
