/*
 * Sends each entry to standard error and then to the registered listeners, in the order they
 * registered, all under one mutex. Listeners therefore run one entry at a time across threads, and
 * a slow one holds up every writer. The functions above the log turn types and exceptions into the
 * text it carries.
 */
#include "platform/log/Log.h"

#include <boost/core/demangle.hpp>

#include <cctype>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Trelk {

// Copies letter by letter and, at each colon, removes the identifier just before it.
// "std::vector<Trelk::Json>" becomes "vector<Json>": the removal stops at "<", so template
// arguments are shortened too.
std::string TypeName(const std::type_info& type) {
    std::string name;
    for (const char letter : boost::core::demangle(type.name())) {
        if (letter != ':') {
            name += letter;
            continue;
        }
        // This qualifier ends in a bracket, where the loop below would stop at once.
        if (name.ends_with("(anonymous namespace)")) {
            name.erase(name.rfind('('));
        }
        while (!name.empty() && (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
            name.pop_back();
        }
    }
    return name;
}

// `error` must not be null, since rethrowing a null pointer is undefined.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // `typeid` on the reference gives the type that was thrown, not std::exception.
        return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        return "Unknown exception";
    }
}

namespace Log {
namespace {

struct Sinks {
    // Recursive, because a listener runs under the lock and may itself write to the log.
    std::recursive_mutex Mutex;
    // Each points into a living Listener, which cannot be copied, so the address also serves to
    // find it again for removal.
    std::vector<const std::function<void(const Entry&)>*> Listeners;
    Level Printed = Level::Info;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

const char* Label(Level level) {
    return level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
}

} // namespace

void Write(const Entry& entry) {
    auto& sinks = TheSinks();
    const std::scoped_lock lock(sinks.Mutex);
    if (entry.Severity >= sinks.Printed) {
        std::fprintf(stderr, "%s: %s\n", Label(entry.Severity), entry.Text.c_str());
    }
    // By index: a listener may add another one, and the mutex lets it.
    for (std::size_t index = 0; index < sinks.Listeners.size(); ++index) { // NOLINT(modernize-loop-convert)
        (*sinks.Listeners[index])(entry);
    }
}

void SetPrintedLevel(Level level) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Printed = level;
}

void Exception(const std::exception_ptr& error) {
    Write({Level::Error, Describe(error), error});
}

Listener::Listener(std::function<void(const Entry&)> receive) : _receive(std::move(receive)) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Listeners.push_back(&_receive);
}

Listener::~Listener() {
    // Waits for a write in progress on another thread, so the callback is not run there once the
    // destructor has finished.
    const std::scoped_lock lock(TheSinks().Mutex);
    std::erase(TheSinks().Listeners, &_receive);
}

} // namespace Log
} // namespace Trelk
