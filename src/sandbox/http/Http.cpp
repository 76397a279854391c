/*
 * Splits form text into a map and looks names up in it; splitting at & and = comes before
 * decoding, so an escaped %26 or %3D stays inside its name or value.
 */
#include "sandbox/http/Http.h"

#include <charconv>

namespace Trelk::Sandbox {
namespace {

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        unsigned char code = 0;
        const char* digits = text.data() + index + 1;
        // Both hex digits must be there: %41 becomes A, while %4g, or %4 at the end, keeps its
        // percent sign as plain text.
        if (text[index] == '%' && index + 2 < text.size() &&
            std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            plain += static_cast<char>(code);
            index += 2;
        } else {
            plain += text[index] == '+' ? ' ' : text[index];
        }
    }
    return plain;
}

std::string ValueOrEmpty(const TextMap& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

} // namespace

std::string HttpRequest::Parameter(const std::string& name) const {
    return ValueOrEmpty(Parameters, name);
}

std::string HttpRequest::Header(const std::string& name) const {
    return ValueOrEmpty(Headers, name);
}

TextMap ParseForm(std::string_view text) {
    TextMap values;
    while (!text.empty()) {
        const auto pair = text.substr(0, text.find('&'));
        const auto name = pair.substr(0, pair.find('='));
        // A pair without = gets an empty value, as the clamp keeps substr from throwing; a
        // repeated name keeps its last value.
        values[Unescape(name)] = Unescape(pair.substr(std::min(name.size() + 1, pair.size())));
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
    }
    return values;
}

} // namespace Trelk::Sandbox
