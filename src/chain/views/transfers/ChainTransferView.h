/*
 * Declares one transfer form that serves both directions; the model it is given decides which. The
 * caller hands in controller and model through Initialize. From then on the buttons and the input
 * field drive the methods, the model carries amount and symbol, and the pending state of the
 * controller locks and frees the form.
 */
#pragma once

#include "chain/models/ChainResourceTransferModel.h"
#include "chain/views/transfers/TransferListView.h"
#include "platform/engine/Component.h"
#include "ui/views/resources/ResourceWidgets.h"

namespace Trelk::Core::inline Models {
class ChainResourceModel;
template <class T>
class IRepository;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class OnChainResourceClient;
}

namespace Trelk::Core::inline Controllers {
class IChainResourceTransferController;
class WalletController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// One transfer form: a resource, an amount and, out to a wallet, an address. Its controller does the moving.
class ChainTransferView : public Component {
public:
    // Anchored at both ends, so the match covers the whole text of 2 + 40 = 42 characters, and a
    // longer string that merely contains an address fails.
    static constexpr auto WALLET_ADDRESS_REGEX = "^0x[a-fA-F0-9]{40}$";
    // The placeholder row is removed by this id, so it must not equal the id of a real transfer,
    // or the end of a deposit could remove that row instead.
    static constexpr auto PLACEHOLDER_TRANSFER_ID = "-1";

    ChainTransferView(ModalFactory& modalFactory, WalletController& walletController,
                      OnChainResourceClient& onChainResourceClient, IRepository<ChainResourceModel>& balances,
                      std::shared_ptr<ErrorHandlerBuilder> errors)
        : _modalFactory(modalFactory),
          _walletController(walletController),
          _onChainResourceClient(onChainResourceClient),
          _balances(balances),
          _errors(std::move(errors)) {}

    // Call exactly once and before the transfer methods, which dereference the controller and the
    // model without a test.
    void Initialize(std::shared_ptr<IChainResourceTransferController> controller,
                    std::shared_ptr<ChainResourceTransferModel> model);

    void OnTransfer();
    Task<> SetMaxAmount();
    Task<> OpenSymbolSelection();
    void SwitchWallet();
    Task<> RefreshOnChainResources();
    /// Only "0x" and 40 hexadecimal digits, of either case.
    static bool ValidateWalletAddress(const std::string& walletAddress);
    void SetPendingState(bool isPending);

private:
    Task<> HandleAmount(double amount);
    Task<> ShowSmartWalletAddress();
    Task<> TransferToGame();
    Task<> TransferToWallet();
    Task<> TransferInternal(std::optional<std::string> walletAddress);
    void ShowTransferButton() const;
    const std::string& SelectedSymbol() const;

    ModalFactory& _modalFactory;
    WalletController& _walletController;
    OnChainResourceClient& _onChainResourceClient;
    IRepository<ChainResourceModel>& _balances;
    std::shared_ptr<ErrorHandlerBuilder> _errors;

    Child<InputField> _amountInput{this, "amountInput"};
    Child<ResourceSymbolView> _selectedSymbolView{this, "selectedSymbolView"};
    // Optional only in type: Initialize throws if either of the two button containers is missing,
    // whereas the two address fields below can really be left out.
    OptionalChild<> _activeTransferButton{this, "activeTransferButton"};
    OptionalChild<> _disabledTransferButton{this, "disabledTransferButton"};
    OptionalChild<InputField> _walletAddress{this, "walletAddress"};
    OptionalChild<Text> _smartWalletAddress{this, "smartWalletAddress"};
    Child<> _canvasGroup{this, "canvasGroup"};
    Child<> _transferButtons{this, "transferButtons"};
    Child<> _pendingObject{this, "pendingObject"};
    Child<TransferListView> _transferListView{this, "transferListView"};

    std::shared_ptr<IChainResourceTransferController> _controller;
    std::shared_ptr<ChainResourceTransferModel> _model;
    Button _transferButton;
    // True once Initialize has finished; it blocks a second call and keeps earlier pending states
    // away from the list.
    bool _init = false;
};

} // namespace Trelk::Core::inline Views
