/*
 * Drives the bank's rows: one kind invests a resource together with coins, the other shows a
 * position, collects its fees and burns it. When investing, a changed amount leads to a delayed
 * prediction, whose answer gives the coin cost, decides whether the button is enabled and is later
 * what gets minted. A position row hands each of its two tokens to an output view, which shows
 * interest and fees. Actions that wait for the controller dim and block the row, and a scope guard
 * undoes this however the coroutine ends.
 */
#include "economy/views/bank/BankRows.h"

#include "app/utils/Utils.h"
#include "economy/controllers/BankController.h"
#include "platform/reactive/ScopeExit.h"
#include "state/models/AccountModel.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/resources/PlayerResourceBarView.h"

namespace Trelk::Core::inline Views {
namespace {

constexpr auto CoinSymbol = "COIN";
constexpr auto PredictionDelay = std::chrono::milliseconds(300);
constexpr float ProcessingAlpha = 0.4f;

// If Token0 is not coins, Token1 is taken to be, so the prediction must pair a resource with
// coins. The reference points into `prediction` and lives no longer than it.
const ResourceV2DTO& CoinSide(const LiquidityPredictionDTO& prediction) {
    return prediction.Token0.Symbol == CoinSymbol ? prediction.Token0 : prediction.Token1;
}

} // namespace

HALVORA_COMPONENT(NonInvestedResourceRow, MintLiquidityPosition);
HALVORA_COMPONENT(InvestmentOutputView);
HALVORA_COMPONENT(InvestedResourceRow, CollectFees, BurnPosition);

void SetProcessing(const Node& opacityGroup, const Node& inputBlocker, bool processing) {
    opacityGroup.SetOpacity(processing ? ProcessingAlpha : 1);
    inputBlocker.SetActive(processing);
}

// A row needs the account's resource and its coins; without either it stays as it is, its button grey.
void NonInvestedResourceRow::Initialize(std::string symbol) {
    _symbol = std::move(symbol);
    _investButton->SetEnabled(false);
    _requiredCoinText.SetActive(false);
    const auto resource = GetBySymbol(_account.Resources, _symbol);
    const auto coins =
        _account.Resources.Find([](const auto& held) { return EqualsIgnoreCase(held->Symbol.Value(), CoinSymbol); });
    if (!resource || !coins) {
        Log::Warning("[Bank] The account holds no {} or no coins to invest", _symbol);
        return;
    }
    _amountInput->Initialize(resource);
    _coinView->Initialize(coins);
    // Reached only with both resources found; after the early return no amount change gets here,
    // which is what keeps the button disabled.
    _amountInput->OnAmountChanged.Subscribe(Life(), [this](const Decimal& amount) { OnAmountChanged(amount); });
}

// The amount is taken by value because the coroutine suspends, and a reference from the
// subscription might not outlive that.
Task<> NonInvestedResourceRow::OnAmountChanged(Decimal amount) {
    if (amount.Sign() < 0) {
        amount = 0;
    }
    _investButton->SetEnabled(false);
    _calculatedLabel.SetActive(false);
    // Zero needs no request: the cost is 0. The waiting prediction is cancelled and the stored one
    // dropped, so MintLiquidityPosition would return at once.
    if (amount.IsZero()) {
        _pendingPrediction.Reset();
        _prediction.reset();
        _requiredCoinText.SetText("0");
        _requiredCoinText.SetActive(true);
        _calculatingIndicator.SetActive(false);
        co_return;
    }
    _requiredCoinText.SetActive(false);
    _calculatingIndicator.SetActive(true);
    // Ends the wait of the previous change before this one starts. With changes at 0 ms and 200
    // ms, the first is cancelled within its 300 ms delay and a single request goes out at about
    // 500 ms.
    _pendingPrediction.Reset();
    const auto prediction = co_await DebouncedPrediction(_pendingPrediction, amount);
    // When a newer change has taken over, the result is empty. That call now looks after the
    // button and the indicator, so this one leaves them alone.
    if (!prediction) {
        co_return;
    }
    _prediction = prediction;
    const auto& coinSide = CoinSide(*prediction);
    const auto coins = coinSide.AsModel()->Amount.Value();
    _requiredCoinText.SetText(ToGameStringWith3Digits(coins, false, false));
    const ResourceList costs = {MakeResource(_symbol, amount.ToDouble()),
                                MakeResource(coinSide.Symbol, coins.ToDouble())};
    // The account has to cover both costs, the entered amount of the resource and the predicted
    // coins.
    _investButton->SetEnabled(_account.HasSufficientResources(costs));
    _requiredCoinText.SetActive(true);
    _calculatedLabel.SetActive(true);
    _calculatingIndicator.SetActive(false);
}

Task<std::optional<LiquidityPredictionDTO>> NonInvestedResourceRow::DebouncedPrediction(LifetimeToken token,
                                                                                        Decimal amount) {
    co_await Delay(PredictionDelay, token);
    // A newer change cancels this one where it waits; the request itself then still ends, unheard.
    const auto request = _controller.PredictMintLiquidityPosition(_symbol, amount);
    co_await WhenDone(request);
    // Checked before the result is read, so the outcome of an overtaken request never reaches the
    // row.
    if (!token.IsAlive()) {
        co_return std::nullopt;
    }
    co_return request.Result();
}

Task<> NonInvestedResourceRow::MintLiquidityPosition() {
    if (!_prediction) {
        co_return;
    }
    // The node is copied so that the guard below can reach the button without going through
    // `_investButton`.
    const Node button = _investButton.GetNode();
    button.SetActive(false);
    SetProcessing(_opacityGroup, _inputBlocker, true);
    // The refresh after a mint may take this row away; what follows then touches nothing.
    const ScopeExit restore([this, button] {
        SetProcessing(_opacityGroup, _inputBlocker, false);
        button.SetActive(true);
    });
    co_await _controller.MintLiquidityPosition(*_prediction);
    if (!IsDestroyed() && _amountInput) {
        _amountInput->SetInputAmount(0, true);
    }
}

void InvestmentOutputView::Initialize(std::shared_ptr<ResourceV2Model> current, std::shared_ptr<ResourceV2Model> fee,
                                      std::shared_ptr<ResourceV2Model> initial) {
    // All three are stored before subscribing, because ShowInterest also reads `_initial`. Only
    // the current amount is followed, so a change of the initial amount alone does not redraw the
    // interest.
    _current = std::move(current);
    _fee = std::move(fee);
    _initial = std::move(initial);
    _currentView->Initialize(_current);
    _current->Amount.Subscribe(Life(), [this](const Decimal& amount) { ShowInterest(amount); });
    _feeView->Initialize(_fee);
    _fee->Amount.Subscribe(Life(), [this](const Decimal& amount) { CheckFee(amount); });
}

void InvestmentOutputView::ShowInterest(const Decimal& current) const {
    // Both amounts are floored alike before the subtraction. If they floor to the same value, the
    // interest is 0, with the default colour and neither indicator.
    const Decimal interest = FloorToLast5Digits(current) - FloorToLast5Digits(_initial->Amount.Value());
    _interestText.SetText(ToGameStringWith3Digits(interest.Abs(), false, true));
    const int sign = interest.Sign();
    _interestText.SetColor(sign > 0 ? *_textColorPositive : sign < 0 ? *_textColorNegative : *_textColorDefault);
    _positiveIndicator.SetActive(sign > 0);
    _negativeIndicator.SetActive(sign < 0);
}

void InvestmentOutputView::CheckFee(const Decimal& fee) const {
    // A fee exactly at the minimum does not count. The claim marker takes the icon's place, hence
    // the opacity of 0.
    const bool claimable = fee > MinFeeAmountToClaim;
    _currentView->SetIconOpacity(claimable ? 0 : 1);
    _claimable.SetActive(claimable);
}

void InvestmentOutputView::StartClaiming() {
    _currentView->SetIconOpacity(1);
    // Remembers the fee as it was before the request, since the held fee may have changed by the
    // time Spawn runs.
    _claimingAmount = _fee->Amount.Value();
    _claimable.SetActive(false);
    _claimingIndicator.SetActive(true);
}

void InvestmentOutputView::EndClaiming() {
    // Spawn reads this amount, so it has to run before this reset.
    _claimingAmount = 0;
    _claimable.SetActive(false);
    _claimingIndicator.SetActive(false);
}

void InvestmentOutputView::Spawn() const {
    if (_claimingAmount <= MinFeeAmountToClaim) {
        return;
    }
    // Rounds up to a whole count: 3.4 spawns 4.
    _spawner.StartSpawn(_claimingAmount.Ceiling().ToInt(), {.Sprite = _icons.GetResource(_fee->Symbol),
                                                            .StartPosition = _claimable.ScreenPosition(),
                                                            .Target = _resourceBar.GetResourceTransform(_fee->Symbol)});
}

void InvestedResourceRow::Initialize(std::shared_ptr<LiquidityPositionModel> model) {
    _model = std::move(model);
    _burnIndicator.SetActive(false);
    // Token order varies, so the view is chosen by symbol, and each view then gets the current,
    // fee and initial amounts of the same token. With coins as Token0, the coin view takes all of
    // Token0 and the resource view all of Token1.
    const bool coinFirst = _model->CurrentToken0.Value()->Symbol == CoinSymbol;
    InvestmentOutputView& first = coinFirst ? *_coinOutput : *_resourceOutput;
    InvestmentOutputView& second = coinFirst ? *_resourceOutput : *_coinOutput;
    first.Initialize(_model->CurrentToken0.Value(), _model->Token0Fees.Value(), _model->InitialToken0.Value());
    second.Initialize(_model->CurrentToken1.Value(), _model->Token1Fees.Value(), _model->InitialToken1.Value());
}

Task<> InvestedResourceRow::CollectFees() {
    _resourceOutput->StartClaiming();
    _coinOutput->StartClaiming();
    SetProcessing(_opacityGroup, _inputBlocker, true);
    // Runs after the Spawn calls below, so the claimed amounts are still there for them. If the
    // request throws, the row is restored and nothing spawns.
    const ScopeExit restore([this] {
        SetProcessing(_opacityGroup, _inputBlocker, false);
        // The output views may be gone once the wait is over, so they are tested here and again
        // before spawning.
        if (_resourceOutput && _coinOutput) {
            _resourceOutput->EndClaiming();
            _coinOutput->EndClaiming();
        }
    });
    co_await _controller.CollectFees(_model->Id());
    if (_resourceOutput && _coinOutput) {
        _resourceOutput->Spawn();
        _coinOutput->Spawn();
    }
}

Task<> InvestedResourceRow::BurnPosition() {
    _burnButton.SetActive(false);
    _burnIndicator.SetActive(true);
    SetProcessing(_opacityGroup, _inputBlocker, true);
    // Set up before the wait, so a failed burn also brings the button back and hides the
    // indicator.
    const ScopeExit restore([this] {
        SetProcessing(_opacityGroup, _inputBlocker, false);
        _burnButton.SetActive(true);
        _burnIndicator.SetActive(false);
    });
    co_await _controller.BurnLiquidityPosition(_model->Id());
}

} // namespace Trelk::Core::inline Views
