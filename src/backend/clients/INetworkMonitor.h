#pragma once

#include "platform/reactive/Event.h"

namespace Trelk::Core::inline Clients {

/// Tracks whether the device is online. It learns of a change only when it is asked.
class INetworkMonitor {
public:
    virtual ~INetworkMonitor() = default;

    Event<bool> OnNetworkStatusChanged;

    /// Refreshes the status and returns it.
    virtual bool IsNetworkConnected() = 0;
    virtual void RefreshConnectionStatus() = 0;
};

} // namespace Trelk::Core::inline Clients
