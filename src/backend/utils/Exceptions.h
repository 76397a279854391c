#pragma once

#include "platform/text/Enum.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Trelk {
class Json;
}

namespace Trelk::Core::inline Utils {

/// The GraphQL server's error codes. A code may also be an HTTP status, which has no name here.
BOOST_DEFINE_ENUM_CLASS(ErrorCode, UNKNOWN, UNAUTHENTICATED, FORBIDDEN, AUTH_WALLET_IS_LINKED, INTERNAL_SERVER_ERROR)

namespace ErrorCodes {
inline constexpr std::string_view OUTDATED_VERSION_ERROR_CODE = "OUTDATED_VERSION";
}

/// The failure of a GraphQL call.
class GraphQLException : public std::runtime_error {
public:
    explicit GraphQLException(ErrorCode code, const std::string& message = "GraphQLException")
        : runtime_error(EnumName(code) + " : " + message), Code(code) {}

    ErrorCode Code;
};

/// The backend refuses this version of the game.
class VersionValidationException : public std::runtime_error {
public:
    VersionValidationException(const std::string& message, std::string minAppVersion)
        : runtime_error(message), MinAppVersion(std::move(minAppVersion)) {}

    /// The refusal that an answer's body describes; null when it describes something else.
    static std::exception_ptr From(const Json& body);

    std::string MinAppVersion;
};

class BadGatewayException : public std::runtime_error {
public:
    BadGatewayException() : runtime_error("Bad Gateway (502) error occurred") {}
};

class UnauthorizedAccessException : public std::runtime_error {
public:
    UnauthorizedAccessException() : runtime_error("User is not authorized") {}
};

/// A failure that no error handler shows: the player has been told already.
class UnhandledException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class SmartWalletCreationException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A failure with the failure that caused it.
class WrappedException : public std::runtime_error {
public:
    WrappedException(const std::string& message, std::exception_ptr inner)
        : runtime_error(message), InnerException(std::move(inner)) {}

    std::exception_ptr InnerException;
};

} // namespace Trelk::Core::inline Utils
