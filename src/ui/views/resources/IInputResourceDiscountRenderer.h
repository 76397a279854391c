#pragma once

#include "platform/numerics/Color.h"

#include <string>

namespace Trelk::Core::inline Views {

/// An input's icon, with the share of its full amount that a factory takes.
class IInputResourceDiscountRenderer {
public:
    virtual ~IInputResourceDiscountRenderer() = default;

    virtual void RenderSymbol(const std::string& symbol) const = 0;
    virtual void SetDiscountFactor(float discount) const = 0;
    virtual void SetTextColor(Color color) const = 0;
};

} // namespace Trelk::Core::inline Views
