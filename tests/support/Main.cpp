/*
 * Runs the tests and fails one that logs an error it did not announce, or that announces an error
 * which never comes. A log listener set up in main files entries in one record under a mutex, and
 * tests add the texts they allow or expect to that record. When a test ends, the guard takes the
 * record, compares its errors with those texts and leaves an empty one for the next test.
 */
#include "platform/async/Frame.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

#include <mutex>
#include <unistd.h>

namespace Trelk::Testing {
namespace {

struct TestLog {
    std::vector<std::string> Lines;
    std::vector<std::string> Errors;
    std::vector<std::string> Expected;
    std::vector<std::string> Allowed;
};

/// The sandbox logs from its own thread.
std::mutex logMutex;
TestLog testLog;

bool Contains(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

std::filesystem::path TestDataDirectory() {
    return std::filesystem::temp_directory_path() / fmt::format("halvora-test-data-{}", getpid());
}

/// Gives every test a fresh frame loop and data directory, and holds it to what it said it would log.
class TestGuard : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::filesystem::remove_all(TestDataDirectory());
        SetDataDirectory(TestDataDirectory());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The reset comes before the lock because the log listener takes the same mutex: logging
        // on this thread while holding it would deadlock. An error logged here still counts
        // against this test.
        Frame::Reset();
        std::filesystem::remove_all(TestDataDirectory());
        const std::scoped_lock lock(logMutex);
        const TestLog log = std::exchange(testLog, {});
        // The set reports an error that was logged many times just once.
        for (const auto& error : std::set(log.Errors.begin(), log.Errors.end())) {
            if (std::ranges::none_of(log.Allowed, [&](const auto& text) { return Contains(error, text); })) {
                ADD_FAILURE() << "Unexpected logged error: " << error;
            }
        }
        for (const auto& text : log.Expected) {
            EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr(text))) << "An expected error was not logged";
        }
    }
};

} // namespace

void AllowLoggedError(std::string text) {
    const std::scoped_lock lock(logMutex);
    testLog.Allowed.push_back(std::move(text));
}

void ExpectLoggedError(std::string text) {
    // This call takes the mutex itself, so it must come before the lock below.
    AllowLoggedError(text);
    const std::scoped_lock lock(logMutex);
    testLog.Expected.push_back(std::move(text));
}

std::vector<std::string> LoggedLines() {
    const std::scoped_lock lock(logMutex);
    return testLog.Lines;
}

void ForgetLoggedLines() {
    const std::scoped_lock lock(logMutex);
    testLog.Lines = {};
    std::erase_if(testLog.Errors, [](const std::string& error) {
        const auto matches = [&](const std::string& text) { return Contains(error, text); };
        // An expected error stays, as the end of the test must still find it. With "a" and "b"
        // allowed and "b" expected, a logged "a" goes and a logged "b" stays; an error that
        // matches neither stays to fail the test.
        return std::ranges::any_of(testLog.Allowed, matches) && std::ranges::none_of(testLog.Expected, matches);
    });
}

int TimesLogged(const std::string& text) {
    return static_cast<int>(
        std::ranges::count_if(LoggedLines(), [&](const auto& line) { return Contains(line, text); }));
}

} // namespace Trelk::Testing

int main(int argc, char** argv) {
    using namespace Trelk;
    using namespace Trelk::Testing;

    // Until the game sets a culture of its own it formats numbers in the machine's, so every test starts in the
    // same one, whatever the machine is set to.
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest owns the listener from here on. It calls end events in reverse order, so the
    // guard adds its failures before the default printer reports the test.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<TestGuard>().release());

    Log::SetPrintedLevel(std::getenv("HALVORA_VERBOSE") ? Log::Level::Info : Log::Level::Error);
    const Log::Listener listener([](const Log::Entry& entry) {
        const std::scoped_lock lock(logMutex);
        testLog.Lines.push_back(entry.Text);
        if (entry.Severity == Log::Level::Error) {
            testLog.Errors.push_back(entry.Text);
        }
    });
    return RUN_ALL_TESTS();
}
