/*
 * Sends a skill upgrade through the client and returns the guarded task without awaiting it, which
 * leaves the waiting to the caller.
 */
#include "progression/controllers/WorkshopController.h"

#include "app/utils/Utils.h"
#include "backend/utils/ErrorHandlers.h"
#include "progression/clients/WorkshopClient.h"

namespace Trelk::Core::inline Controllers {

Task<> WorkshopController::Upgrade(const std::string& symbol) {
    // For the symbol SAWMILL the message reads "Failed to upgrade SAWMILL skill".
    return WithErrorHandler(LogExceptionIfFaulted(_client.UpgradeResource(symbol)),
                            _errors->WithMessage("Failed to upgrade " + symbol + " skill").Create());
}

} // namespace Trelk::Core::inline Controllers
