/*
 * Recognises an outdated-version refusal by its error code and returns it as an exception without
 * throwing.
 */
#include "backend/utils/Exceptions.h"

#include "platform/json/Json.h"

namespace Trelk::Core::inline Utils {

std::exception_ptr VersionValidationException::From(const Json& body) {
    if (body.Get("errorCode") != ErrorCodes::OUTDATED_VERSION_ERROR_CODE) {
        return nullptr;
    }
    // A value that is not a string becomes empty text.
    const auto text = [&](std::string_view key) { return body.Get(key).IsString() ? body.Get(key).AsString() : ""; };
    return std::make_exception_ptr(VersionValidationException(text("errorMessage"), text("minAppVersion")));
}

} // namespace Trelk::Core::inline Utils
