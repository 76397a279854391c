/*
 * Declares the dialogs through which a player tops up a wallet, buys a game resource, follows the
 * purchase and proves a wallet. The constructors only store collaborators, while the symbols,
 * callbacks and chain id of one particular opening arrive through Initialize. The buy dialog shows
 * its rate through ConversionTokenRenderer and keeps a reference to the process dialog, whose
 * Finish takes the transaction hash. The top-up and claim dialogs store std::function callbacks to
 * report back to their opener.
 */
#pragma once

#include "auth/views/wallets/LinkedServiceRow.h"
#include "platform/engine/Component.h"
#include "platform/numerics/Decimal.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/WalletModel.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/controls/Link.h"
#include "ui/views/resources/ResourceInputView.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk {
// Forward declarations are enough, because this header uses these classes only through references
// and shared pointers; code that calls into them needs their full headers.
class Device;
}

namespace Trelk::Wallets {
class WalletKit;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class ResourceModel;
template <class T>
class ResourceContainer;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class IWeb3Client;
class OnChainResourceClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Controllers {
class ResourcePurchaseController;
class WalletController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// Moves a token from a wallet that the player connects into the account's smart wallet.
class TopUpTokenModalView : public Component {
public:
    // Keeps plain references, so the five collaborators must outlive the modal.
    TopUpTokenModalView(ModalFactory& modalFactory, IWeb3Client& web3Client, WalletController& walletController,
                        OnChainResourceClient& onChainResourceClient, Device& device)
        : _modalFactory(modalFactory),
          _web3Client(web3Client),
          _walletController(walletController),
          _onChainResourceClient(onChainResourceClient),
          _device(device) {}

    // The arguments come by value, so the modal can keep them after the caller's strings are gone.
    // Before they are stored the symbol is empty, the wallet has no value, the resource pointer is
    // null and the close action holds nothing.
    void Initialize(std::string tokenSymbol, std::string outputSymbol, std::function<void()> onClosed);

    void OpenOptionsSelection() const;
    Task<> SelectConnectWalletOption();
    Task<> ConnectFSLId();
    Task<> ConnectWallet();
    Task<> SendToSmartWallet();
    void Close();
    // The address is a value and not a reference: a coroutine can suspend and go on after the
    // caller's string is gone, and the copy in its frame stays valid.
    Task<> OnWalletConnected(std::string walletAddress);
    void OnInputAmountChanged(const Decimal& amount) const;

private:
    Task<> ShowDestination();
    Task<> TakeConnectedWallet();
    Task<bool> IsExternalWalletConnected();
    void ShowConnectWalletSection(bool show) const;

    ModalFactory& _modalFactory;
    IWeb3Client& _web3Client;
    WalletController& _walletController;
    OnChainResourceClient& _onChainResourceClient;
    Device& _device;

    // Needs three arguments in this order: the sprite name, the gradient name and the visible
    // text. With A, B and C the icon is sprite A, the gradient is B and the player reads C.
    Setting<std::string> _titleTemplate{
        this, "titleTemplate",
        "<space=12px>top up<size=160%><voffset=5px><sprite name={0}></voffset> <size=65%>and buy "
        "<gradient={1}>{2}</gradient> !"};
    Setting<std::string> _subtitleTemplate{this, "subtitleTemplate", "Top up your Oxtal account with {0}."};
    Child<Text> _titleText{this, "titleText"};
    Child<Text> _subtitleText{this, "subtitleText"};
    Child<> _optionsSection{this, "optionsSection"};
    Child<> _connectWalletSection{this, "connectWalletSection"};
    Child<LinkedServiceRow> _oxtalAccountWalletView{this, "oxtalAccountWalletView"};
    Child<LinkedServiceRow> _destinationWalletView{this, "destinationWalletView"};
    Child<Text> _sourceWalletText{this, "sourceWalletText"};
    Child<ResourceInputView> _resourceInput{this, "resourceInput"};
    Child<ButtonView> _sendButton{this, "sendButton"};

    std::string _tokenSymbol;
    std::optional<WalletModel> _destinationWallet;
    std::shared_ptr<ResourceModel> _onChainResource;
    // An empty std::function is a possible value here, and calling one throws
    // std::bad_function_call, so code that runs it has to test it first.
    std::function<void()> _onCloseAction;
};

/// The rate of a conversion: one token on the left, what it buys on the right.
class ConversionTokenRenderer : public Component {
public:
    // The left side is fixed at one token, so the right side is the rate itself: if one token buys
    // 250 units, the pair reads 1 and 250.
    static constexpr double INPUT_AMOUNT = 1.0;

    // Everything shown comes in as arguments and only the two child views are held, so a new rate
    // needs no more than another call.
    void Render(const std::string& inputSymbol, const ConversionTokenModel& conversion) const;

private:
    Child<ResourceRenderer> _inputResource{this, "inputResource"};
    Child<ResourceRenderer> _outputResource{this, "outputResource"};
};

class BuyTokenProcessModal;

/// Buys a game resource with a token of the smart wallet, entered on either side of the rate.
class BuyTokensModalView : public Component {
public:
    // The error builder is shared, so this modal helps to keep it alive; the other six arguments
    // are references whose targets must outlive the modal.
    BuyTokensModalView(ResourcePurchaseController& controller, const GameResourcesMetadataModel& metadata,
                       AccountModel& accountModel, std::shared_ptr<ErrorHandlerBuilder> errors,
                       ModalFactory& modalFactory, OnChainResourceClient& onChainResourceClient,
                       WalletController& walletController)
        : _controller(controller),
          _metadata(metadata),
          _accountModel(accountModel),
          _errors(std::move(errors)),
          _modalFactory(modalFactory),
          _onChainResourceClient(onChainResourceClient),
          _walletController(walletController) {}

