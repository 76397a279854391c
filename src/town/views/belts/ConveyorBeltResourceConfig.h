#pragma once

#include <boost/describe/class.hpp>

namespace Trelk::Core::inline Views {

/// How icons ride one belt. Lengths are in world units.
struct ConveyorBeltResourceConfig {
    /// The seconds between two units.
    float SendDelay = 0.2f;
    float Speed = 4;
    /// How far an icon may sit beside the middle of the belt.
    float Spread = 0.2f;
    float YOffset = 0.4f;
};
BOOST_DESCRIBE_STRUCT(ConveyorBeltResourceConfig, (), (SendDelay, Speed, Spread, YOffset))

} // namespace Trelk::Core::inline Views
