#pragma once

#include "platform/engine/Component.h"
#include "ui/views/resources/IInputResourceDiscountRenderer.h"

namespace Trelk::Core::inline Views {

class ResourceRenderer;

/// An input's icon, with the share of its full amount that a factory takes.
class InputResourceDiscountRenderer : public Component, public IInputResourceDiscountRenderer {
public:
    void RenderSymbol(const std::string& symbol) const override;
    void SetDiscountFactor(float discount) const override;
    void SetTextColor(Color color) const override { _discount.SetColor(color); }

private:
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
    Child<Text> _discount{this, "discount"};
};

} // namespace Trelk::Core::inline Views
