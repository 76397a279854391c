#pragma once

#include "sandbox/Server.h"

namespace Trelk::Sandbox {

/// Whether the text occurs in the request's path, GraphQL query or body. The empty text always does.
bool Mentions(const HttpRequest& request, std::string_view text);

/// The faults that a test has ordered.
class FaultScript {
public:
    /// The first `skip` requests that apply pass untouched.
    void Add(Fault fault, std::string match, int times, int skip = 0);
    void Clear() { _entries.clear(); }

    /// Uses up one fault that applies to the request.
    std::optional<Fault> Take(const HttpRequest& request);

    static HttpResponse ResponseTo(Fault fault);

    /// How many requests the faults have hit.
    int Dealt() const { return _dealt; }

private:
    struct Entry {
        Fault Kind;
        std::string Match;
        int Remaining;
        int Skip;
    };

    std::vector<Entry> _entries;
    int _dealt = 0;
};

} // namespace Trelk::Sandbox
