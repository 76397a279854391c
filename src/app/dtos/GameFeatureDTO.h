/*
 * Holds one named on/off flag, described so that generic code can walk its members.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Trelk::Core::inline DTOs {

struct GameFeatureDTO {
    std::string Name;
    bool Active = false;
};
// The empty list stands for no base classes; a new field must be added to the second list, or code
// that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(GameFeatureDTO, (), (Name, Active))

} // namespace Trelk::Core::inline DTOs
