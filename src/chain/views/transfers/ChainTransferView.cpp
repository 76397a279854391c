/*
 * Runs the forms that move a resource between the game and a wallet, and the page around them.
 * ChainTransferInitializer picks controller and resources for one direction, builds the shared
 * model and only then initializes ChainTransferView. From there the model's TransferAmount is the
 * hub: typing, the maximum and a change of symbol write to it, and its subscription validates the
 * amount, rewrites the field and swaps the buttons. A transfer starts from a confirmation. The
 * controller's pending flag locks the form and, for deposits, adds or removes a placeholder row.
 */
#include "chain/views/transfers/ChainTransferView.h"

#include "app/utils/Loader.h"
#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "auth/controllers/WalletController.h"
#include "backend/models/Repository.h"
#include "backend/utils/ErrorHandlers.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/controllers/TransferControllers.h"
#include "chain/controllers/WatchTokensController.h"
#include "chain/factories/ChainModals.h"
#include "chain/views/transfers/TransferListView.h"
#include "platform/crypto/Address.h"
#include "platform/text/Strings.h"
#include "state/clients/AccountClient.h"
#include "state/models/AccountModel.h"
#include "state/models/ChainResourceModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "ui/factories/CommonModals.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/controls/CopyTextView.h"
#include "ui/views/resources/ResourceView.h"
#include "ui/views/resources/ResourceWidgets.h"

#include <regex>

