#pragma once

#include <boost/describe.hpp>

namespace Trelk::Core::inline DTOs {

/// A point of the global world map.
struct CoordinateDTO {
    int X = 0;
    int Y = 0;
};
BOOST_DESCRIBE_STRUCT(CoordinateDTO, (), (X, Y))

} // namespace Trelk::Core::inline DTOs
