/*
 * Answers whether a wallet is linked or connected and, if not, opens a modal for the player to
 * connect one. Callers that arrive while the modal is open wait on the same request, which ends
 * once: by success, by an error, or by the closing of the modal. On a negative result each caller
 * shows a notification before it returns.
 */
#include "chain/clients/Web3Client.h"

#include "auth/factories/AuthModals.h"
#include "platform/wallet/WalletKit.h"
#include "state/models/AccountModel.h"
#include "ui/factories/CommonModals.h"

namespace Trelk::Core::inline Clients {

Web3Client::Web3Client(ModalFactory& modalFactory, AccountModel& accountModel, Wallets::WalletKit& kit)
    : _modalFactory(modalFactory), _accountModel(accountModel), _kit(kit) {}

Task<bool> Web3Client::IsConnected() {
    const auto& wallet = _kit.ActiveWallet();
    co_return wallet && wallet->IsConnected();
}

// Goes by the address in the account model, so it can be true while no wallet is connected.
Task<bool> Web3Client::EnsureWalletLinked() {
    if (!_accountModel.WalletAddress.Value().empty()) {
        co_return true;
    }
    co_return co_await TellUnlessConnected(co_await RequestConnection());
}

Task<bool> Web3Client::EnsureWalletConnected() {
    if (co_await IsConnected()) {
        co_return true;
    }
    // An earlier success says nothing once that wallet has gone.
    if (_completionSource && _completionSource->IsCompleted()) {
        _completionSource.reset();
    }
    co_return co_await TellUnlessConnected(co_await RequestConnection());
}

Task<std::string> Web3Client::GetConnectedWalletAddress() {
    const auto& wallet = _kit.ActiveWallet();
    if (!wallet) {
        throw std::runtime_error("No wallet is connected");
    }
    co_return wallet->GetAddress();
}

bool Web3Client::IsConnectedToSmartWallet() {
    const auto& wallet = _kit.ActiveWallet();
    return wallet && wallet->Type() == Wallets::AccountType::SmartAccount;
}

Task<> Web3Client::Disconnect() {
    if (const auto& wallet = _kit.ActiveWallet()) {
        wallet->Disconnect();
    }
    co_return;
}

// The request is stored before the modal is awaited, so a caller arriving meanwhile finds it
// instead of opening a second modal. A request kept from an earlier success answers true at once.
Task<bool> Web3Client::RequestConnection() {
    if (_completionSource) {
        co_return co_await _completionSource->GetTask();
    }
    const TaskSource<bool> request;
    _completionSource = request;
    const auto onSuccess = Life().Guard([this, request](const std::string&) { EndRequest(request, true); });
    const auto onError = Life().Guard([this, request] {
        // A failing disconnect must not keep the request from ending, or its callers would go on
        // waiting.
        try {
            if (const auto& wallet = _kit.ActiveWallet()) {
                wallet->Disconnect();
            }
        } catch (const std::exception& error) {
            Log::Warning("Could not disconnect the wallet: {}", error.what());
        }
        EndRequest(request, false);
    });
    try {
        const Ref<ConnectModalView> modal = co_await CreateLinkWalletModal(_modalFactory, onSuccess, onError);
        // Closing the modal without connecting ends the request as an abort does, so nobody waits for good.
        modal.GetNode().Life().OnEnd(Life().Guard([this, request] { EndAfterClosing(request); }));
    } catch (...) {
        EndRequest(request, false);
        throw;
    }
    co_return co_await request.GetTask();
}

Task<> Web3Client::EndAfterClosing(TaskSource<bool> request) {
    // A frame later: when the modal went with its scene, this gate has been stopped by then and tells nobody.
    co_await NextFrame();
    EndRequest(request, false);
}

// The first outcome counts: closing the modal after a success leads here too and changes nothing.
// The tasks are compared so that a failure drops only its own request, never a newer one.
void Web3Client::EndRequest(const TaskSource<bool>& request, bool connected) {
    if (request.IsCompleted()) {
        return;
    }
    request.SetResult(connected);
    if (!connected && _completionSource && _completionSource->GetTask() == request.GetTask()) {
        _completionSource.reset();
    }
}

Task<bool> Web3Client::TellUnlessConnected(bool connected) {
    if (!connected) {
        co_await CreateNotification(_modalFactory, "Wallet not connected", "Please connect your wallet to continue",
                                    "OK");
    }
    co_return connected;
}

} // namespace Trelk::Core::inline Clients
