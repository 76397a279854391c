#pragma once

#include <string>

namespace Trelk::Core::inline Clients {

/// Where sign-ins are counted: the user whom later events belong to, and the way each sign-in was made.
class ISignInAnalytics {
public:
    virtual ~ISignInAnalytics() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void TrackLogin(const std::string& method) = 0;
};

} // namespace Trelk::Core::inline Clients
