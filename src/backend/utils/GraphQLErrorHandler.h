#pragma once

#include "backend/utils/ErrorHandlers.h"

namespace Trelk {
class ICrashReporter;
}

namespace Trelk::Core::inline Utils {

/// Tells the player what a GraphQL error code means. Every failure but maintenance passes on afterwards.
class GraphQLErrorHandler : public BaseErrorHandler {
public:
    GraphQLErrorHandler(ErrorModalFactory& errorModalFactory, ICrashReporter& crashReporter, std::string communityLink);

    /// Whether another attempt could end differently: not once the server has named its reason.
    static bool ShouldRetry(const std::exception_ptr& error);

    void EnableMaintenancePopup(bool enable) { _showMaintenance = enable; }

private:
    Task<> TryToHandleInternal(std::exception_ptr error, std::string message, std::string headline) override;

    ErrorModalFactory& _errorModalFactory;
    ICrashReporter& _crashReporter;
    std::string _communityLink;
    bool _showMaintenance = false;
};

} // namespace Trelk::Core::inline Utils
