/*
 * Steps a bound property by one within its limits and shows the matching button faces. Initialize
 * must come first, since Add and Subtract do nothing while unbound.
 */
#include "ui/views/controls/AmountInputView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AmountInputView, Add, Subtract);

void AmountInputView::Initialize(Property<int>& amount, int minAmount, int maxAmount, int areaMaxAmount) {
    _amount = &amount;
    _minAmount = minAmount;
    _maxAmount = maxAmount;
    _areaMaxAmount = areaMaxAmount;
    UpdateButtonsState(Amount());
}

void AmountInputView::Add() {
    if (_amount && Amount() < _maxAmount) {
        ChangeTo(Amount() + 1, OnAddClicked);
    }
}

void AmountInputView::Subtract() {
    if (_amount && Amount() > _minAmount) {
        ChangeTo(Amount() - 1, OnSubtractClicked);
    }
}

void AmountInputView::ChangeTo(int value, const Event<>& clicked) {
    UpdateButtonsState(value);
    _amount->Set(value);
    // Raised after the property is set, so a handler already reads the new amount.
    clicked.Raise();
}

void AmountInputView::UpdateAddButtonsState(int totalAmount) const {
    // The total is held against the shared limit and the own amount against its own: with a total
    // of 10 and an area limit of 10, plus is disabled even at 2 of 5.
    const bool enabled = totalAmount < _areaMaxAmount && Amount() < _maxAmount;
    _addEnabled.SetActive(enabled);
    _addDisabled.SetActive(!enabled);
}

void AmountInputView::UpdateSubtractButtonsState(int totalAmount) const {
    const bool enabled = totalAmount > _minAmount;
    _subtractEnabled.SetActive(enabled);
    _subtractDisabled.SetActive(!enabled);
}

void AmountInputView::UpdateButtonsState(int value) const {
    UpdateAddButtonsState(value);
    UpdateSubtractButtonsState(value);
}

} // namespace Trelk::Core::inline Views
