#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Trelk {

/// Whose error a report is.
struct CrashReportUser {
    std::string Id;
    std::optional<std::string> Username;
    std::map<std::string, std::string> Other;
};

/// What goes with every report.
struct CrashReportScope {
    std::optional<CrashReportUser> User;
    std::map<std::string, std::string> Metadata;
};

/// What the application may change before the crash reporter starts.
struct CrashReportOptions {
    bool MetricsWithCodeLocations = false;
};

/// The crash-reporting kit.
class ICrashReporter {
public:
    using Data = std::map<std::string, std::string>;

    virtual ~ICrashReporter() = default;

    virtual void ConfigureScope(const std::function<void(CrashReportScope&)>& configure) = 0;
    virtual void CaptureException(const std::exception_ptr& error, const Data& data = {}) = 0;
    virtual void CaptureMessage(const std::string& message, const Data& data = {}) = 0;
};

} // namespace Trelk
