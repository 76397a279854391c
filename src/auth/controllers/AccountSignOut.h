#pragma once

#include "platform/reactive/Lifetime.h"
#include "state/controllers/IAccountSignOut.h"

namespace Trelk::Core::inline Controllers {

class AuthController;
class WalletController;

/// The sign-in and the wallets, as the account's controller sees them when the player leaves.
class AccountSignOut final : public IAccountSignOut, public Owner {
public:
    AccountSignOut(AuthController& auth, WalletController& wallets) : _auth(auth), _wallets(wallets) {}

    Task<bool> HasAnyServiceLinked() override;
    void Logout() override;

private:
    AuthController& _auth;
    WalletController& _wallets;
};

} // namespace Trelk::Core::inline Controllers
