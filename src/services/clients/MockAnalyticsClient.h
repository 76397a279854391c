#pragma once

#include "services/clients/IAnalyticsClient.h"

namespace Trelk::Core::inline Clients {

/// For development: writes events to the log and sends nothing.
class MockAnalyticsClient : public IAnalyticsClient {
public:
    void SetUserId(const std::string& userId) override;
    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const std::vector<Parameter>& parameters) override;
};

} // namespace Trelk::Core::inline Clients
