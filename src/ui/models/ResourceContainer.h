/*
 * Keys assets by upper-case name and checks them once, in the constructor, so that a later lookup
 * can always return something.
 */
#pragma once

#include "platform/log/Log.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Models {

/// Assets by name, whatever the case, with the one named FIRE standing in for those that are missing.
template <class T>
class ResourceContainer {
public:
    explicit ResourceContainer(const std::vector<T>& resources) {
        if (resources.empty()) {
            throw std::invalid_argument("Resource list is empty or null");
        }
        for (const T& resource : resources) {
            // Tested before the name is read from it below.
            if (!resource) {
                throw std::invalid_argument("Resource list contains null elements");
            }
            // When two names differ only in case, emplace keeps the first and drops the second.
            _resources.emplace(ToUpper(resource.Name()), resource);
        }
        // GetResource relies on this check: its at(DefaultName) cannot throw afterwards.
        if (!_resources.contains(DefaultName)) {
            throw std::invalid_argument("Default resource FIRE not found");
        }
    }

    // The reference points into the map, so it is valid only as long as this container.
    const T& GetResource(std::string_view name) const {
        if (const auto found = _resources.find(ToUpper(name)); found != _resources.end()) {
            return found->second;
        }
        const T& fallback = _resources.at(DefaultName);
        Log::Warning("Resource with name {} not found. Retuning default resource {}", name, fallback.Name());
        return fallback;
    }

private:
    // Must be upper case, as the keys are.
    static constexpr auto DefaultName = "FIRE";

    std::unordered_map<std::string, T> _resources;
};

} // namespace Trelk::Core::inline Models
