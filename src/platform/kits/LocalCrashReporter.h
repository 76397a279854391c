/*
 * Subscribes to the process log for as long as the reporter lives and hands each entry to a
 * private method, which shares the journal, options and scope with the capture calls.
 */
#pragma once

#include "platform/kits/CrashReporter.h"
#include "platform/kits/Journal.h"
#include "platform/log/Log.h"

#include <thread>

namespace Trelk {

/// Writes what is captured, and every error logged on the main thread, to the journal "errors".
class LocalCrashReporter : public ICrashReporter {
public:
    LocalCrashReporter() : LocalCrashReporter(nullptr) {}
    explicit LocalCrashReporter(void (*configure)(CrashReportOptions&));

    void ConfigureScope(const std::function<void(CrashReportScope&)>& configure) override;
    void CaptureException(const std::exception_ptr& error, const Data& data = {}) override;
    void CaptureMessage(const std::string& message, const Data& data = {}) override;

private:
    void Report(const Log::Entry& entry);

    Journal _journal{"errors"};
    CrashReportOptions _options;
    CrashReportScope _scope;
    // Taken from whichever thread constructs the reporter, so construct it on the main thread.
    std::thread::id _mainThread = std::this_thread::get_id();
    // Declared last, so that entries arrive only once the fields above exist, and stop before they
    // are destroyed.
    Log::Listener _listener{[this](const Log::Entry& entry) { Report(entry); }};
};

} // namespace Trelk
