#pragma once

#include "platform/async/Task.h"
#include "platform/crypto/PrivateKey.h"
#include "platform/text/Enum.h"

namespace Trelk::Wallets {

BOOST_DEFINE_ENUM_CLASS(ApprovalKind, Connect, SignIn, SignMessage, SendTransaction)

/// What a wallet app or a provider's page would ask its user.
struct ApprovalRequest {
    /// The app or the provider.
    std::string Asker;
    ApprovalKind Kind = ApprovalKind::Connect;
    /// The address, message or transaction in question.
    std::string Detail;
    TaskSource<bool> Answer;
};

/// Plays what a desktop does not have: wallet apps, the pages of OAuth providers and the player's inbox.
/// The application shows what these events bring.
class StandIns : public Owner {
public:
    StandIns();

    Event<ApprovalRequest> ApprovalRequested;
    /// A one-time code that a wallet service without mail or text messages has handed back.
    Event<std::string> CodeArrived;

    /// Raises `WalletException` when the player rejects.
    Task<> Ask(std::string asker, ApprovalKind kind, std::string detail);

    /// The player's account with an app or a provider: made at first use and kept in an owner-only file.
    Crypto::PrivateKey AccountWith(const std::string& asker) const;

private:
    std::string _accountsPath;
};

} // namespace Trelk::Wallets
