/*
 * Raises events for the application to show, and keeps one generated key per app or provider in a
 * file. `Ask` suspends its caller until the request is answered, and raises unless the answer is
 * yes. `CollectCode` reads the outbox once per call and does not wait for a code to arrive.
 */
#include "platform/wallet/StandIns.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/wallet/IWallet.h"

namespace Trelk::Wallets {

// The local sandbox keeps its world, and this outbox, in "sandbox" of the game's data directory.
StandIns::StandIns() : _accountsPath(DataPath("outside-accounts.json")), _outboxPath(DataPath("sandbox/outbox")) {}

void StandIns::CollectCode(const std::string& recipient) {
    Json messages;
    try {
        // Without a file the outbox counts as an empty object, so no code is announced.
        messages = Json::Parse(Files::TryRead(_outboxPath).value_or("{}"));
    } catch (const JsonException& error) {
        Log::Warning("[Wallet] The outbox {} cannot be read: {}", _outboxPath, error.what());
        return;
    }
    if (const Json& code = messages[recipient]; code.IsString()) {
        CodeArrived.Raise(code.AsString());
    }
}

Task<> StandIns::Ask(std::string asker, ApprovalKind kind, std::string detail) {
    // With no subscriber nobody could answer, and the caller would wait forever.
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
    // Writes the file just when a name is new. Later calls read the same key back, so an app keeps
    // its address from one run to the next.
    if (!accounts.Contains(asker)) {
        accounts[asker] = ToHex(Crypto::PrivateKey::Generate().Secret());
        Files::Write(_accountsPath, accounts.ToString(), Files::Access::OwnerOnly);
    }
    return Crypto::PrivateKey(Crypto::ParseHexData(accounts.At(asker).AsString()));
}

} // namespace Trelk::Wallets
