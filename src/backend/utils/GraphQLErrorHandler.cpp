/*
 * Shows modals for certain GraphQL error codes and tells callers which failures merit a retry.
 * Except for a maintenance notice, the failure is thrown again afterwards, so whoever awaits the
 * handler still receives it.
 */
#include "backend/utils/GraphQLErrorHandler.h"

#include "backend/factories/ErrorModalFactory.h"
#include "platform/kits/CrashReporter.h"

namespace Trelk::Core::inline Utils {
namespace {

std::optional<ErrorCode> CodeOf(const std::exception_ptr& error) {
    const auto* exception = error ? ExceptionAs<GraphQLException>(error) : nullptr;
    return exception ? std::optional(exception->Code) : std::nullopt;
}

} // namespace

GraphQLErrorHandler::GraphQLErrorHandler(ErrorModalFactory& errorModalFactory, ICrashReporter& crashReporter,
                                         std::string communityLink)
    : _errorModalFactory(errorModalFactory), _crashReporter(crashReporter), _communityLink(std::move(communityLink)) {}

bool GraphQLErrorHandler::ShouldRetry(const std::exception_ptr& error) {
    // A failure without a GraphQL code, even null, counts as UNKNOWN and is retried; FORBIDDEN is
    // not.
    return CodeOf(error).value_or(ErrorCode::UNKNOWN) == ErrorCode::UNKNOWN;
}

Task<> GraphQLErrorHandler::TryToHandleInternal(std::exception_ptr error, std::string message, std::string) {
    const auto show = [this](std::string headline, std::string body) {
        return _errorModalFactory.CreateErrorModal(std::move(headline), std::move(body), false);
    };
    const auto code = CodeOf(error);
    // With _showMaintenance off, this code gets no modal and goes straight to the rethrow.
    if (code == ErrorCode::INTERNAL_SERVER_ERROR && _showMaintenance) {
        co_await show("Maintenance", "The game is currently under maintenance. Please try again later.");
        // Reported once the modal's task has ended; returning then marks the failure as handled.
        _crashReporter.CaptureException(error);
        co_return;
    }
    if (code == ErrorCode::FORBIDDEN) {
        // An absent code equals neither value, so failures of other types pass without a modal.
        co_await show("Game is paused",
                      "Thank you for your amazing support! Stay tuned for more updates on the Discord server: " +
                          _communityLink);
    } else if (code == ErrorCode::UNKNOWN) {
        co_await show("Unknown error", message.empty()
                                           ? "An unknown error occurred. Please check your connection and try again."
                                           : message);
    }
    std::rethrow_exception(error);
}

} // namespace Trelk::Core::inline Utils
