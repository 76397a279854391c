/*
 * Gathers the options of registered containers and converts their values to and from text. Options
 * are asked for anew on each listing, so they follow what a container offers at that moment.
 */
#include "platform/debug/DebugOptions.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Trelk {
namespace {

template <class Number>
Number ParseNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: for an int, "12a" and "1.5" stop early and raise, as does a
    // number out of range. Leading spaces are not skipped either.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

} // namespace

void DebugOptions::Add(std::shared_ptr<IDebugOptionContainer> container) {
    // The container must not be null, since listing calls it. It is added before the event so that
    // subscribers already find it.
    _containers.push_back(std::move(container));
    Changed.Raise();
}

std::vector<DebugOption> DebugOptions::All() const {
    std::vector<DebugOption> all;
    for (const auto& container : _containers) {
        std::ranges::move(container->Options(), std::back_inserter(all));
    }
    return all;
}

std::vector<std::string> DebugOptions::Categories() const {
    std::vector<std::string> categories;
    for (const auto& option : All()) {
        if (std::ranges::find(categories, option.Category) == categories.end()) {
            categories.push_back(option.Category);
        }
    }
    return categories;
}

DebugValue ParseDebugValue(const DebugValue& kind, const std::string& text) {
    // Only the type held by the kind matters, not its value; the result holds the same type.
    return std::visit(
        [&]<class Kind>(const Kind&) -> DebugValue {
            if constexpr (std::is_same_v<Kind, std::string>) {
                return text;
            } else if constexpr (std::is_same_v<Kind, bool>) {
                // Anything but exactly "true" counts as false, also "True" and "1".
                return text == "true";
            } else {
                return ParseNumber<Kind>(text);
            }
        },
        kind);
}

std::string DebugValueText(const DebugValue& value) {
    return std::visit(
        []<class Kind>(const Kind& held) -> std::string {
            if constexpr (std::is_same_v<Kind, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Kind, bool>) {
                return held ? "true" : "false";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

} // namespace Trelk
