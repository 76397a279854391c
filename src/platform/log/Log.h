#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Trelk {

/// The name of a type without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

/// What an exception says.
std::string MessageOf(const std::exception_ptr& error);

/// An exception's type and message: "TimeoutException: Too slow".
std::string Describe(const std::exception_ptr& error);

/// The process-wide log: standard error, and whoever listens. Safe on any thread.
namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level Severity;
    std::string Text;
    /// Set when the entry reports an exception.
    std::exception_ptr Cause;
};

void Write(const Entry& entry);

/// Entries below this level reach the listeners but are not printed.
void SetPrintedLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Info, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Warning, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Error, fmt::vformat(format, fmt::make_format_args(args...))});
}

/// Logs an exception as an error; by default the one being handled.
void Exception(const std::exception_ptr& error = std::current_exception());

/// Receives every entry for as long as it lives, on the thread that wrote it.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> receive);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::function<void(const Entry&)> _receive;
};

} // namespace Log
} // namespace Trelk
