#pragma once

#include <optional>
#include <vector>

namespace Trelk::Core::inline Utils {

/// Converts each record, in order.
template <class Converter, class In>
auto ConvertList(Converter& converter, const std::vector<In>& dataList) {
    std::vector<decltype(converter.Convert(dataList.front()))> converted;
    converted.reserve(dataList.size());
    for (const In& data : dataList) {
        converted.push_back(converter.Convert(data));
    }
    return converted;
}

/// An absent list stays absent: it never means an empty one.
template <class Converter, class In>
auto ConvertList(Converter& converter, const std::optional<std::vector<In>>& dataList) {
    return dataList ? std::optional(ConvertList(converter, *dataList)) : std::nullopt;
}

} // namespace Trelk::Core::inline Utils
