#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Views {

/// One dot of an amount indicator.
class AmountIndicatorItemView : public Component {
public:
    void SetOn(bool isOn) const { _onElement.SetActive(isOn); }

private:
    Child<> _onElement{this, "onElement"};
};

/// Lights as many dots as a number says.
class AmountIndicatorView : public Component {
public:
    void Initialize(const Property<int>& amount);

private:
    Child<> _itemsParent{this, "itemsParent"};
};

} // namespace Trelk::Core::inline Views
