/*
 * Writes a parameter as a quoted key and its value, with quotes around strings only: `"symbol":
 * "MUD"`, but `"amount": 5`.
 */
#include "services/clients/IAnalyticsClient.h"

namespace Trelk::Core::inline Clients {

std::string Parameter::ToString() const {
    const char* quote = std::holds_alternative<std::string>(Value) ? "\"" : "";
    return std::visit([&](const auto& value) { return fmt::format("\"{0}\": {1}{2}{1}", Key, quote, value); }, Value);
}

} // namespace Trelk::Core::inline Clients
