#pragma once

#include "town/models/ZibHutDefinition.h"

namespace Trelk::Core::inline Factories {

/// Knows the kinds of creature hut.
class ZibHutFactory {
public:
    ZibHutFactory();

    /// Ignores case; raises for a symbol that has no hut.
    const ZibHutDefinition& GetDefinition(std::string_view symbol) const;

private:
    std::vector<ZibHutDefinition> _definitions;
};

} // namespace Trelk::Core::inline Factories
