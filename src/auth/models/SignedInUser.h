#pragma once

#include "auth/models/AuthUserModel.h"
#include "state/models/ISignedInUser.h"

namespace Trelk::Core::inline Models {

/// The signed-in user, as the account sees them.
class SignedInUser final : public ISignedInUser {
public:
    explicit SignedInUser(const AuthUserModel& user) : _user(user) {}

    const std::string& UID() const override { return _user.UID.Value(); }
    bool IsAnonymous() const override { return _user.IsAnonymous.Value(); }

private:
    const AuthUserModel& _user;
};

} // namespace Trelk::Core::inline Models
