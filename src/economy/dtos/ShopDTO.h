#pragma once

#include <boost/describe.hpp>

namespace Trelk::Core::inline DTOs {

struct ShopDefinitionDTO {
    /// An account level index.
    int MinLevel = 0;
};
BOOST_DESCRIBE_STRUCT(ShopDefinitionDTO, (), (MinLevel))

} // namespace Trelk::Core::inline DTOs