    // Returns a task, so the modal is ready when that task has finished and not when the call
    // returns. Both symbols are copied into the coroutine and survive a suspension.
    Task<> Initialize(std::string inputSymbol, std::string outputSymbol);
    Task<> Buy();
    void TopUpSmartWalletToken();
    void Close() const;
    // Hide and Show switch only the active flag, so the symbols, the conversion and the wallet are
    // still there when the modal comes back.
    void Hide() const { SetActive(false); }
    void Show() const { SetActive(true); }
    Task<> UpdateInputModel();

private:
    void OnInputChanged(const Decimal& amount) const;
    void OnOutputChanged(const Decimal& amount) const;
    void UpdateBuyButton() const;
    Decimal Factor() const;
    // The hash is a reference from the caller; work that goes on after this call needs a copy,
    // which is what Finish of the process modal takes.
    void OnPurchaseSuccess(const std::string& transactionHash);
    void OnPurchaseException();

    ResourcePurchaseController& _controller;
    const GameResourcesMetadataModel& _metadata;
    AccountModel& _accountModel;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    ModalFactory& _modalFactory;
    OnChainResourceClient& _onChainResourceClient;
    WalletController& _walletController;

    Setting<std::string> _titleTemplate{this, "titleTemplate", "Get {0}"};
    // {0} is what the player gets and {1} what is paid: with ORE and FIRE the line reads "Buy ORE
    // with FIRE." apart from the colour tags.
    Setting<std::string> _subtitleTemplate{this, "subtitleTemplate", "<color=#ffffff99>Buy {0} with </color>{1}."};
    Setting<std::string> _learnMoreTemplate{
        this, "learnMoreTemplate",
        "<color=#ffffff99>Learn more about </color>{0}<color=#ffffff99> on our</color> <u>Community Discord</u>"};
    Setting<std::string> _disclaimerTemplate{this, "disclaimerTemplate", "{0} can’t be refunded once bought."};
    Setting<std::string> _buttonTemplate{this, "buttonTemplate", "Buy {0}"};
    Child<Text> _titleText{this, "titleText"};
    // May be absent from a layout, unlike the Child fields, so it has to be tested before use.
    OptionalChild<Text> _subtitleText{this, "subtitleText"};
    Child<Text> _learnMoreText{this, "learnMoreText"};
    Child<Text> _disclaimerText{this, "disclaimerText"};
    Children<Text> _buttonTexts{this, "buttonTexts"};
    Child<ConversionTokenRenderer> _conversionTokenRenderer{this, "conversionTokenRenderer"};
    Child<ResourceInputView> _inputView{this, "inputView"};
    Child<ResourceInputView> _outputView{this, "outputView"};
    Child<> _buyButtonEnabled{this, "buyButtonEnabled"};
    Child<> _buyButtonDisabled{this, "buyButtonDisabled"};

    std::string _inputSymbol;
    std::string _outputSymbol;
    std::shared_ptr<ResourceMetadataModel> _resourceMetadata;
    ConversionTokenModel _conversion;
    std::optional<WalletModel> _smartWallet;
    std::shared_ptr<ResourceModel> _inputResourceModel;
    Ref<BuyTokenProcessModal> _buyTokenProcessModal;
    bool _buyVorrel = false;
};

/// Stands in for the buy modal while the purchase is carried out, and ends with a link to its transaction.
class BuyTokenProcessModal : public Component {
public:
    BuyTokenProcessModal(const ResourceContainer<Sprite>& gameResourceContainer, Wallets::WalletKit& kit)
        : _gameResourceContainer(gameResourceContainer), _kit(kit) {}

    // The chain id is a BigInteger, so an id wider than 64 bits can keep its full value.
    void Initialize(const std::string& inputTokenSymbol, const std::string& outputTokenSymbol, BigInteger chainId);
    /// Shows the finished state in any case; without a link when the explorer cannot be asked.
    Task<> Finish(std::string transactionHash);
    void SetInProgressState(bool inProgress) const;
    void Close() const;

private:
    const ResourceContainer<Sprite>& _gameResourceContainer;
    Wallets::WalletKit& _kit;
    Child<> _inProgressState{this, "inProgressState"};
    Child<> _finishedState{this, "finishedState"};
    Child<Image> _inputTokenImage{this, "inputTokenImage"};
    Child<Image> _outputTokenImage{this, "outputTokenImage"};
    Child<Link> _blockChainLink{this, "blockChainLink"};
    BigInteger _chainId;
    bool _finished = false;
};

/// Asks a player without a smart wallet to prove a wallet: by linking one, or by logging in with one already linked.
class ClaimOxtalIdModalView : public Component {
public:
    ClaimOxtalIdModalView(ModalFactory& modalFactory, WalletController& walletController, Wallets::WalletKit& kit)
        : _modalFactory(modalFactory), _walletController(walletController), _kit(kit) {}

    // Success and closing have separate callbacks, so the opener can tell a proven wallet from a
    // closed dialog.
    void Initialize(std::function<void()> onSuccess, std::function<void()> onClose);
    Task<> ClaimOxtalId();
    /// The Tarvo option: connects a wallet through the kit, and accepts it only when it is linked already.
    Task<> LoginTarvo();
    Task<> OnLoginTarvo(std::string address);
    void OnSuccess();
    void Close();

private:
    ModalFactory& _modalFactory;
    WalletController& _walletController;
    Wallets::WalletKit& _kit;
    std::function<void()> _onSuccess;
    std::function<void()> _onClose;
};

} // namespace Trelk::Core::inline Views
