#pragma once

namespace Trelk::Core::inline Utils {

/// What of the main scene's start-up others may ask for: everything fetched again from the server.
class IBackendSync {
public:
    virtual ~IBackendSync() = default;

    /// A failure is shown and logged.
    virtual void SyncWithBackend() = 0;
};

} // namespace Trelk::Core::inline Utils
