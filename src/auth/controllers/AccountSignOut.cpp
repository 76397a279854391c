/*
 * Answers from the wallets whether anything is linked, and passes the logout on to AuthController;
 * it keeps no state.
 */
#include "auth/controllers/AccountSignOut.h"

#include "auth/controllers/AuthController.h"
#include "auth/controllers/WalletController.h"

namespace Trelk::Core::inline Controllers {

Task<bool> AccountSignOut::HasAnyServiceLinked() {
    co_return (co_await _wallets.GetLinkedServices()).HasAnyServiceLinked();
}

void AccountSignOut::Logout() {
    _auth.Logout();
}

} // namespace Trelk::Core::inline Controllers
