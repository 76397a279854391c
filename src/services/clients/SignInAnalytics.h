/*
 * Adapts the sign-in side's analytics interface to the general analytics client: a login becomes a
 * `user_login` event with its method as the one parameter.
 */
#pragma once

#include "auth/clients/ISignInAnalytics.h"
#include "services/clients/IAnalyticsClient.h"

namespace Trelk::Core::inline Clients {

/// Sends the sign-ins to the analytics service.
class SignInAnalytics : public ISignInAnalytics {
public:
    explicit SignInAnalytics(IAnalyticsClient& client) : _client(client) {}

    void SetUserId(const std::string& userId) override { _client.SetUserId(userId); }
    void TrackLogin(const std::string& method) override { _client.TrackEvent("user_login", {{"method", method}}); }

private:
    // Held by reference, so the client must outlive this object.
    IAnalyticsClient& _client;
};

} // namespace Trelk::Core::inline Clients
