#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Trelk::Sandbox {

using TextMap = std::map<std::string, std::string>;

/// A request as it arrived.
struct HttpRequest {
    std::string Method;
    /// Without the query string.
    std::string Path;
    /// The decoded query string.
    TextMap Parameters;
    /// By lower-case name.
    TextMap Headers;
    std::string Body;

    /// Empty when absent.
    std::string Parameter(const std::string& name) const;
    /// Empty when absent. The name is in lower case.
    std::string Header(const std::string& name) const;
};

/// An answer to send.
struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

/// Decodes `a=1&b=two+words`.
TextMap ParseForm(std::string_view text);

} // namespace Trelk::Sandbox
