#pragma once

#include <cstdlib>
#include <string>

namespace Trelk::Testing {

/// A number from the environment, so that a long run can ask for more than the suite does.
template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? static_cast<Number>(std::stod(value)) : fallback;
}

} // namespace Trelk::Testing
