#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {
class WorkshopClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
} // namespace Trelk::Core::inline Utils

namespace Trelk::Core::inline Controllers {

/// The player's purchases in the workshop.
class WorkshopController {
public:
    WorkshopController(WorkshopClient& client, std::shared_ptr<ErrorHandlerBuilder> errors)
        : _client(client), _errors(std::move(errors)) {}

    /// Buys the skill's next level. A failure is shown to the player, and fails the task too.
    Task<> Upgrade(const std::string& symbol);

private:
    WorkshopClient& _client;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
};

} // namespace Trelk::Core::inline Controllers
