/*
 * Signs messages and transactions with a key held in memory. Both operations fetch the key through
 * `Key`, which raises once the wallet is disconnected. The external wallet waits for its owner's
 * approval and then takes the same path.
 */
#include "platform/wallet/PrivateKeyWallet.h"

#include "platform/wallet/ChainClient.h"
#include "platform/wallet/StandIns.h"

namespace Trelk::Wallets {

Task<std::string> PrivateKeyWallet::PersonalSign(std::string message) {
    co_return Key().SignMessage(message);
}

Task<std::string> PrivateKeyWallet::SendTransaction(BigInteger chainId, ContractCall call, std::string) {
    // `Send` takes the key by value, so a disconnect while the node is being asked does not pull
    // it away.
    co_return co_await _chain.Send(chainId, call, Key());
}

const Crypto::PrivateKey& PrivateKeyWallet::Key() const {
    if (!_key) {
        throw WalletException("The wallet is not connected");
    }
    return *_key;
}

ExternalWallet::ExternalWallet(ChainClient& chain, StandIns& standIns, std::string app)
    : PrivateKeyWallet(chain, standIns.AccountWith(app)), _standIns(standIns), _app(std::move(app)) {}

Task<std::string> ExternalWallet::PersonalSign(std::string message) {
    // A rejection raises here and leaves the message unsigned.
    co_await _standIns.Ask(_app, ApprovalKind::SignMessage, message);
    co_return co_await PrivateKeyWallet::PersonalSign(message);
}

Task<std::string> ExternalWallet::SendTransaction(BigInteger chainId, ContractCall call, std::string summary) {
    co_await _standIns.Ask(_app, ApprovalKind::SendTransaction, summary);
    co_return co_await PrivateKeyWallet::SendTransaction(chainId, call, summary);
}

} // namespace Trelk::Wallets
