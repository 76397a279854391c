/*
 * Runs the modals that fund a smart wallet, spend its tokens and prove that a wallet belongs to
 * the account. The buy modal reads the smart wallet's balance, keeps the paid and received amounts
 * in step through a conversion factor, hides during the deposit and hands the transaction hash to
 * the progress modal. The top-up modal moves tokens from an outside wallet into that same smart
 * wallet, and its close callback makes the buy modal read the balance again. Initialize has to run
 * first in each modal, since it stores what the later steps use.
 */
#include "chain/views/purchase/PurchaseViews.h"

#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "auth/controllers/AuthController.h"
#include "auth/controllers/WalletController.h"
#include "auth/factories/AuthModals.h"
#include "auth/views/connect/ConnectModalView.h"
#include "auth/views/wallets/LinkedServiceRow.h"
#include "backend/utils/ErrorHandlers.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/contracts/BlockExplorer.h"
#include "chain/controllers/ResourcePurchaseController.h"
#include "chain/factories/ChainModals.h"
#include "chain/models/ChainTransferModel.h"
#include "platform/kits/Device.h"
#include "platform/wallet/WalletKit.h"
#include "state/models/AccountModel.h"
#include "ui/factories/CommonModals.h"
#include "ui/models/ResourceContainer.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/controls/Link.h"
#include "ui/views/resources/ResourceInputView.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {
namespace {

/// Links from outside reach the browser only when they are web pages.
bool IsWebAddress(const std::string& url) {
    const std::string lowered = ToLower(url);
    return lowered.starts_with("https://") || lowered.starts_with("http://");
}

} // namespace

HALVORA_COMPONENT(TopUpTokenModalView, OpenOptionsSelection, SelectConnectWalletOption, ConnectFSLId, ConnectWallet,
                  SendToSmartWallet, Close);
HALVORA_COMPONENT(ConversionTokenRenderer);
HALVORA_COMPONENT(BuyTokensModalView, Buy, TopUpSmartWalletToken, Close);
HALVORA_COMPONENT(BuyTokenProcessModal, Close);
HALVORA_COMPONENT(ClaimOxtalIdModalView, ClaimOxtalId, LoginTarvo, OnSuccess, Close);

void TopUpTokenModalView::Initialize(std::string tokenSymbol, std::string outputSymbol,
                                     std::function<void()> onClosed) {
    _onCloseAction = std::move(onClosed);
    _tokenSymbol = tokenSymbol;
    // Any output symbol other than VORREL gets the Drisk gradient.
    const char* gradient = EqualsIgnoreCase(outputSymbol, "VORREL") ? "VorrelGradient" : "DriskGradient";
    _titleText->SetText(fmt::format(fmt::runtime(*_titleTemplate), tokenSymbol, gradient, outputSymbol));
    _subtitleText->SetText(fmt::format(fmt::runtime(*_subtitleTemplate), tokenSymbol));
    _onChainResource = MakeResource(tokenSymbol, 0);
    // Subscribed before the input is initialized, so an amount change raised during that step is
    // not missed.
    _resourceInput->OnAmountChanged.Subscribe(Life(), [this](const Decimal& amount) { OnInputAmountChanged(amount); });
    _resourceInput->Initialize(_onChainResource);
    // Follows the input's Initialize, so the button starts disabled whatever that step reported.
    _sendButton->SetEnabled(false);
    _sendButton->OnClick.Subscribe(Life(), [this] { LogExceptionIfFaulted(SendToSmartWallet()); });
    // Not awaited: the modal is usable while the destination loads, and SendToSmartWallet checks
    // for itself that it has arrived.
    LogExceptionIfFaulted(ShowDestination());
    ShowConnectWalletSection(false);
    // Has to come after the section is reset to the options, because it switches to the wallet
    // section when an outside wallet is already connected.
    LogExceptionIfFaulted(TakeConnectedWallet());
}

Task<> TopUpTokenModalView::ShowDestination() {
    _destinationWallet = co_await _walletController.GetSmartWallet();
    if (_destinationWallet) {
        _oxtalAccountWalletView->SetWallet(*_destinationWallet);
        _destinationWalletView->SetWallet(*_destinationWallet);
    }
}

Task<bool> TopUpTokenModalView::IsExternalWalletConnected() {
    // A connected smart wallet doesn't count, as it is the destination of the transfer and can't
    // also be its source.
    co_return co_await _web3Client.IsConnected() && !_web3Client.IsConnectedToSmartWallet();
}

Task<> TopUpTokenModalView::TakeConnectedWallet() {
    // With no outside wallet connected, nothing changes and the options stay on screen.
    if (co_await IsExternalWalletConnected()) {
        ShowConnectWalletSection(true);
        co_await OnWalletConnected(co_await _web3Client.GetConnectedWalletAddress());
    }
}

