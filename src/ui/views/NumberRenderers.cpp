/*
 * Each renderer sets its node's visibility from the value, then formats the text.
 */
#include "ui/views/NumberRenderers.h"

#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(LevelRenderer);
HALVORA_COMPONENT(XpRenderer);
HALVORA_COMPONENT(DiscountRenderer);

void LevelRenderer::Render(const int& level) {
    SetActive(level > 0);
    _levelText.SetText(std::to_string(level));
}

void XpRenderer::Render(const float& xp) {
    SetActive(xp > 0);
    // A hidden node keeps its former text.
    if (xp > 0) {
        _experienceText.SetText("+" + ToGameStringWith3Digits(xp));
    }
}

void DiscountRenderer::Render(const float& discount) {
    SetActive(discount > 0);
    // With clamping, a discount of 1.5 reads "-100%"; without it, "-150%", given the default
    // prefix.
    _discountLabel.SetText(*_prefix + ToPercent(*ClampDiscountPercentage ? Math::Clamp01(discount) : discount));
}

} // namespace Trelk::Core::inline Views
