#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Trelk {

/// Where the identity service is.
struct SignInConfiguration {
    /// What ":signUp", ":lookup" and the other operations are appended to.
    std::string AccountsUrl;
    std::string TokenUrl;
    /// Names the application to the service; it is no secret.
    std::string ApiKey;
};
BOOST_DESCRIBE_STRUCT(SignInConfiguration, (), (AccountsUrl, TokenUrl, ApiKey))

} // namespace Trelk
