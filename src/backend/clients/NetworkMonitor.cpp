/*
 * Asks the platform for reachability on each call and raises the event only when the answer
 * differs from the last one.
 */
#include "backend/clients/NetworkMonitor.h"

#include "platform/net/Network.h"

namespace Trelk::Core::inline Clients {

bool NetworkMonitor::IsNetworkConnected() {
    RefreshConnectionStatus();
    return _connected;
}

void NetworkMonitor::RefreshConnectionStatus() {
    const bool connected = Network::IsReachable();
    // Stores the new state before raising, so a handler that asks again sees it.
    if (std::exchange(_connected, connected) != connected) {
        OnNetworkStatusChanged.Raise(connected);
    }
}

} // namespace Trelk::Core::inline Clients
