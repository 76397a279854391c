#pragma once

#include "platform/world/SplinePath.h"

namespace Trelk::Core::inline Utils::SplineUtil {

/// The seconds from one end to the other.
inline float CalculateDuration(const SplinePath& spline, float speed) {
    return spline.Length() / speed;
}

} // namespace Trelk::Core::inline Utils::SplineUtil
