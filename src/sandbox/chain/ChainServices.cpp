// What surrounds a chain: the relay that sends for smart accounts, the chain's description and its explorer.
#include "platform/crypto/Hashing.h"
#include "platform/wallet/Abi.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Feature.h"
#include "sandbox/wallets/AccountWallets.h"

namespace Trelk::Sandbox {
namespace {

constexpr std::string_view ExplorerPrefix = "/explorer/tx/";

struct RelayRequest {
    std::string Account;
    std::string To;
    std::string Data;
    BigInteger Value;
    std::string Signature;
};
BOOST_DESCRIBE_STRUCT(RelayRequest, (), (Account, To, Data, Value, Signature))

Ledger LedgerFor(const Context& context, const Json& request) {
    Ledger ledger(context);
    Require(request.At("chainId").AsBigInteger() == ledger.ChainId(), "Unknown chain");
    return ledger;
}

Json SmartAccount(const Context& context, const Json& request) {
    const std::string signer = RequireAddress(request.At("signer").AsString());
    LedgerFor(context, request); // refuses another chain's request
    return Json::Object({{"address", Ledger::SmartAccountOf(signer)}});
}

bool IsDeputyGrant(const std::string& account, const Wallets::ContractCall& call) {
    return call.To.ToString() == account &&
           call.Data == Wallets::AddAdminFunction.EncodeCall({Ledger::DeputyOf(account)});
}

/// The signed text holds the account's current nonce, so a signature serves once.
Json Relay(const Context& context, const Json& request) {
    Ledger ledger = LedgerFor(context, request);
    const auto relayed = FromJson<RelayRequest>(request);
    const std::string account = RequireAddress(relayed.Account);
    const auto data = TryParseHex(relayed.Data);
    Require(data.has_value(), "The call's data is not hexadecimal");
    const Wallets::ContractCall call{Crypto::Address::Parse(RequireAddress(relayed.To)), *data, relayed.Value};

    const std::string message =
        Wallets::RelayedCallMessage(ledger.ChainId(), Crypto::Address::Parse(account), ledger.NonceOf(account), call);
    const auto signer = Crypto::RecoverMessageSigner(message, relayed.Signature);
    Require(signer && ledger.IsAdmin(account, signer->ToString()), "No admin of the account has signed this call");
    // The relay pays for what it sends, and gas is free, so it sponsors an account that holds nothing only for what
    // a new player's account does before it has ever held a token: granting its deputy, once, when a player has
    // linked its signer. Anything else from such an account, or from fresh keys, would grow the chain for free.
    Require(ledger.HoldsAnything(account) ||
                (IsDeputyGrant(account, call) && OwnerOfWallet(context, signer->ToString())),
            "insufficient funds: the account holds nothing on this chain");
    const auto receipt = ledger.Mine(account, call, Crypto::Keccak256(AsBytes(message)));
    Require(!receipt.RevertReason, "execution reverted: {}", receipt.RevertReason.value_or(""));
    return Json::Object({{"transactionHash", receipt.TransactionHash}});
}

Json ChainMetadata(const Context& context, const Json& request) {
    const Json explorer = Json::Object({{"name", "Sandbox explorer"}, {"url", context.Url("/explorer")}});
    return Json::Object({{"chainId", LedgerFor(context, request).ChainId()},
                         {"name", context.Config<ChainContent>().Name},
                         {"explorers", Json::Array({explorer})}});
}

HttpResponse ShowTransaction(const Context& context, const HttpRequest& request) {
    const auto* receipt = context.Documents().Find<ChainReceipt>(ToLower(request.Path.substr(ExplorerPrefix.size())));
    if (receipt == nullptr) {
        throw Refusal("There is no such transaction", 404);
    }
    return {.Body = ToJson(*receipt).ToIndentedString()};
}

void Install(Registry& registry) {
    registry.PublicPost("/wallet/v1/smart-account", SmartAccount);
    registry.PublicPost("/wallet/v1/relay", Relay);
    registry.PublicPost("/wallet/v1/chain", ChainMetadata);
    registry.Route("GET", fmt::format("{}*", ExplorerPrefix), ShowTransaction, Access::Public);
}

const Feature ChainServices(Install);

} // namespace
} // namespace Trelk::Sandbox
