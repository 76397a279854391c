#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// A timed production boost.
struct BoosterDTO {
    DateTime StartTime;
    DateTime EndTime;
    float BoostValue = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterDTO, (), (StartTime, EndTime, BoostValue))

} // namespace Trelk::Core::inline DTOs
