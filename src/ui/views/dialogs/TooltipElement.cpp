/*
 * Opens a tooltip through the modal factory, on the target child if there is one and otherwise on
 * its own node, and keeps a reference to it for later changes of text.
 */
#include "ui/views/dialogs/TooltipElement.h"

#include "platform/reactive/ScopeExit.h"
#include "ui/factories/CommonModals.h"
#include "ui/views/dialogs/TooltipView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TooltipElement, ToggleTooltip, SetDescription);

TooltipElement::TooltipElement(ModalFactory& modalFactory) : _modalFactory(modalFactory) {}

void TooltipElement::Awake() {
    if (*_autoToggle) {
        GetNode().Require<Button>().OnClick(Life(), [this] { ToggleTooltip(); });
    }
}

Task<> TooltipElement::ToggleTooltip() {
    if (IsTooltipOpen()) {
        co_return;
    }
    // The reference is set only after the await, so this flag turns away taps that come in
    // between.
    _opening = true;
    const ScopeExit opened([this] { _opening = false; });
    _tooltipView = co_await CreateTooltip(_modalFactory, _target ? Node(_target) : GetNode(), *_tooltipDescription);
}

void TooltipElement::SetDescription(const std::string& description) {
    if (std::exchange(*_tooltipDescription, description) != description && _tooltipView) {
        _tooltipView->SetText(description);
    }
}

} // namespace Trelk::Core::inline Views
