#pragma once

#include "economy/models/TradeModels.h"
#include "platform/engine/Component.h"
#include "ui/views/controls/ButtonView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class ExchangeModel;
class PlayerBaseModel;
}

namespace Trelk::Core::inline Controllers {
class ExchangeController;
}

namespace Trelk::Core::inline Views {

/// In an upgrade modal: buys what the upgrade costs beyond what the player holds, with one tap, for the base symbol.
/// It never changes the upgrade: the bought resource arrives with the account after the trade settles.
class MissingResourceTradeView : public Component {
public:
    MissingResourceTradeView(AccountModel& account, ExchangeController& controller, const ExchangeModel& exchange,
                             const PlayerBaseModel& playerBase);

    /// Once, before the first cost.
    void Initialize();
    /// Null when there is no further level.
    Task<> SetCost(std::shared_ptr<ResourceModel> costResource);
    /// The success clip calls it at its end.
    void OnSuccessAnimationEnd();

private:
    void Awake() override;
    void OnEnable() override;
    void SetShown(bool shown) const;
    void HandleOutputChanged(const std::shared_ptr<ResourceModel>& output);
    void UpdateInput();
    Task<> Trade();
    void ShowExecutionState(TransactionState state);
    void ShowIndicator(const Node& shown) const;

    AccountModel& _account;
    ExchangeController& _controller;
    const ExchangeModel& _exchange;
    const PlayerBaseModel& _playerBase;

    Setting<TradeSource> _tradeSource{this, "tradeSource", TradeSource::Exchange};
    Setting<std::string> _resourceTextTemplate{this, "resourceTextTemplate",
                                               "{0}<voffset=-3px><size=140%><sprite name={1}>"};
    Setting<std::string> _showAnimation{this, "showAnimation", "TradeUpgradeModalShow"};
    Setting<std::string> _successAnimation{this, "successAnimation", "TradeUpgradeModalSuccess"};
    Child<Text> _inputResourceText{this, "inputResourceText"};
    Child<Text> _outputResourceText{this, "outputResourceText"};
    Child<ButtonView> _tradeButton{this, "tradeButton"};
    Child<> _pendingIndicator{this, "pendingIndicator"};
    Child<> _completedIndicator{this, "completedIndicator"};
    Child<> _failedIndicator{this, "failedIndicator"};
    Child<> _loadingInputIndicator{this, "loadingInputIndicator"};
    Child<Animator> _animator{this, "animator"};

    std::shared_ptr<ExchangeInputModel> _exchangeInputModel = std::make_shared<ExchangeInputModel>();
    std::shared_ptr<TradeExecutionModel> _currentExecution;
    Lifetime _currentExecutionSubscription{Life()};
    Lifetime _inputSubscription{Life()};
    bool _isPlayingSuccessAnimation = false;
};

} // namespace Trelk::Core::inline Views
