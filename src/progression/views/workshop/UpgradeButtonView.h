#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A priced upgrade button in one of three looks: affordable, too dear, or nothing left to buy.
class UpgradeButtonView : public Component {
public:
    void SetRequiredAmount(double amount);
    void SetCurrentAmount(double amount);
    void ReachedMaxLevel(bool reached);
    void SetEnabledButtonInteractable(bool interactable) const { _enabledButton.SetInteractable(interactable); }

private:
    void Render() const;

    Child<> _enabledButton{this, "enabledButton"};
    Child<> _disabledButton{this, "disabledButton"};
    Child<> _maxLevel{this, "maxLevel"};
    Children<Text> _amountLabels{this, "amountLabels"};
    double _requiredAmount = 0;
    double _currentAmount = 0;
    bool _reachedMaxLevel = false;
};

} // namespace Trelk::Core::inline Views
