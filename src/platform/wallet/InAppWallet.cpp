/*
 * Obtains a signing key from the wallet service in exchange for a proof of identity. `Prove` turns
 * the sign-in method into a credential, and `Login` trades that for a session and the key. The key
 * makes the inherited signing work, while the session identifies this wallet when it links or
 * lists accounts.
 */
#include "platform/wallet/InAppWallet.h"

#include "platform/wallet/StandIns.h"
#include "platform/wallet/WalletTransport.h"

namespace Trelk::Wallets {

InAppWallet::InAppWallet(ChainClient& chain, WalletTransport& transport, StandIns& standIns, InAppWalletOptions method)
    : PrivateKeyWallet(chain, std::nullopt), _transport(transport), _standIns(standIns), _method(std::move(method)) {}

Task<> InAppWallet::SendOtp() {
    try {
        const Credential recipient = CodeRecipient();
        co_await _transport.CallService("codes", ToJson(recipient));
        // Looks for the code after the service has accepted the request, since before that there
        // may be none to collect.
        _standIns.CollectCode(recipient.Recipient);
    } catch (const WalletException& error) {
        throw WalletException(fmt::format("Failed to send OTP: {}", error.what()));
    }
}

Task<std::string> InAppWallet::Login(std::string proof) {
    const Credential credential = co_await Prove(proof);
    const Json answer = co_await _transport.CallService("login", ToJson(credential));
    _session = answer.At("session").AsString();
    _key.emplace(Crypto::ParseHexData(answer.At("secret").AsString()));
    // Has to come after the key is set, because `GetAddress` raises without one.
    co_return GetAddress();
}

Task<std::vector<LinkedAccount>> InAppWallet::LinkAccount(std::shared_ptr<InAppWallet> other, std::string proof) {
    // The other wallet makes the credential, because its method is the one to be linked, but the
    // request carries this wallet's session. The other wallet's key and session play no part, so
    // it need not be logged in.
    const Credential credential = co_await other->Prove(proof);
    co_return FromJson<std::vector<LinkedAccount>>(co_await _transport.CallService(
        "link", Json::Object({{"session", _session}, {"credential", ToJson(credential)}})));
}

Task<std::vector<LinkedAccount>> InAppWallet::GetLinkedAccounts() {
    co_return FromJson<std::vector<LinkedAccount>>(
        co_await _transport.CallService("linked-accounts", Json::Object({{"session", _session}})));
}

void InAppWallet::Disconnect() {
    PrivateKeyWallet::Disconnect();
    _session.clear();
}

Credential InAppWallet::CodeRecipient() const {
    // A phone number wins when both are given.
    return _method.PhoneNumber.empty() ? Credential{Credential::EmailType, _method.Email}
                                       : Credential{Credential::PhoneType, _method.PhoneNumber};
}

// A one-time code is sent with its recipient, and a token by itself. For the other providers the
// proof argument is ignored: the secret of the player's account with the provider takes its place,
// and `Google`, for example, becomes the type "google".
Task<Credential> InAppWallet::Prove(std::string proof) {
    if (NeedsOtp()) {
        Credential credential = CodeRecipient();
        credential.Proof = proof;
        co_return credential;
    }
    if (_method.Provider == AuthProvider::JWT) {
        co_return {.Type = Credential::TokenType, .Proof = proof};
    }
    const std::string provider = EnumName(_method.Provider);
    // Raises on a rejection, so the account's secret is neither read nor created without consent.
    co_await _standIns.Ask(provider, ApprovalKind::SignIn, {});
    co_return {.Type = ToLower(provider), .Proof = ToHex(_standIns.AccountWith(provider).Secret())};
}

} // namespace Trelk::Wallets
