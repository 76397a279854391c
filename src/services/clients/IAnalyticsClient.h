#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Trelk::Core::inline Clients {

/// A named value of an analytics event: `{"symbol", "MUD"}`. Whole numbers widen to 64 bits, fractions to doubles.
struct Parameter {
    Parameter(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    Parameter(std::string key, std::integral auto value) : Key(std::move(key)), Value(static_cast<int64_t>(value)) {}
    Parameter(std::string key, std::floating_point auto value)
        : Key(std::move(key)), Value(static_cast<double>(value)) {}

    std::string ToString() const;

    std::string Key;
    std::variant<std::string, int64_t, double> Value;
};

using AnalyticsParameter = Parameter;

/// The seam to the analytics service. Gameplay goes through `AnalyticsController`, which also feeds the funnel.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::vector<Parameter>& parameters) = 0;
};

} // namespace Trelk::Core::inline Clients
