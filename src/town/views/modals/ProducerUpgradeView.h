#pragma once

#include "platform/engine/Component.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Views {

class ResourceView;

/// The foot of a producer's modal: the price of the next level, on a face that says whether the player can pay it,
/// or the note that there is no next level.
class ProducerUpgradeView : public Component {
public:
    explicit ProducerUpgradeView(AccountModel& accountModel);

    /// Null at the last level.
    void SetCost(const std::shared_ptr<ResourceModel>& cost);

private:
    void ShowFace() const;

    AccountModel& _accountModel;
    Child<> _upgradeButton{this, "upgradeButton"};
    Child<ResourceView> _activeUpgradeButtonCostResourceView{this, "activeCostView"};
    Child<ResourceView> _disabledUpgradeButtonCostResourceView{this, "disabledCostView"};
    Child<> _maxLevelReached{this, "maxLevelReached"};

    /// What both faces are bound to, from the first cost on.
    std::shared_ptr<ResourceModel> _upgradeCost;
    Lifetime _accountResourceSubscription{Life()};
};

} // namespace Trelk::Core::inline Views
