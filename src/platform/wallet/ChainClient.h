#pragma once

#include "platform/wallet/IWallet.h"
#include "platform/wallet/WalletTransport.h"

namespace Trelk::Wallets {

/// A transaction that has been mined, and did not revert.
struct TransactionReceipt {
    std::string TransactionHash;
    int64_t BlockNumber = 0;
};

/// Speaks Ethereum's JSON-RPC to one node. Naming another chain than the node's raises `WalletException`.
class ChainClient : public Owner {
public:
    ChainClient(WalletTransport& transport, std::string url) : _transport(transport), _url(std::move(url)) {}

    /// What the call returns, without sending a transaction.
    Task<Bytes> Call(BigInteger chainId, ContractCall call);
    /// The nonce of the account's next transaction.
    Task<BigInteger> NextNonce(BigInteger chainId, std::string account);
    /// Signs the call with the key and sends it; returns the hash. A call that would revert is not sent.
    Task<std::string> Send(BigInteger chainId, ContractCall call, Crypto::PrivateKey key);
    /// Has the wallet send the call, and waits until it is mined. A revert raises.
    Task<TransactionReceipt> Transact(std::shared_ptr<IWallet> wallet, BigInteger chainId, ContractCall call,
                                      std::string summary);

private:
    Task<TransactionReceipt> AwaitReceipt(std::string hash);
    Task<> RequireChain(BigInteger chainId);
    Task<Json> Request(std::string method, Json::ItemList parameters = {});
    Task<BigInteger> RequestNumber(std::string method, Json::ItemList parameters = {});

    WalletTransport& _transport;
    std::string _url;
    std::optional<BigInteger> _chainId;
    int _requestCount = 0;
};

} // namespace Trelk::Wallets
