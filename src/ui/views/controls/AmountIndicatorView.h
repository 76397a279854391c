#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"

#include <optional>

namespace Trelk::Core::inline Views {

/// One dot of an amount indicator.
class AmountIndicatorItemView : public Component {
public:
    void SetOn(bool isOn) const { _onElement.SetActive(isOn); }

private:
    void OnEnable() override;

    Child<> _onElement{this, "onElement"};
};

/// Lights as many dots as a number says.
class AmountIndicatorView : public Component {
public:
    void Initialize(const Property<int>& amount);
    /// Lights the dots that are shown now for the last amount; before the first, it leaves them as they are, for a
    /// row that another view lights.
    void Refresh() const;

private:
    Child<> _itemsParent{this, "itemsParent"};
    std::optional<int> _lit;
};

} // namespace Trelk::Core::inline Views