namespace Trelk::Core::inline Views {
namespace {

/// What the player typed, read as the player's language writes numbers ("1,000", "+5", "2,5" in German);
/// anything else is 0.
double ParseAmount(std::string_view text) {
    return TryParseDouble(text, Culture::Current()).value_or(0);
}

/// The amount as a confirmation asks about it: every digit, never shortened to "12.3k".
std::string ConfirmedAmount(double amount) {
    return FormatNumber(amount, "", Culture::Current());
}

std::string FormatAmount(double amount) {
    return FormatNumber(amount, "", Culture::Invariant());
}

} // namespace

HALVORA_COMPONENT(ChainTransferView, OnTransfer, SetMaxAmount, OpenSymbolSelection, SwitchWallet);

// A second call throws, because it would add the subscriptions again and one click would start two
// transfers. SelectedModel must be set on the model already, since it is dereferenced here.
void ChainTransferView::Initialize(std::shared_ptr<IChainResourceTransferController> controller,
                                   std::shared_ptr<ChainResourceTransferModel> model) {
    if (_init) {
        throw std::logic_error("ChainTransferView already initialized");
    }
    _controller = std::move(controller);
    _model = std::move(model);
    _selectedSymbolView->Initialize(_model->SelectedModel->Symbol);
    _model->TransferAmount.Subscribe(Life(), [this](double amount) { HandleAmount(amount); });
    // An amount typed for one resource may exceed the balance of the next, so a change of symbol
    // starts again from 0. The forced notice makes HandleAmount run even if the amount is 0
    // already.
    _model->SelectedModel->Symbol.Subscribe(
        Life(), [this](const std::string&) { _model->TransferAmount.SetAndForceNotify(0); });
    _amountInput->OnChanged(Life(), [this](const std::string& text) { _model->TransferAmount.Set(ParseAmount(text)); });
    // Optional as fields but required here: ShowTransferButton uses both containers without a
    // test, so a missing link ends in a clear message at the start.
    if (!_activeTransferButton) {
        throw std::logic_error("Please link _activeTransferButton");
    }
    if (!_disabledTransferButton) {
        throw std::logic_error("Please link _disabledTransferButton");
    }
    // Inactive objects are searched too, because ShowTransferButton hides one of the containers
    // and the button may be hidden when this runs.
    _transferButton = _activeTransferButton->GetComponentInChildren<Button>(Inactive::Include);
    if (!_transferButton) {
        throw std::logic_error("Failed to find transfer button in active button container");
    }
    // The greyed button still takes clicks: instead of starting a transfer, it has the controller
    // see to it that a wallet is linked.
    if (const auto greyed = _disabledTransferButton->GetComponentInChildren<Button>(Inactive::Include)) {
        greyed.OnClick(Life(), [this] { _controller->EnsureWalletLinked(); });
    }
    _transferButton.OnClick(Life(), [this] { OnTransfer(); });
    _model->TransferAmount.Set(0);
    LogExceptionIfFaulted(ShowSmartWalletAddress());
    _controller->HasPendingTransaction().Subscribe(Life(), [this](bool pending) { SetPendingState(pending); });
    // Set last: a pending state delivered while Initialize is still running updates the controls,
    // but returns from SetPendingState before it touches the transfer list.
    _init = true;
}

Task<> ChainTransferView::ShowSmartWalletAddress() {
    if (_smartWalletAddress) {
        const auto wallet = co_await _walletController.GetSmartWallet();
        _smartWalletAddress->SetPlainText(wallet ? wallet->Address : "");
    }
}

// If the player enters 50 and ValidateAmount returns 30, Set(30) runs this method again with 30,
// which passes unchanged and ends the chain. That needs a controller whose ValidateAmount accepts
// its own results; one that kept changing them would never settle.
Task<> ChainTransferView::HandleAmount(double amount) {
    const double validated = co_await _controller->ValidateAmount(amount, SelectedSymbol());
    if (validated != amount) {
        // Runs this again with the corrected amount.
        _model->TransferAmount.Set(validated);
    }
    // Written without a notice, since the change handler would otherwise parse this text and set
    // the amount once more.
    _amountInput->SetTextWithoutNotify(FormatAmount(validated));
    ShowTransferButton();
}

// Exactly one of the two containers is shown: 0.5 shows the active one, 0 the greyed one.
void ChainTransferView::ShowTransferButton() const {
    const bool positive = _model->TransferAmount.Value() > 0;
    _activeTransferButton->SetActive(positive);
    _disabledTransferButton->SetActive(!positive);
}

const std::string& ChainTransferView::SelectedSymbol() const {
    return _model->SelectedModel->Symbol.Value();
}

void ChainTransferView::OnTransfer() {
    LogExceptionIfFaulted(_model->ToChain ? TransferToWallet() : TransferToGame());
}

// Offers whole units only: a maximum of 12.7 gives 12, 0.4 or a negative one gives 0, and anything
// above 2147483647 stops there. The forced notice rewrites the field even if the model holds that
// amount already.
Task<> ChainTransferView::SetMaxAmount() {
    const double maximum = co_await _controller->GetMaxAmount(SelectedSymbol(), true);
    const double whole = std::clamp(std::floor(maximum), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    _model->TransferAmount.SetAndForceNotify(whole);
}

Task<> ChainTransferView::OpenSymbolSelection() {
    co_await RefreshOnChainResources();
    // The shared pointer made from this copy points at the Symbol property but owns the whole
    // selected model. The property therefore lives as long as the selection holds the pointer,
    // even if SelectedModel is replaced meanwhile.
    const auto selected = _model->SelectedModel;
    co_await CreateResourceSelection(_modalFactory, _model->Models,
                                     std::shared_ptr<Property<std::string>>(selected, &selected->Symbol),
                                     !_model->ToChain);
}

void ChainTransferView::SwitchWallet() {
    LogExceptionIfFaulted(CreateTopUpTokenModal(_modalFactory, SelectedSymbol(), SelectedSymbol(), {}));
}

// Copies each fetched balance into the form's own resource of the same symbol, so that subscribers
// of that resource see the change. A symbol the repository does not know keeps its last amount.
Task<> ChainTransferView::RefreshOnChainResources() {
    if (_model->ToChain) {
        co_return;
    }
    co_await _onChainResourceClient.FetchOnChainResources();
    for (const auto& resource : _model->Models) {
        if (const auto balance = _balances.GetById(resource->Symbol.Value())) {
            resource->Amount.Set(balance->Amount.Value());
        }
    }
}

// The tests stop at the first failure: blank text, then the shape, then the parse. "0x12" fails on
// its length, and forty digits without 0x fail on the prefix.
bool ChainTransferView::ValidateWalletAddress(const std::string& walletAddress) {
    static const std::regex pattern(WALLET_ADDRESS_REGEX);
    // A mixed-case address with a wrong checksum has a typo, and what is sent there is lost.
    return !IsBlank(walletAddress) && std::regex_match(walletAddress, pattern) &&
           Crypto::Address::TryParse(walletAddress).has_value();
}

// Only asks; the transfer starts in the ok callback. It passes no address, because a deposit goes
// to the game and not to a wallet the player names. Guard ties the callback to this component,
// which may be gone before the player answers.
Task<> ChainTransferView::TransferToGame() {
    co_await CreateConfirmation(
        _modalFactory, Localization::GetLocalizedString("chain.confirm_title"),
        {.okButtonText = Localization::GetLocalizedString("chain.confirm_yes"),
         .cancelButtonText = Localization::GetLocalizedString("chain.confirm_no"),
         .bodyText = Localization::GetLocalizedString(
             "chain.confirm_to_game", ConfirmedAmount(_model->TransferAmount.Value()), SelectedSymbol()),
         .okCallback = Life().Guard([this] { LogExceptionIfFaulted(TransferInternal(std::nullopt)); })});
}

Task<> ChainTransferView::TransferToWallet() {
    // A form without the address field yields an empty address, which ValidateWalletAddress
    // rejects, so nothing is sent.
    const std::string address = _walletAddress ? _walletAddress->GetText() : "";
    if (!ValidateWalletAddress(address)) {
        co_await CreateNotification(_modalFactory, Localization::GetLocalizedString("chain.invalid_address_title"),
                                    Localization::GetLocalizedString("chain.invalid_address_body"));
        co_return;
    }
    // The address is captured by value: the one the player confirms is the one that is sent, even
    // if the field changes while the dialog is open.
    co_await CreateConfirmation(
        _modalFactory, Localization::GetLocalizedString("chain.confirm_title"),
        {.okButtonText = Localization::GetLocalizedString("chain.confirm_yes"),
         .cancelButtonText = Localization::GetLocalizedString("chain.confirm_no"),
         .bodyText = Localization::GetLocalizedString(
             "chain.confirm_to_wallet", ConfirmedAmount(_model->TransferAmount.Value()), SelectedSymbol(), address),
         .okCallback = Life().Guard([this, address] { LogExceptionIfFaulted(TransferInternal(address)); })});
}

Task<> ChainTransferView::TransferInternal(std::optional<std::string> walletAddress) {
    // A move fails where nothing else tells the player: a deposit in the player's wallet (a refused signature, a
    // reverted approval or deposit), a withdrawal that the server refuses or that is still out of a block after its
    // last check. Without this the form would only go back to idle.
    co_await WithErrorHandler(
        _controller->Transfer(_model->TransferAmount.Value(), SelectedSymbol(), walletAddress),
        _errors->WithHeadline(Localization::GetLocalizedString("chain.transfer_failed_title"))
            .WithMessage(Localization::GetLocalizedString("chain.transfer_failed", SelectedSymbol()))
            .Create());
    co_await RefreshOnChainResources();
}

void ChainTransferView::SetPendingState(bool isPending) {
    _canvasGroup->SetInteractable(!isPending);
    _pendingObject->SetActive(isPending);
    _transferButtons->SetActive(!isPending);
    if (!isPending) {
        // The amount goes back to 0 only at the end, because the placeholder below still needs it
        // at the start.
        _amountInput->SetText("0");
    }
    if (!_init || _model->ToChain) {
        return;
    }
    if (isPending) {
        // Stands at the top of the list until the deposit is over. It carries the id by which the
        // other branch removes it, and an id that is not in the list is ignored, so a notice of
        // "not pending" without a placeholder changes no row.
        auto placeholder = std::make_shared<ChainTransferModel>();
        placeholder->Id = PLACEHOLDER_TRANSFER_ID;
        placeholder->Type = ChainTransactionType::DEPOSIT;
        placeholder->Resource = MakeResource(SelectedSymbol(), _model->TransferAmount.Value());
        _transferListView->AddNewElement(placeholder, true);
    } else {
        _transferListView->RemoveElemById(PLACEHOLDER_TRANSFER_ID);
    }
}

/// Chooses the form's direction and its resources, and gives the form a controller of its own.
class ChainTransferInitializer : public Component {
public:
    ChainTransferInitializer(AccountClient& accountClient, OnChainResourceClient& onChainResourceClient,
                             Container& container, IRepository<ChainResourceModel>& balances,
                             const GameResourcesMetadataModel& metadata)
        : _accountClient(accountClient),
          _onChainResourceClient(onChainResourceClient),
          _container(container),
          _balances(balances),
          _metadata(metadata) {}

    // Keeps the resources whose metadata exists and allows transfers; a symbol without metadata is
    // dropped. The first result is cached, and later calls return it whatever list they pass.
    ResourceList GetTransferableResources(const ResourceList& resources) {
        if (!_transferableResourcesCache) {
            ResourceList transferable;
            std::ranges::copy_if(resources, std::back_inserter(transferable), [this](const auto& resource) {
                const auto metadata = _metadata.TryGetResourceMetadata(resource->Symbol.Value());
                return metadata && metadata->IsTransferable();
            });
            _transferableResourcesCache = std::move(transferable);
        }
        return *_transferableResourcesCache;
    }

private:
    void Start() override { LogExceptionIfFaulted(InitAsync()); }

    // The order matters: resources must be loaded before they are filtered into the model, the
    // selection must exist before anything subscribes to it, and the form comes last because its
    // Initialize reads all of this.
    Task<> InitAsync() {
        std::shared_ptr<IChainResourceTransferController> controller;
        ResourceList resources;
        if (*_transferToChain) {
            controller = _container.Create<ToChainTransferController>();
            const AccountModel* account = co_await _accountClient.GetAccount();
            resources = account->Resources.Items();
        } else {
            controller = _container.Create<FromChainTransferController>();
            co_await WithLoadingStatus(_onChainResourceClient.FetchOnChainResources());
            for (const auto& balance : _balances.GetAll()) {
                resources.push_back(balance);
            }
        }
        auto model =
            std::make_shared<ChainResourceTransferModel>(GetTransferableResources(resources), *_transferToChain);
        model->SelectedModel = MakeResource("FIRE", 0);
        model->SelectedModel->Symbol.Subscribe(Life(), [this, model](const std::string& symbol) {
            for (const auto& resource : model->Models) {
                if (resource->Symbol.Value() == symbol) {
                    // Ends the mirror of the previous choice. Without it, after a change from FIRE
                    // to another symbol, a later change of the FIRE balance would overwrite the
                    // amount shown for the new one.
                    _mirror.Reset();
                    resource->Amount.Subscribe(_mirror,
                                               [model](double amount) { model->SelectedModel->Amount.Set(amount); });
                }
            }
        });
        _resourceView->SetActive(*_transferToChain);
        _onChainResourceView->SetActive(!*_transferToChain);
        (*_transferToChain ? _resourceView : _onChainResourceView)->Initialize(model->SelectedModel);
        _transferView->Initialize(controller, model);
    }

    AccountClient& _accountClient;
    OnChainResourceClient& _onChainResourceClient;
    Container& _container;
    IRepository<ChainResourceModel>& _balances;
    const GameResourcesMetadataModel& _metadata;
    Setting<bool> _transferToChain{this, "transferToChain", false};
    Child<ResourceView> _resourceView{this, "resourceView"};
    Child<ResourceView> _onChainResourceView{this, "onChainResourceView"};
    Child<ChainTransferView> _transferView{this, "transferView"};
    std::optional<ResourceList> _transferableResourcesCache;
    // Made from the component's own lifetime, so the last mirror ends with the component, while
    // Reset can end one earlier.
    Lifetime _mirror{Life()};
};

/// Two highlights, one for each tab.
class TabsView : public Component {
public:
    void ShowFirstTab() const { SetFirstTabActive(true); }
    void ShowSecondTab() const { SetFirstTabActive(false); }
    // Both flags come from one argument, so a call leaves exactly one highlight on.
    void SetFirstTabActive(bool active) const {
        _firstTab->SetActive(active);
        _secondTab->SetActive(!active);
    }

private:
    Child<> _firstTab{this, "firstTab"};
    Child<> _secondTab{this, "secondTab"};
};

/// The transfer page: one form for each direction, the wallet-to-game one first.
class TransferPageView : public Component {
public:
    // The other form is hidden before this one is shown, so a switch does not have both active at
    // once.
    void ShowWalletToGameTab() const {
        _tabsView->ShowFirstTab();
        _gameToWallet->SetActive(false);
        _walletToGame->SetActive(true);
    }

    void ShowGameToWalletTab() const {
        _tabsView->ShowSecondTab();
        _walletToGame->SetActive(false);
        _gameToWallet->SetActive(true);
    }

private:
    void Start() override { ShowWalletToGameTab(); }

    Child<TabsView> _tabsView{this, "tabsView"};
    Child<> _walletToGame{this, "walletToGame"};
    Child<> _gameToWallet{this, "gameToWallet"};
};

/// The account's wallet address, with a button that copies it.
class WalletAddressView : public Component {
public:
    explicit WalletAddressView(AccountModel& accountModel) : _accountModel(accountModel) {}

private:
    void Awake() override {
        const Ref<CopyTextView> copyText = GetNode().Require<CopyTextView>();
        // The handler holds its own copy of copyText, because it runs for later addresses after
        // Awake has returned.
        _accountModel.WalletAddress.Subscribe(Life(),
                                              [copyText](const std::string& address) { copyText->SetText(address); });
    }

    AccountModel& _accountModel;
};

/// Asks the wallet to watch every token of the game.
class WatchTokensView : public Component {
public:
    explicit WatchTokensView(WatchTokensController& controller) : _controller(controller) {}

private:
    void Awake() override {
        // A click handler cannot wait for the task, so a failure of WatchTokens goes to the log.
        GetNode().Require<Button>().OnClick(Life(), [this] { LogExceptionIfFaulted(_controller.WatchTokens()); });
    }

    WatchTokensController& _controller;
};

HALVORA_COMPONENT(ChainTransferInitializer);
HALVORA_COMPONENT(TabsView, ShowFirstTab, ShowSecondTab);
HALVORA_COMPONENT(TransferPageView, ShowWalletToGameTab, ShowGameToWalletTab);
HALVORA_COMPONENT(WalletAddressView);
HALVORA_COMPONENT(WatchTokensView);

} // namespace Trelk::Core::inline Views
