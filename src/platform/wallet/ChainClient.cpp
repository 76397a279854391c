/*
 * Turns contract calls into JSON-RPC requests to one node and reads the answers back as bytes,
 * numbers or receipts. Requests go out through `Request`, which raises the node's error as a
 * `WalletException`; `RequestNumber` parses hex on top of it. `Call` and `NextNonce` compare
 * chains first, and `Send` gets the same check by asking for the nonce. `Transact` leaves signing
 * and sending to the wallet, then polls this node for the receipt.
 */
#include "platform/wallet/ChainClient.h"

#include "platform/async/Frame.h"

namespace Trelk::Wallets {
namespace {

constexpr Seconds ReceiptPollPeriod(1);
// With a pause of one second after each empty answer, 300 polls wait five minutes, plus the time
// the requests take.
constexpr int MostReceiptPolls = 300;
/// An estimate is for the state of the moment, which may change before the transaction is mined.
constexpr int GasHeadroomPercent = 120;

Json Draft(const ContractCall& call) {
    return Json::Object(
        {{"to", call.To.ToString()}, {"data", Crypto::ToHexData(call.Data)}, {"value", ToQuantity(call.Value)}});
}

} // namespace

Task<Bytes> ChainClient::Call(BigInteger chainId, ContractCall call) {
    co_await RequireChain(chainId);
    const Json result = co_await Request("eth_call", {Draft(call), "latest"});
    co_return Crypto::ParseHexData(result.AsString());
}

Task<BigInteger> ChainClient::NextNonce(BigInteger chainId, std::string account) {
    co_await RequireChain(chainId);
    co_return co_await RequestNumber("eth_getTransactionCount", {account, "pending"});
}

Task<std::string> ChainClient::Send(BigInteger chainId, ContractCall call, Crypto::PrivateKey key) {
    const std::string sender = key.GetAddress().ToString();
    Json draft = Draft(call);
    draft["from"] = sender;

    Transaction transaction{.ChainId = chainId, .Call = call};
    // Comes first because it also checks the chain: a mismatch raises before gas is estimated or
    // anything is signed. Counting "pending" transactions keeps a second send from reusing the
    // nonce of one that is still waiting.
    transaction.Nonce = co_await NextNonce(chainId, sender);
    transaction.GasPrice = co_await RequestNumber("eth_gasPrice");
    // Multiplies before the integer division: an estimate of 21000 gives 2520000 / 100 = 25200. A
    // node answers the estimate of a reverting call with an error, which raises here, before the
    // transaction is sent.
    transaction.GasLimit = co_await RequestNumber("eth_estimateGas", {draft}) * GasHeadroomPercent / 100;
    const Json hash = co_await Request("eth_sendRawTransaction", {Crypto::ToHexData(transaction.Sign(key))});
    co_return hash.AsString();
}

Task<TransactionReceipt> ChainClient::Transact(std::shared_ptr<IWallet> wallet, BigInteger chainId, ContractCall call,
                                               std::string summary) {
    if (!wallet) {
        throw WalletException("There is no wallet to sign with");
    }
    const std::string hash = co_await wallet->SendTransaction(chainId, call, summary);
    co_return co_await AwaitReceipt(hash);
}

Task<TransactionReceipt> ChainClient::AwaitReceipt(std::string hash) {
    for (int poll = 0; poll < MostReceiptPolls; ++poll) {
        const Json receipt = co_await Request("eth_getTransactionReceipt", {hash});
        // A null receipt means that the transaction is not mined yet. Once there is a receipt, a
        // status of zero means that it was mined but reverted.
        if (receipt.IsNull()) {
            co_await Delay(ReceiptPollPeriod, Life());
        } else if (BigInteger::FromHex(receipt.At("status").AsString()).IsZero()) {
            throw WalletException(fmt::format("Transaction {} reverted", hash));
        } else {
            co_return {hash, BigInteger::FromHex(receipt.At("blockNumber").AsString()).ToInt64()};
        }
    }
    throw WalletException(fmt::format("Transaction {} has not been mined in time", hash));
}

Task<> ChainClient::RequireChain(BigInteger chainId) {
    // Asked once and then kept for the life of the client. If the request raises, the member stays
    // empty and the next call asks again.
    if (!_chainId) {
        _chainId = co_await RequestNumber("eth_chainId");
    }
    if (*_chainId != chainId) {
        throw WalletException(fmt::format("The node serves chain {}, not {}", *_chainId, chainId));
    }
}

Task<Json> ChainClient::Request(std::string method, Json::ItemList parameters) {
    const Json answer = co_await _transport.Post(
        _url,
        Json::Object(
            {{"jsonrpc", "2.0"}, {"id", ++_requestCount}, {"method", method}, {"params", Json::Array(parameters)}}));
    if (const Json& error = answer["error"]; !error.IsNull()) {
        throw WalletException(error.At("message").AsString());
    }
    co_return answer.At("result");
}

Task<BigInteger> ChainClient::RequestNumber(std::string method, Json::ItemList parameters) {
    const Json result = co_await Request(method, parameters);
    co_return BigInteger::FromHex(result.AsString());
}

} // namespace Trelk::Wallets
