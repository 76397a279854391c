/*
 * Shows the cost of an upgrade and whether the account can pay it. SetCost may be called again for
 * each level: a null cost shows the max level mark, while another one updates the shared cost
 * object and watches the account's amount of that resource.
 */
#include "town/views/modals/ProducerUpgradeView.h"

#include "app/utils/Utils.h"
#include "economy/views/exchange/MissingResourceTradeView.h"
#include "state/models/AccountModel.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProducerUpgradeView);

ProducerUpgradeView::ProducerUpgradeView(AccountModel& accountModel) : _accountModel(accountModel) {}

void ProducerUpgradeView::SetCost(const std::shared_ptr<ResourceModel>& cost) {
    // Dropped first, so that the watch on the former cost cannot fire while the cost changes.
    _accountResourceSubscription.Reset();
    _upgradeButton.SetActive(cost != nullptr);
    _maxLevelReached.SetActive(!cost);
    if (!cost) {
        OfferMissingResource(nullptr);
        return;
    }

    // Both cost views were initialized with this one object, so later costs are written into it
    // rather than replacing it.
    if (_upgradeCost) {
        _upgradeCost->UpdateFrom(*cost);
    } else {
        // A copy of its own, so a later UpdateFrom does not write into the caller's cost.
        _upgradeCost = cost->MultiplyAndCopy(1);
        _activeUpgradeButtonCostResourceView->Initialize(_upgradeCost);
        _disabledUpgradeButtonCostResourceView->Initialize(_upgradeCost);
    }
    ShowFace();
    _accountModel.ObserveResourceAmount(_upgradeCost).Subscribe(_accountResourceSubscription, [this] {
        ShowFace();
        OfferMissingResource(_upgradeCost);
    });
}

void ProducerUpgradeView::OfferMissingResource(const std::shared_ptr<ResourceModel>& cost) {
    if (!_missingResourceTrade) {
        return;
    }
    // The exchange returns the old flag, so Initialize runs once, before the first SetCost on the
    // trade view.
    if (!std::exchange(_tradeInitialized, true)) {
        _missingResourceTrade->Initialize();
    }
    LogExceptionIfFaulted(_missingResourceTrade->SetCost(cost ? cost->MultiplyAndCopy(1) : nullptr));
}

void ProducerUpgradeView::ShowFace() const {
    const bool isAffordable = _accountModel.HasSufficientResources(_upgradeCost);
    _activeUpgradeButtonCostResourceView->SetActive(isAffordable);
    _disabledUpgradeButtonCostResourceView->SetActive(!isAffordable);
}

} // namespace Trelk::Core::inline Views
