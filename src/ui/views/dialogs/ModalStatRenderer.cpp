/*
 * Writes one stat into a dialog: its current value with an optional icon, the increase to come,
 * and outlines that explain a boost in a tooltip. Render covers both values, while the boosts are
 * set separately.
 */
#include "ui/views/dialogs/ModalStatRenderer.h"

#include "app/utils/StringExtensions.h"
#include "platform/text/Strings.h"
#include "ui/views/dialogs/TooltipElement.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ModalStatRenderer);

namespace {

void Highlight(const Node& outline, const std::string& description) {
    outline.SetActive(true);
    // The outline node has to carry a TooltipElement itself.
    outline.Require<TooltipElement>()->SetDescription(description);
}

} // namespace

void ModalStatRenderer::RenderCurrent(std::string_view currentValue, std::string_view resourceSymbol) const {
    // The icon name is lowercased: symbol "WOOD" with value "12" gives the sprite named "wood"
    // directly followed by 12.
    const std::string icon = resourceSymbol.empty() ? "" : fmt::format("<sprite name=\"{}\">", ToLower(resourceSymbol));
    _currentValueText.SetText(icon + std::string(currentValue));
}

void ModalStatRenderer::RenderNext(std::string_view valueIncrease) const {
    // An increase of zero is treated like a missing one: the label is emptied and hidden.
    const bool isShown = !valueIncrease.empty() && !IsZero(valueIncrease);
    _valueIncreaseText.SetText(isShown ? valueIncrease : "");
    _valueIncreaseText.SetActive(isShown);
}

void ModalStatRenderer::Render(std::string_view currentValue, std::string_view valueIncrease,
                               std::string_view resourceSymbol) const {
    RenderCurrent(currentValue, resourceSymbol);
    RenderNext(valueIncrease);
}

void ModalStatRenderer::SetBoosted(const std::string& tooltipDescription) const {
    Highlight(_highlightOutline, tooltipDescription);
}

void ModalStatRenderer::SetBoostedLandPlot(const std::string& tooltipDescription) const {
    Highlight(_highlightOutlineLandPlotBooster, tooltipDescription);
}

} // namespace Trelk::Core::inline Views
