// A stand-in for the public test network: two ERC-20 contracts that answer `balanceOf` and nothing else, so that the
// developers' balance scene runs without the outside world.
#include "platform/text/Strings.h"
#include "platform/wallet/Abi.h"
#include "platform/wallet/Transaction.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

constexpr int TestNetworkChainId = 84532;

/// What the test wallet holds of each test token, in the smallest unit.
const std::map<std::string, BigInteger>& Holdings() {
    // The keys are in lower case because `Outcome` lowers an address before looking it up; a key
    // with capitals would never match. The amounts are parsed from text, as they do not fit in 64
    // bits.
    static const std::map<std::string, BigInteger> holdings{
        {"0x7e57000000000000000000000000000000000001", BigInteger::Parse("1000000000000000000000")},
        {"0x7e57000000000000000000000000000000000002", BigInteger::Parse("250000000000000000000")},
    };
    return holdings;
}

constexpr auto TestWallet = "0x7e570000000000000000000000000000000000aa";

Json Failure(int code, const std::string& message) {
    return Json::Object({{"error", Json::Object({{"code", code}, {"message", message}})}});
}

Json Outcome(const Json& request) {
    const std::string method = request.At("method").AsString();
    if (method == "eth_chainId") {
        return Json::Object({{"result", Wallets::ToQuantity(TestNetworkChainId)}});
    }
    if (method != "eth_call") {
        return Failure(-32601, "Method not found");
    }
    static const Wallets::AbiFunction balanceOf{"balanceOf", {"address"}, {"uint256"}};
    const Json& draft = request["params"][0];
    const auto token = Holdings().find(ToLower(draft["to"].AsString()));
    const auto arguments = balanceOf.DecodeCall(Crypto::ParseHexData(draft["data"].AsString()));
    // An address without a token and data that is not a `balanceOf` call get the same answer, in
    // the form of a reverted call.
    if (token == Holdings().end() || !arguments) {
        return Failure(3, "execution reverted: no such function at this address");
    }
    // Any other holder is no error: its balance is zero, as an ERC-20 contract would say.
    const bool isTestWallet = ToLower(std::get<std::string>(arguments->at(0))) == TestWallet;
    const Bytes result = balanceOf.EncodeResult({isTestWallet ? token->second : BigInteger()});
    return Json::Object({{"result", Crypto::ToHexData(result)}});
}

Json Answer(const Context&, const Json& request) {
    Json answer;
    try {
        // Missing fields, bad hex and other input that throws end up as an error answer, so the
        // caller still gets JSON-RPC back and not a failed request.
        answer = Outcome(request);
    } catch (const std::exception& error) {
        answer = Failure(-32602, error.what());
    }
    // Set after the `try`, so that errors too carry the request's id, by which a JSON-RPC client
    // matches answers.
    answer["jsonrpc"] = "2.0";
    answer["id"] = request["id"];
    return answer;
}

void Install(Registry& registry) {
    registry.PublicPost("/test-network", Answer);
}

const Feature TestNetwork(Install);

} // namespace
} // namespace Trelk::Sandbox