void TopUpTokenModalView::ShowConnectWalletSection(bool show) const {
    _optionsSection->SetActive(!show);
    _connectWalletSection->SetActive(show);
}

void TopUpTokenModalView::OpenOptionsSelection() const {
    ShowConnectWalletSection(false);
}

Task<> TopUpTokenModalView::SelectConnectWalletOption() {
    ShowConnectWalletSection(true);
    // An outside wallet that is already connected is used at once; the connect modal opens only
    // when there is none.
    if (co_await IsExternalWalletConnected()) {
        co_await OnWalletConnected(co_await _web3Client.GetConnectedWalletAddress());
    } else {
        co_await ConnectWallet();
    }
}

Task<> TopUpTokenModalView::ConnectWallet() {
    // The modal reports the account's in-app wallet; the source is the wallet that signs, which the gate knows.
    co_await CreateBasicConnectWalletModal(
        _modalFactory, Life().Guard([this](const std::string&) { LogExceptionIfFaulted(TakeConnectedWallet()); }));
}

Task<> TopUpTokenModalView::ConnectFSLId() {
    _device.OpenUrl(co_await WithLoadingStatus(_onChainResourceClient.GetFSLRedirectUrl()));
}

// The address is taken by value, since it is needed for the balance request and must live as long
// as the coroutine.
Task<> TopUpTokenModalView::OnWalletConnected(std::string walletAddress) {
    _sourceWalletText->SetPlainText(walletAddress);
    const auto balance = co_await WithLoadingStatus(
        _onChainResourceClient.FetchOnChainResourceByWalletAddress(walletAddress, _tokenSymbol));
    // This is the model the input was initialized with. Updating it in place keeps the input
    // bound, where replacing the pointer would leave it showing the old balance.
    _onChainResource->UpdateFrom(*balance);
}

void TopUpTokenModalView::OnInputAmountChanged(const Decimal& amount) const {
    // The smallest transfer is 1: an amount of 0.99 keeps the button disabled, 1 enables it.
    _sendButton->SetEnabled(amount >= Decimal(1));
}

Task<> TopUpTokenModalView::SendToSmartWallet() {
    // The destination is empty until ShowDestination has finished, and stays empty for an account
    // with no smart wallet.
    if (!_destinationWallet) {
        throw std::runtime_error("The account has no smart wallet to top up");
    }
    co_await WithLoadingStatus(_onChainResourceClient.Transfer(_destinationWallet->Address, _tokenSymbol,
                                                               _resourceInput->GetInputAmount().ToDouble()));
    // Reached only when the transfer succeeds. A failure leaves through the exception, so the
    // modal stays open with the amount still entered.
    Close();
}

void TopUpTokenModalView::Close() {
    // The callback is taken out before it runs, so a second Close, even one made from inside the
    // callback, can't run it twice.
    if (const auto onClose = std::exchange(_onCloseAction, nullptr)) {
        onClose();
    }
    Destroy();
}

void ConversionTokenRenderer::Render(const std::string& inputSymbol, const ConversionTokenModel& conversion) const {
    _inputResource->RenderSymbol(inputSymbol);
    _inputResource->RenderAmount(INPUT_AMOUNT);
    _outputResource->RenderSymbol(conversion.Symbol);
    // The factor itself is the output amount, so the pair reads as a rate: a factor of 5 shows 5
    // on the output side.
    _outputResource->RenderAmount(Decimal(conversion.Factor));
}

