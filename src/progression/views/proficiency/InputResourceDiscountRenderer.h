#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

class ResourceRenderer;

/// An input's icon, with the share of its full amount that a factory takes.
class InputResourceDiscountRenderer : public Component {
public:
    void RenderSymbol(const std::string& symbol) const;
    void SetDiscountFactor(float discount) const;
    void SetTextColor(Color color) const { _discount.SetColor(color); }

private:
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
    Child<Text> _discount{this, "discount"};
};

} // namespace Trelk::Core::inline Views
