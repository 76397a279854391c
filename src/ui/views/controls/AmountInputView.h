#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Views {

/// A plus and a minus button on a whole number.
class AmountInputView : public Component {
public:
    /// `amount` must outlive the view's use. `areaMaxAmount` limits a total that several inputs share.
    void Initialize(Property<int>& amount, int minAmount = INT32_MIN, int maxAmount = INT32_MAX,
                    int areaMaxAmount = INT32_MAX);

    /// 0 while unbound.
    int Amount() const { return _amount ? _amount->Value() : 0; }

    void Add();
    void Subtract();
    void UpdateAddButtonsState(int totalAmount) const;
    void UpdateSubtractButtonsState(int totalAmount) const;
    void UpdateButtonsState(int value) const;

    Event<> OnAddClicked;
    Event<> OnSubtractClicked;

private:
    void ChangeTo(int value, const Event<>& clicked);

    Child<> _addEnabled{this, "addEnabled"};
    Child<> _addDisabled{this, "addDisabled"};
    Child<> _subtractEnabled{this, "subtractEnabled"};
    Child<> _subtractDisabled{this, "subtractDisabled"};
    Property<int>* _amount = nullptr;
    int _minAmount = 0;
    int _maxAmount = 0;
    int _areaMaxAmount = 0;
};

} // namespace Trelk::Core::inline Views
