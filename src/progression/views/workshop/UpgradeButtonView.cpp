/*
 * Keeps the price, the player's amount and the max-level flag, and redraws the whole button
 * whenever one of them is set, so the setters may come in any order.
 */
#include "progression/views/workshop/UpgradeButtonView.h"

#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(UpgradeButtonView);

void UpgradeButtonView::SetRequiredAmount(double amount) {
    _requiredAmount = amount;
    Render();
}

void UpgradeButtonView::SetCurrentAmount(double amount) {
    _currentAmount = amount;
    Render();
}

void UpgradeButtonView::ReachedMaxLevel(bool reached) {
    _reachedMaxLevel = reached;
    Render();
}

// Exactly one of the three looks is active afterwards. A price of 5 with 5 in hand is affordable.
void UpgradeButtonView::Render() const {
    const bool affordable = _requiredAmount <= _currentAmount;
    _maxLevel.SetActive(_reachedMaxLevel);
    _enabledButton.SetActive(!_reachedMaxLevel && affordable);
    _disabledButton.SetActive(!_reachedMaxLevel && !affordable);
    for (const Text& label : _amountLabels) {
        label.SetText(ToGameStringWith3Digits(_requiredAmount));
    }
}

} // namespace Trelk::Core::inline Views
