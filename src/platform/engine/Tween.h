#pragma once

#include "platform/async/Frame.h"
#include "platform/numerics/Curve.h"

namespace Trelk {

/// Calls `step` with the eased progress from 0 to 1, once a frame, after `delay`. The last call is with exactly 1.
/// It stops with its owner, or by Cancel().
Task<> Tween(LifetimeToken owner, Seconds duration, Ease ease, std::function<void(float)> step, Seconds delay = {});

} // namespace Trelk
