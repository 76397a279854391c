#pragma once

#include "backend/clients/INetworkMonitor.h"

namespace Trelk::Core::inline Clients {

/// Follows the platform's reachability, assuming a connection until it learns otherwise.
class NetworkMonitor : public INetworkMonitor {
public:
    bool IsNetworkConnected() override;
    void RefreshConnectionStatus() override;

private:
    bool _connected = true;
};

} // namespace Trelk::Core::inline Clients
