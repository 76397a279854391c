#include "platform/wallet/StandIns.h"

#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "platform/wallet/IWallet.h"

namespace Trelk::Wallets {

StandIns::StandIns() : _accountsPath(DataPath("outside-accounts.json")) {}

Task<> StandIns::Ask(std::string asker, ApprovalKind kind, std::string detail) {
    if (!ApprovalRequested.HasSubscribers()) {
        throw WalletException(asker + " cannot be shown");
    }
    const ApprovalRequest request{asker, kind, detail};
    ApprovalRequested.Raise(request);
    if (!co_await request.Answer.GetTask()) {
        throw WalletException("User rejected the request");
    }
}

Crypto::PrivateKey StandIns::AccountWith(const std::string& asker) const {
    // A damaged file raises and stays: writing over it would lose keys.
    Json accounts = Json::Parse(Files::TryRead(_accountsPath).value_or("{}"));
    if (!accounts.Contains(asker)) {
        accounts[asker] = ToHex(Crypto::PrivateKey::Generate().Secret());
        Files::Write(_accountsPath, accounts.ToString(), Files::Access::OwnerOnly);
    }
    return Crypto::PrivateKey(Crypto::ParseHexData(accounts.At(asker).AsString()));
}

} // namespace Trelk::Wallets
