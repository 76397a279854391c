#pragma once

#include "state/models/ZibHutDefinition.h"

#include <string_view>

namespace Trelk::Core::inline Models {

/// Where the town's converters find how the creature hut of a resource presents itself.
class IZibHutDefinitions {
public:
    virtual ~IZibHutDefinitions() = default;

    /// Ignores case; raises for a symbol that has no hut.
    virtual const ZibHutDefinition& GetDefinition(std::string_view symbol) const = 0;
};

} // namespace Trelk::Core::inline Models
