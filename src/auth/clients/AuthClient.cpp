/*
 * Carries the wallet operations to the GraphQL backend and turns each answer into a string, a flag
 * or a model. A method packs its arguments as query variables, awaits `Fetch` or `FetchResilient`,
 * and reads the field named after the operation. The two login mutations share `ReadLogin`, which
 * insists on a token. A `success` of false is returned and not thrown, so the caller has to look
 * at it. Nothing is kept between calls.
 */
#include "auth/clients/AuthClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "state/dtos/AccountDTO.h"

namespace Trelk::Core::inline Clients {
namespace {

// Names the last argument at the call sites, where a bare false would say nothing. Calls that
// leave it out take the default of the interface.
constexpr bool WithoutAuthentication = false;

// The key has to match the `$walletAddress` variable that the queries using this declare.
Json ForWallet(const std::string& walletAddress) {
    return Json::Object({{"walletAddress", walletAddress}});
}

/// Every member of a link goes out, an empty one as null.
Json TextOrNull(const std::optional<std::string>& text) {
    return text && !text->empty() ? Json(*text) : Json();
}

// The keys are the fields of the server's LinkWallet input. With ProviderId "MetaMask" and an
// empty Provider, the object holds "providerId": "MetaMask" and "provider": null.
Json LinkInput(const LinkWalletPayload& payload) {
    return Json::Object({{"walletAddress", TextOrNull(payload.WalletAddress)},
                         {"smartWalletAddress", TextOrNull(payload.SmartWalletAddress)},
                         {"signature", TextOrNull(payload.Signature)},
                         {"provider", TextOrNull(payload.Provider)},
                         {"providerId", TextOrNull(payload.ProviderId)}});
}

/// Null is no answer here, though a record would take it for an empty one.
LinkWalletOrLoginResultDTO ReadLogin(const Json& login) {
    // The value is dropped: the line is there only to stop on an answer without a token before it
    // is read as a record. `accountUid` is not demanded, because LoginForCustomToken does not ask
    // for it.
    login.At("customToken");
    return FromJson<LinkWalletOrLoginResultDTO>(login);
}

} // namespace

// The nonce is the text that the wallet signs next, so it has to be fetched for the same address
// that is sent along with the signature.
Task<std::string> AuthClient::GetNonce(std::string walletAddress) {
    const Json data = co_await _graphQL.FetchResilient(
        "query($walletAddress: String!) { getNonce(walletAddress: $walletAddress) { nonce } }",
        ForWallet(walletAddress), WithoutAuthentication);
    co_return FromJson<std::string>(data.At("getNonce").At("nonce"));
}

// Needs no session, since it is a way to get one: the custom token it returns is what
// `SignInWithCustomToken` takes.
Task<LinkWalletOrLoginResultDTO> AuthClient::LoginForCustomToken(std::string walletAddress, std::string signature) {
    const Json data = co_await _graphQL.Fetch(
        "mutation LoginForCustomToken($signature: String!, $walletAddress: String!) { "
        "loginForCustomToken(signature: $signature, walletAddress: $walletAddress) { customToken } }",
        Json::Object({{"signature", signature}, {"walletAddress", walletAddress}}), WithoutAuthentication);
    co_return ReadLogin(data.At("loginForCustomToken"));
}

Task<LinkWalletOrLoginResultDTO> AuthClient::LinkWalletOrLogin(std::string walletAddress, std::string signature) {
    const Json data = co_await _graphQL.Fetch(
        "mutation LinkWalletOrLogin($signature: String!, $walletAddress: String!) { "
        "linkWalletOrLogin(signature: $signature, walletAddress: $walletAddress) { customToken accountUid } }",
        Json::Object({{"walletAddress", walletAddress}, {"signature", signature}}));
    co_return ReadLogin(data.At("linkWalletOrLogin"));
}

// The mutation takes a single `input` variable, hence the payload's object is nested inside the
// variables' object.
Task<bool> AuthClient::LinkWallet(LinkWalletPayload payload) {
    const Json data =
        co_await _graphQL.Fetch("mutation LinkWallet($input: LinkWallet!) { linkWallet(input: $input) { success } }",
                                Json::Object({{"input", LinkInput(payload)}}));
    co_return data.At("linkWallet").At("success").AsBool();
}

// The answer is a bare string with no fields of its own, so there is one `At` here where GetNonce
// has two. BlockchainAccountService passes a smart wallet's address.
Task<std::string> AuthClient::GetDeputyWalletAddress(std::string walletAddress) {
    const Json data = co_await _graphQL.Fetch(
        "query GetDeputyWalletAddress($walletAddress: String!) { deputyWalletAddress(walletAddress: $walletAddress) }",
        ForWallet(walletAddress));
    co_return FromJson<std::string>(data.At("deputyWalletAddress"));
}

// The wallet comes first and its deputy second. Both are plain strings, so a swapped pair would
// compile.
Task<bool> AuthClient::RegisterDeputy(std::string walletAddress, std::string deputyWalletAddress) {
    const Json input = Json::Object({{"walletAddress", walletAddress}, {"deputyWalletAddress", deputyWalletAddress}});
    const Json data = co_await _graphQL.Fetch(
        "mutation RegisterDeputy($input: RegisterDeputy!) { registerDeputy(input: $input) { success } }",
        Json::Object({{"input", input}}));
    co_return data.At("registerDeputy").At("success").AsBool();
}

Task<bool> AuthClient::SetPrimaryWallet(std::string walletAddress) {
    const Json data = co_await _graphQL.Fetch("mutation setPrimaryWallet($walletAddress: String!) { "
                                              "setPrimaryWallet(walletAddress: $walletAddress) { success } }",
                                              ForWallet(walletAddress));
    co_return data.At("setPrimaryWallet").At("success").AsBool();
}

Task<std::vector<WalletModel>> AuthClient::GetWallets() {
    // The fragment is spliced in between the braces of `account`, so it has to select `wallets`,
    // with the fields that WalletDTO reads.
    const Json data =
        co_await _graphQL.Fetch("query GetWallets { account { " + Fragments::WalletsQueryFragments + " } }");
    std::vector<WalletModel> wallets;
    for (const Json& wallet : data.At("account").At("wallets").Items()) {
        wallets.emplace_back(FromJson<WalletDTO>(wallet));
    }
    co_return wallets;
}

// Asks whether the first address is an admin of the second. The caller passes the deputy first and
// the smart wallet second; the compiler would not notice the reverse.
Task<bool> AuthClient::IsAdminSigner(std::string walletAddress, std::string smartWalletAddress) {
    const Json data = co_await _graphQL.FetchResilient(
        "query($walletAddress: String!, $smartWalletAddress: String!) { "
        "isAdminSigner(walletAddress: $walletAddress, smartWalletAddress: $smartWalletAddress) }",
        Json::Object({{"walletAddress", walletAddress}, {"smartWalletAddress", smartWalletAddress}}));
    co_return data.At("isAdminSigner").AsBool();
}

} // namespace Trelk::Core::inline Clients
