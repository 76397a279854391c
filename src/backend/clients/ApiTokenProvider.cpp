/*
 * Stores one token in memory, refuses an empty one and announces a real change.
 */
#include "backend/clients/ApiTokenProvider.h"

#include <stdexcept>
#include <utility>

namespace Trelk::Core::inline Clients {

const std::string& ApiTokenProvider::Token() const {
    if (_currentToken.empty()) {
        throw std::logic_error("Auth token has not been set");
    }
    return _currentToken;
}

void ApiTokenProvider::SetToken(const std::string& token) {
    if (token.empty()) {
        throw std::invalid_argument("The argument \"token\" cannot be empty");
    }
    // The new token is stored before the event, so listeners already read it; setting the same one
    // again raises nothing.
    if (std::exchange(_currentToken, token) != token) {
        OnTokenChanged.Raise(token);
    }
}

void ApiTokenProvider::ClearToken() {
    // No event is raised here, and Token throws until a new token is set.
    _currentToken.clear();
}

} // namespace Trelk::Core::inline Clients
