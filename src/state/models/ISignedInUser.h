#pragma once

#include <string>

namespace Trelk::Core::inline Models {

/// The player who is signed in, as the account sees them.
class ISignedInUser {
public:
    virtual ~ISignedInUser() = default;

    /// Empty while nobody is signed in.
    virtual const std::string& UID() const = 0;
    virtual bool IsAnonymous() const = 0;
};

} // namespace Trelk::Core::inline Models
