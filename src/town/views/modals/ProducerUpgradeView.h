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
class MissingResourceTradeView;

class ProducerUpgradeView : public Component {
public:
    explicit ProducerUpgradeView(AccountModel& accountModel);

    /// Null at the last level.
    void SetCost(const std::shared_ptr<ResourceModel>& cost);

private:
    void ShowFace() const;
    void OfferMissingResource(const std::shared_ptr<ResourceModel>& cost);

    AccountModel& _accountModel;
    Child<> _upgradeButton{this, "upgradeButton"};
    Child<ResourceView> _activeUpgradeButtonCostResourceView{this, "activeCostView"};
    Child<ResourceView> _disabledUpgradeButtonCostResourceView{this, "disabledCostView"};
    Child<> _maxLevelReached{this, "maxLevelReached"};
    /// Offers to buy what the player lacks of the cost.
    OptionalChild<MissingResourceTradeView> _missingResourceTrade{this, "missingResourceTrade"};

    /// What both faces are bound to, from the first cost on.
    std::shared_ptr<ResourceModel> _upgradeCost;
    Lifetime _accountResourceSubscription{Life()};
    bool _tradeInitialized = false;
};

} // namespace Trelk::Core::inline Views
