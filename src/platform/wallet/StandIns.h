#pragma once

#include "platform/async/Task.h"
#include "platform/crypto/PrivateKey.h"
#include "platform/text/Enum.h"

namespace Trelk::Wallets {

/// The wallet app that WalletConnect opens when no other has been chosen.
inline constexpr auto WalletConnectApp = "WalletConnect";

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
    /// A one-time code that the local sandbox, which sends no mail or text messages, left for this machine's owner.
    Event<std::string> CodeArrived;

    /// Raises `CodeArrived` with the latest code left in the outbox for the address or number, if there is one.
    void CollectCode(const std::string& recipient);

    /// Raises `WalletException` when the player rejects.
    Task<> Ask(std::string asker, ApprovalKind kind, std::string detail);

    /// The player's account with an app or a provider: made at first use and kept in an owner-only file.
    Crypto::PrivateKey AccountWith(const std::string& asker) const;

private:
    std::string _accountsPath;
    std::string _outboxPath;
};

} // namespace Trelk::Wallets
