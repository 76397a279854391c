#pragma once

#include "platform/wallet/Accounts.h"
#include "platform/wallet/PrivateKeyWallet.h"

namespace Trelk::Wallets {

class WalletTransport;

/// One sign-in method: an OAuth provider, the token of `JWT`, or with `Default` the e-mail address or phone number.
struct InAppWalletOptions {
    AuthProvider Provider = AuthProvider::Default;
    std::string Email;
    std::string PhoneNumber;
};

/// A wallet whose key the wallet service keeps, and gives to whoever proves one of the methods linked to it.
/// Nothing of it is stored on this device.
class InAppWallet final : public PrivateKeyWallet {
public:
    InAppWallet(ChainClient& chain, WalletTransport& transport, StandIns& standIns, InAppWalletOptions method);

    /// Whether the method is proved by a one-time code.
    bool NeedsOtp() const { return _method.Provider == AuthProvider::Default; }
    /// Its failures begin with "Failed to send OTP".
    Task<> SendOtp();

    /// Connects the wallet and returns its address. The proof is the one-time code or the token; an OAuth provider
    /// needs none, and shows its page.
    Task<std::string> Login(std::string proof);

    /// Lets the other wallet's method, proved as for `Login`, open this wallet from now on.
    /// A method of another player's wallet fails as "already linked to another".
    Task<std::vector<LinkedAccount>> LinkAccount(std::shared_ptr<InAppWallet> other, std::string proof);
    Task<std::vector<LinkedAccount>> GetLinkedAccounts();

    void Disconnect() override;

private:
    Credential CodeRecipient() const;
    Task<Credential> Prove(std::string proof);

    WalletTransport& _transport;
    StandIns& _standIns;
    InAppWalletOptions _method;
    std::string _session;
};

} // namespace Trelk::Wallets
