#pragma once

#include "platform/reactive/Event.h"

#include <string>

namespace Trelk::Core::inline Clients {

/// Holds the signed-in player's bearer token for REST requests.
class ApiTokenProvider {
public:
    Event<std::string> OnTokenChanged;

    /// Without the "Bearer " prefix. Raises when nobody is signed in.
    const std::string& Token() const;
    /// Raises for an empty token.
    void SetToken(const std::string& token);
    void ClearToken();

private:
    std::string _currentToken;
};

} // namespace Trelk::Core::inline Clients