Task<> BuyTokensModalView::Initialize(std::string inputSymbol, std::string outputSymbol) {
    _inputSymbol = inputSymbol;
    _outputSymbol = outputSymbol;
    _resourceMetadata = _metadata.TryGetResourceMetadata(inputSymbol);
    const auto conversion = _resourceMetadata ? _resourceMetadata->TryGetConversion(outputSymbol) : std::nullopt;
    // Without metadata for the input, or a conversion to this output, there is nothing to sell and
    // the modal closes itself. Past this point both are known to exist, which Buy relies on when
    // it reads the chain id.
    if (!conversion) {
        Close();
        co_return;
    }
    _conversion = *conversion;
    _buyVorrel = EqualsIgnoreCase(_conversion.Symbol, "VORREL");
    // Awaited before UpdateInputModel starts, because that method raises when the wallet is
    // missing.
    _smartWallet = co_await _walletController.GetSmartWallet();
    _conversionTokenRenderer->Render(inputSymbol, _conversion);
    _titleText->SetText(fmt::format(fmt::runtime(*_titleTemplate), outputSymbol));
    _learnMoreText->SetText(fmt::format(fmt::runtime(*_learnMoreTemplate), inputSymbol));
    _disclaimerText->SetText(fmt::format(fmt::runtime(*_disclaimerTemplate), inputSymbol));
    // The subtitle is optional in the template, unlike the texts above.
    if (_subtitleText) {
        _subtitleText->SetText(fmt::format(fmt::runtime(*_subtitleTemplate), outputSymbol, inputSymbol));
    }
    _inputResourceModel = MakeResource(inputSymbol, 0);
    _inputView->Initialize(_inputResourceModel);
    auto held = GetBySymbol(_accountModel.Resources, outputSymbol);
    // A resource the account already holds is passed as its own model, so the view follows the
    // real balance; otherwise a stand-alone model with 0 is used.
    _outputView->Initialize(held ? held : MakeResource(outputSymbol, 0));
    // Not awaited, so the rest of the modal is set up while the balance loads. The button is
    // worked out again when it arrives.
    LogExceptionIfFaulted(UpdateInputModel());
    _inputView->OnAmountChanged.Subscribe(Life(), [this](const Decimal& amount) { OnInputChanged(amount); });
    _outputView->OnAmountChanged.Subscribe(Life(), [this](const Decimal& amount) { OnOutputChanged(amount); });
    if (_buyVorrel) {
        // Set after both subscriptions, so the handlers are in place for any change this raises.
        // VORREL starts with an output of 1.
        _outputView->SetInputAmount(Decimal(1), true);
    } else {
        for (const Text& caption : _buttonTexts) {
            caption.SetText(fmt::format(fmt::runtime(*_buttonTemplate), outputSymbol));
        }
    }
    UpdateBuyButton();
}

Task<> BuyTokensModalView::UpdateInputModel() {
    if (!_smartWallet) {
        throw std::runtime_error("The account has no smart wallet to pay from");
    }
    const auto balance = co_await WithLoadingStatus(
        _onChainResourceClient.FetchOnChainResourceByWalletAddress(_smartWallet->Address, _inputSymbol));
    _inputResourceModel->UpdateFrom(*balance);
    // A balance that arrives after the amounts were entered, or after a top-up, may make the purchase possible.
    UpdateBuyButton();
}

Decimal BuyTokensModalView::Factor() const {
    return Decimal(_conversion.Factor);
}

void BuyTokensModalView::OnInputChanged(const Decimal& amount) const {
    // Rounded down to whole units: an input of 3 at a factor of 2.5 gives 7.5, shown as 7.
    _outputView->SetInputAmount((amount * Factor()).Floor(), false);
    UpdateBuyButton();
}

void BuyTokensModalView::OnOutputChanged(const Decimal& amount) const {
    // A factor of 0 would mean dividing by zero, so the input is left as it is.
    if (!Factor().IsZero()) {
        _inputView->SetInputAmount((amount / Factor()).Floor(), false);
    }
    UpdateBuyButton();
}

void BuyTokensModalView::UpdateBuyButton() const {
    // Needs both a positive input and enough balance. An input of 0 is refused even though any
    // balance would cover it.
    const bool canBuy = _inputView->GetInputAmount() > Decimal(0) && _inputView->HasEnough();
    _buyButtonEnabled->SetActive(canBuy);
    _buyButtonDisabled->SetActive(!canBuy);
}

Task<> BuyTokensModalView::Buy() {
    // Hidden, not destroyed: OnPurchaseException shows this same modal again after a failure, with
    // its state intact.
    Hide();
    _buyTokenProcessModal =
        co_await CreateBuyTokenProcessModal(_modalFactory, _inputSymbol, _outputSymbol, _resourceMetadata->ChainId);
    // On failure the handler reports the error under this headline and calls OnPurchaseException,
    // which brings the modal back.
    const auto handler = _errors->WithHeadline("Error")
                             .WithMessage("Failed to buy " + _outputSymbol)
                             .SetAction(Life(), [this] { OnPurchaseException(); })
                             .Create();
    // A VORREL purchase passes 1 whatever the input field holds. Any other passes the amount of
    // the input token, not of the output.
    const double amount = _buyVorrel ? 1 : _inputView->GetInputAmount().ToDouble();
    const auto purchase =
        WithErrorHandler(LogExceptionIfFaulted(_controller.Deposit(amount, _inputSymbol, _outputSymbol)), handler);
    // Waits for the task to end and then looks at its state, so a failed or cancelled deposit
    // skips the success step and is left to the handler. Result is read only after both checks.
    co_await WhenDone(purchase);
    if (!purchase.IsFaulted() && !purchase.IsCanceled()) {
        OnPurchaseSuccess(purchase.Result()->TransactionHash.Value());
    }
}

