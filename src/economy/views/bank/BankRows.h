/*
 * Declares the rows of the bank page: one takes an amount of a resource and mints a position from
 * it, another shows a position and can collect its fees or burn it. The position row hands its
 * display to two InvestmentOutputViews, one for the resource and one for the coin. Rows get their
 * services as references in the constructor and their data later through Initialize, which has to
 * come before the other calls.
 */
#pragma once

#include "economy/dtos/BankDTO.h"
#include "economy/models/BankModels.h"
#include "platform/engine/Component.h"
#include "ui/models/ResourceContainer.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/resources/ResourceInputView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Controllers {
class BankController;
}

namespace Trelk::Core::inline Views {

class PlayerResourceBarView;
class UIElementSpawner;

/// Fees count as claimable only above this.
inline const Decimal MinFeeAmountToClaim = Decimal::Parse("0.01");

/// Dims a row and keeps taps off it while one of its operations runs.
void SetProcessing(const Node& opacityGroup, const Node& inputBlocker, bool processing);

/// A resource that can still be invested: an amount, the coins it pairs with, and the button.
class NonInvestedResourceRow : public Component {
public:
    // Both objects are kept as references and must outlive the row.
    NonInvestedResourceRow(const AccountModel& account, BankController& controller)
        : _account(account), _controller(controller) {}

    void Initialize(std::string symbol);
    Task<> MintLiquidityPosition();

private:
    Task<> OnAmountChanged(Decimal amount);
    // The token is passed by value, so a coroutine holds its own copy while suspended. The
    // optional lets a call end without a prediction.
    Task<std::optional<LiquidityPredictionDTO>> DebouncedPrediction(LifetimeToken token, Decimal amount);

    const AccountModel& _account;
    BankController& _controller;
    Child<ResourceInputView> _amountInput{this, "amountInput"};
    Child<ResourceView> _coinView{this, "coinView"};
    Child<Text> _requiredCoinText{this, "requiredCoinText"};
    Child<> _calculatingIndicator{this, "calculatingIndicator"};
    Child<ButtonView> _investButton{this, "investButton"};
    Child<> _opacityGroup{this, "opacityGroup"};
    Child<> _inputBlocker{this, "inputBlocker"};
    Child<> _calculatedLabel{this, "calculatedLabel"};
    std::string _symbol;
    std::optional<LiquidityPredictionDTO> _prediction;
    // A child of Life(), so a wait for a prediction cannot outlast the row.
    Lifetime _pendingPrediction{Life()};
};

/// One side of a position: its value now, what it gained or lost, and its fees.
class InvestmentOutputView : public Component {
public:
    InvestmentOutputView(ResourceContainer<Sprite>& icons, PlayerResourceBarView& resourceBar,
                         UIElementSpawner& spawner)
        : _icons(icons), _resourceBar(resourceBar), _spawner(spawner) {}

    // The three models share one type, so the compiler accepts them in any order: keep current,
    // fee, initial.
    void Initialize(std::shared_ptr<ResourceV2Model> current, std::shared_ptr<ResourceV2Model> fee,
                    std::shared_ptr<ResourceV2Model> initial);
    void StartClaiming();
    void EndClaiming();
    /// Flies the claimed fees to the HUD.
    void Spawn() const;

private:
    // Const, as is CheckFee: both can drive the child views but cannot change _claimingAmount or
    // swap the models.
    void ShowInterest(const Decimal& current) const;
    void CheckFee(const Decimal& fee) const;

    ResourceContainer<Sprite>& _icons;
    PlayerResourceBarView& _resourceBar;
    UIElementSpawner& _spawner;
    Child<ResourceView> _currentView{this, "currentView"};
    Child<Text> _interestText{this, "interestText"};
    Child<> _positiveIndicator{this, "positiveIndicator"};
    Child<> _negativeIndicator{this, "negativeIndicator"};
    Setting<Color> _textColorPositive{this, "textColorPositive", Color::Green};
    Setting<Color> _textColorNegative{this, "textColorNegative", Color::Red};
    Setting<Color> _textColorDefault{this, "textColorDefault", Color::Gray};
    Child<> _claimingIndicator{this, "claimingIndicator"};
    Child<> _claimable{this, "claimable"};
    Child<ResourceView> _feeView{this, "feeView"};
    // Shared ownership keeps the three models alive for as long as this view shows them.
    std::shared_ptr<ResourceV2Model> _current;
    std::shared_ptr<ResourceV2Model> _fee;
    std::shared_ptr<ResourceV2Model> _initial;
    // A plain value and not a pointer like _fee, so it stays put when the fee model changes.
    Decimal _claimingAmount;
};

/// One position, with its two sides, the fee collection and the burn.
class InvestedResourceRow : public Component {
public:
    explicit InvestedResourceRow(BankController& controller) : _controller(controller) {}

    void Initialize(std::shared_ptr<LiquidityPositionModel> model);
    // Returned as a Task, like BurnPosition, so that the caller can wait for the end and see a
    // failure.
    Task<> CollectFees();
    Task<> BurnPosition();

private:
    BankController& _controller;
    Child<InvestmentOutputView> _resourceOutput{this, "resourceOutput"};
    Child<InvestmentOutputView> _coinOutput{this, "coinOutput"};
    Child<> _burnButton{this, "burnButton"};
    Child<> _burnIndicator{this, "burnIndicator"};
    Child<> _opacityGroup{this, "opacityGroup"};
    Child<> _inputBlocker{this, "inputBlocker"};
    std::shared_ptr<LiquidityPositionModel> _model;
};

} // namespace Trelk::Core::inline Views
