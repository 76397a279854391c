#pragma once

#include "platform/numerics/Vector.h"

#include <vector>

namespace Trelk::Core::inline Views {

/// A way in straight lines through some points, and how far along it one icon has come.
class ConveyorBeltAnimationPath {
public:
    /// Needs at least one point.
    explicit ConveyorBeltAnimationPath(std::vector<Vector3> points);

    /// Moves to that share of the length, and gives the point there.
    Vector3 EvaluatePosition(float percent);
    /// Moves on by a distance, at most to the end.
    Vector3 GetNextPositionAndProgress(float step);

    float CurrentProgress() const { return _currentProgress; }

private:
    std::vector<Vector3> _points;
    float _totalLength = 0;
    float _currentProgress = 0;
};

} // namespace Trelk::Core::inline Views