void BuyTokensModalView::OnPurchaseSuccess(const std::string& transactionHash) {
    if (_buyTokenProcessModal) {
        // Not awaited, so this modal can close at once while the progress modal looks up its link
        // on its own.
        LogExceptionIfFaulted(_buyTokenProcessModal->Finish(transactionHash));
    }
    Close();
}

void BuyTokensModalView::OnPurchaseException() {
    if (_buyTokenProcessModal) {
        _buyTokenProcessModal->Close();
        // The reference is dropped after closing, so a new attempt starts without a link to the
        // closed progress modal.
        _buyTokenProcessModal = {};
    }
    Show();
}

void BuyTokensModalView::TopUpSmartWalletToken() {
    // The top-up modal runs this callback on every close, sent or not, so the balance is simply
    // read again each time and the buy button follows it.
    LogExceptionIfFaulted(CreateTopUpTokenModal(_modalFactory, _inputSymbol, _outputSymbol,
                                                Life().Guard([this] { LogExceptionIfFaulted(UpdateInputModel()); })));
}

void BuyTokensModalView::Close() const {
    Destroy();
}

void BuyTokenProcessModal::Initialize(const std::string& inputTokenSymbol, const std::string& outputTokenSymbol,
                                      BigInteger chainId) {
    // Kept for Finish, which needs the chain to find the right explorer.
    _chainId = std::move(chainId);
    _inputTokenImage.SetSprite(_gameResourceContainer.GetResource(inputTokenSymbol));
    _outputTokenImage.SetSprite(_gameResourceContainer.GetResource(outputTokenSymbol));
    SetInProgressState(true);
}

// The hash is taken by value because the caller doesn't wait, and its own modal is destroyed while
// this may still be running.
Task<> BuyTokenProcessModal::Finish(std::string transactionHash) {
    try {
        const auto url = co_await BlockExplorer::GetTransactionUrl(_kit, _chainId, transactionHash);
        *_blockChainLink->URL = url && IsWebAddress(*url) ? *url : "";
    } catch (const std::exception& error) {
        // The purchase is done whatever the explorer says; the player must be able to close this.
        Log::Warning("No explorer link for the purchase: {}", error.what());
    }
    // The link shows only when it has an address, so a missing or non-web address leaves it
    // hidden.
    _blockChainLink->SetActive(!_blockChainLink->URL->empty());
    // Runs after the try block, so the finished state is reached with or without a link.
    SetInProgressState(false);
    _finished = true;
}

void BuyTokenProcessModal::SetInProgressState(bool inProgress) const {
    _inProgressState->SetActive(inProgress);
    _finishedState->SetActive(!inProgress);
}

void BuyTokenProcessModal::Close() const {
    Destroy();
}

void ClaimOxtalIdModalView::Initialize(std::function<void()> onSuccess, std::function<void()> onClose) {
    _onSuccess = std::move(onSuccess);
    _onClose = std::move(onClose);
}

Task<> ClaimOxtalIdModalView::ClaimOxtalId() {
    // The address the modal reports is ignored: having linked a wallet is enough to count as
    // success.
    co_await CreateLinkWalletModal(_modalFactory, Life().Guard([this](const std::string&) { OnSuccess(); }));
}

Task<> ClaimOxtalIdModalView::LoginTarvo() {
    const auto wallet = co_await _kit.ConnectWallet({.Provider = Wallets::WalletProvider::WalletConnectWallet});
    co_await OnLoginTarvo(wallet->GetAddress());
}

Task<> ClaimOxtalIdModalView::OnLoginTarvo(std::string address) {
    const auto wallets = co_await _walletController.GetWallets(true);
    // Wallet addresses in hex may differ only in letter case, so "0xAB" and "0xab" have to match.
    if (std::ranges::any_of(wallets,
                            [&](const WalletModel& wallet) { return EqualsIgnoreCase(wallet.Address, address); })) {
        OnSuccess();
        co_return;
    }
    co_await CreateNotification(_modalFactory, "Error",
                                "Please connect with a wallet that is already connected to your account");
    // Reached only when the connected wallet isn't among the account's wallets, after the
    // notification has been awaited.
    AuthController::DeleteLocalAccount();
}

void ClaimOxtalIdModalView::OnSuccess() {
    if (_onSuccess) {
        // Runs before Close, since Close destroys this modal along with the callback it holds.
        _onSuccess();
    }
    Close();
}

void ClaimOxtalIdModalView::Close() {
    // Emptying the member first means the close callback runs at most once, whether the modal
    // closes by success or by hand.
    if (const auto onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
    Destroy();
}

} // namespace Trelk::Core::inline Views
