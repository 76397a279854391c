/*
 * Writes crash reports to a local journal, each with the user, metadata and options held at that
 * moment. Exceptions and logged errors both end in `CaptureMessage`, which does the writing.
 */
#include "platform/kits/LocalCrashReporter.h"

#include "platform/json/Records.h"

namespace Trelk {

// `ToJson` needs these descriptions to write the structs as objects.
BOOST_DESCRIBE_STRUCT(CrashReportUser, (), (Id, Username, Other))
BOOST_DESCRIBE_STRUCT(CrashReportOptions, (), (MetricsWithCodeLocations))

LocalCrashReporter::LocalCrashReporter(void (*configure)(CrashReportOptions&)) {
    if (configure) {
        configure(_options);
    }
}

void LocalCrashReporter::ConfigureScope(const std::function<void(CrashReportScope&)>& configure) {
    // Edits the kept scope in place, so what earlier calls set remains unless changed.
    configure(_scope);
}

void LocalCrashReporter::CaptureException(const std::exception_ptr& error, const Data& data) {
    CaptureMessage(Describe(error), data);
}

void LocalCrashReporter::CaptureMessage(const std::string& message, const Data& data) {
    _journal.Write(Json::Object({{"message", message},
                                 {"data", ToJson(data)},
                                 {"user", ToJson(_scope.User)},
                                 {"metadata", ToJson(_scope.Metadata)},
                                 {"options", ToJson(_options)}}));
}

void LocalCrashReporter::Report(const Log::Entry& entry) {
    // `CaptureMessage` reads the scope without a lock, so entries from other threads stop here.
    if (entry.Severity == Log::Level::Error && std::this_thread::get_id() == _mainThread) {
        CaptureMessage(entry.Text);
    }
}

} // namespace Trelk
