/*
 * Puts an input's symbol on its child icon and its factor on a label. The factor goes to ToPercent
 * unchanged, so 0.85 stands for the share still needed, not for the saving.
 */
#include "progression/views/proficiency/InputResourceDiscountRenderer.h"

#include "ui/utils/NumberExtensions.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(InputResourceDiscountRenderer);

void InputResourceDiscountRenderer::RenderSymbol(const std::string& symbol) const {
    _resourceRenderer->RenderSymbol(symbol);
}

void InputResourceDiscountRenderer::SetDiscountFactor(float discount) const {
    _discount.SetText(ToPercent(discount, 2));
}

} // namespace Trelk::Core::inline Views
