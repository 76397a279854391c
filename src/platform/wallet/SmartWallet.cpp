/*
 * Lets a contract account act through the personal wallet that controls it. A transaction is not
 * sent to the node from here: the call is written out as text, the personal wallet signs that
 * text, and the wallet service relays the call with the signature. The chain client supplies the
 * nonce and, for `AddAdmin`, waits for the receipt.
 */
#include "platform/wallet/SmartWallet.h"

#include "platform/wallet/Abi.h"

namespace Trelk::Wallets {

SmartWallet::SmartWallet(ChainClient& chain, WalletTransport& transport, std::shared_ptr<IWallet> signer,
                         BigInteger chainId, Crypto::Address address)
    : _chain(chain),
      _transport(transport),
      _signer(std::move(signer)),
      _chainId(std::move(chainId)),
      _address(address) {}

Task<std::string> SmartWallet::PersonalSign(std::string message) {
    // This copy keeps the personal wallet alive while its signature is awaited. `Disconnect` may
    // reset the member meanwhile, and a wallet's tasks end with it.
    const std::shared_ptr<IWallet> signer = _signer;
    if (!signer) {
        throw WalletException("The wallet is not connected");
    }
    co_return co_await signer->PersonalSign(message);
}

Task<std::string> SmartWallet::SendTransaction(BigInteger chainId, ContractCall call, std::string) {
    // This is the nonce of the contract account, not of the personal wallet. It goes into the
    // signed text but not into the request, and asking for it also raises if the node serves
    // another chain.
    const BigInteger nonce = co_await _chain.NextNonce(chainId, GetAddress());
    const std::string signature = co_await PersonalSign(RelayedCallMessage(chainId, _address, nonce, call));
    const Json answer = co_await _transport.CallService("relay", Json::Object({{"chainId", chainId},
                                                                               {"account", GetAddress()},
                                                                               {"to", call.To.ToString()},
                                                                               {"data", Crypto::ToHexData(call.Data)},
                                                                               {"value", call.Value},
                                                                               {"signature", signature}}));
    co_return answer.At("transactionHash").AsString();
}

Task<TransactionReceipt> SmartWallet::AddAdmin(const std::string& admin) {
    // The account calls itself, so the target is its own address. `shared_from_this` throws
    // `std::bad_weak_ptr` unless a `shared_ptr` owns this wallet. The summary can stay empty
    // because `SendTransaction` ignores it.
    return _chain.Transact(shared_from_this(), _chainId, {_address, AddAdminFunction.EncodeCall({admin})}, {});
}

} // namespace Trelk::Wallets
