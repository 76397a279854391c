// Coroutines that the guard of platform/async/Task.h refuses, one for each REFUSE_ name; with none, all compile.

#include "platform/async/Task.h"

#include <span>
#include <string>
#include <string_view>

namespace Trelk {

struct Model : Owner {
    Task<int> Accepted(std::string name, LifetimeToken owner, void (*done)()) { co_return 1; }

#if defined(REFUSE_MUTABLE_REFERENCE)
    Task<> Refused(int& count) { co_return; }
#elif defined(REFUSE_CONST_REFERENCE)
    Task<> Refused(const std::string& name) { co_return; }
#elif defined(REFUSE_RVALUE_REFERENCE)
    Task<> Refused(std::string&& name) { co_return; }
#elif defined(REFUSE_POINTER)
    Task<> Refused(Model* other) { co_return; }
#elif defined(REFUSE_SPAN)
    Task<> Refused(std::span<const int> counts) { co_return; }
#elif defined(REFUSE_STRING_VIEW)
    Task<> Refused(std::string_view name) { co_return; }
#endif
};

Task<int> Accepted(int id, std::string name) {
    co_return id;
}

inline auto acceptedLambda = [](int id) -> Task<int> { co_return id; };

#if defined(REFUSE_FREE_BY_VALUE_FIRST)
Task<> Refused(int id, const std::string& name) {
    co_return;
}
#elif defined(REFUSE_FREE_REFERENCE_FIRST)
Task<> Refused(std::string& name) {
    co_return;
}
#elif defined(REFUSE_NOT_AN_OWNER)
struct Plain {
    Task<> Refused() { co_return; }
};
#endif

} // namespace Trelk
