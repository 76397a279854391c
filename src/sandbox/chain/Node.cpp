// The chain's JSON-RPC node: the standard methods that a wallet needs to read contracts and send transactions.
#include "platform/crypto/Hashing.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

using Wallets::ContractCall;

enum ErrorCode { Reverted = 3, Rejected = -32000, NoSuchMethod = -32601, InvalidParameters = -32602 };

/// Gas is free here, but a transaction must still allow for what it uses.
int64_t GasFor(const ContractCall& call) {
    return 21'000 + 16 * std::ssize(call.Data);
}

/// A call that has not been signed, as `eth_call` and `eth_estimateGas` take it.
struct Draft {
    std::string From = Crypto::Address().ToString();
    std::string To;
    std::string Data;
    std::string Value = "0x0";

    ContractCall Call() const {
        return {Crypto::Address::Parse(To), Crypto::ParseHexData(Data), BigInteger::FromHex(Value)};
    }
};
BOOST_DESCRIBE_STRUCT(Draft, (), (From, To, Data, Value))

Json ChainId(const Context& context, const Json&) {
    return Wallets::ToQuantity(Ledger(context).ChainId());
}

Json GasPrice(const Context&, const Json&) {
    return Wallets::ToQuantity(0);
}

Json TransactionCount(const Context& context, const Json& parameters) {
    return Wallets::ToQuantity(Ledger(context).NonceOf(RequireAddress(parameters[0].AsString())));
}

Json CallContract(const Context& context, const Json& parameters) {
    const auto draft = FromJson<Draft>(parameters[0]);
    return Crypto::ToHexData(Ledger(context).Simulate(RequireAddress(draft.From), draft.Call()));
}

Json EstimateGas(const Context& context, const Json& parameters) {
    CallContract(context, parameters);
    return Wallets::ToQuantity(GasFor(FromJson<Draft>(parameters[0]).Call()));
}

Json SendRawTransaction(const Context& context, const Json& parameters) {
    const Bytes raw = Crypto::ParseHexData(parameters[0].AsString());
    const auto [transaction, signer] = Wallets::SignedTransaction::Decode(raw);
    Ledger ledger(context);
    const BigInteger nonce = ledger.NonceOf(signer.ToString());
    Require(transaction.ChainId == ledger.ChainId(), "invalid chain id");
    Require(transaction.Nonce == nonce, "nonce too {}", transaction.Nonce < nonce ? "low" : "high");
    Require(transaction.GasLimit >= GasFor(transaction.Call), "intrinsic gas too low");
    // Where gas has a price, a sender with nothing cannot pay for what its transaction stores; gas is free here, so
    // holding nothing is what refuses it, else fresh keys could grow the chain without end.
    Require(ledger.HoldsAnything(signer.ToString()), "insufficient funds: the sender holds nothing on this chain");
    // Gas is free, so a transaction that fails or changes nothing is refused before it takes a block.
    ledger.Simulate(signer.ToString(), transaction.Call);
    return ledger.Mine(signer.ToString(), transaction.Call, Crypto::Keccak256(raw)).TransactionHash;
}

Json TransactionReceipt(const Context& context, const Json& parameters) {
    const auto* receipt = context.Documents().Find<ChainReceipt>(ToLower(parameters[0].AsString()));
    if (receipt == nullptr) {
        return {};
    }
    return Json::Object({{"transactionHash", receipt->TransactionHash},
                         {"blockNumber", Wallets::ToQuantity(receipt->BlockNumber)},
                         {"from", receipt->From},
                         {"to", receipt->To},
                         {"status", Wallets::ToQuantity(receipt->RevertReason ? 0 : 1)}});
}

Json Failure(ErrorCode code, const std::string& message) {
    return Json::Object({{"error", Json::Object({{"code", static_cast<int>(code)}, {"message", message}})}});
}

Json Outcome(const Context& context, const Json& request) {
    static const std::map<std::string, Json (*)(const Context&, const Json&)> methods = {
        {"eth_chainId", ChainId},
        {"eth_gasPrice", GasPrice},
        {"eth_getTransactionCount", TransactionCount},
        {"eth_call", CallContract},
        {"eth_estimateGas", EstimateGas},
        {"eth_sendRawTransaction", SendRawTransaction},
        {"eth_getTransactionReceipt", TransactionReceipt},
    };
    const auto method = methods.find(request.At("method").AsString());
    if (method == methods.end()) {
        return Failure(NoSuchMethod, "Method not found");
    }
    try {
        return Json::Object({{"result", method->second(context, request["params"])}});
    } catch (const Revert& revert) {
        return Failure(Reverted, fmt::format("execution reverted: {}", revert.what()));
    } catch (const Refusal& refusal) {
        return Failure(Rejected, refusal.what());
    } catch (const std::invalid_argument& error) {
        return Failure(InvalidParameters, error.what());
    } catch (const JsonException& error) {
        return Failure(InvalidParameters, error.what());
    }
}

Json Answer(const Context& context, const Json& request) {
    Json answer = Outcome(context, request);
    answer["jsonrpc"] = "2.0";
    answer["id"] = request["id"];
    return answer;
}

void Install(Registry& registry) {
    registry.Load<ChainContent>();
    registry.PublicPost("/chain", Answer);
}

const Feature Node(Install);

} // namespace
} // namespace Trelk::Sandbox
