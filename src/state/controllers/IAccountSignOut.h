#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Controllers {

/// What the account's controller needs of the sign-in to let the player leave.
class IAccountSignOut {
public:
    virtual ~IAccountSignOut() = default;

    /// Whether a wallet or an account is linked to the player; fails when that cannot be read.
    virtual Task<bool> HasAnyServiceLinked() = 0;
    /// Starts the sign-out and returns at once.
    virtual void Logout() = 0;
};

} // namespace Trelk::Core::inline Controllers
