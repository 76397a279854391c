#pragma once

#include "platform/kits/Journal.h"

namespace Trelk {

/// The kit that receives gameplay events.
class IAnalyticsKit {
public:
    using Value = std::variant<std::string, int64_t, double>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~IAnalyticsKit() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

/// Writes each event, with its user, to the journal "analytics". A parameter is `{"<its type>": value}`.
class LocalAnalyticsKit : public IAnalyticsKit {
public:
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    Journal _journal{"analytics"};
    std::string _userId;
};

} // namespace Trelk
