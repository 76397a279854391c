/*
 * Turns a share of a polyline's length into a point, by walking the segments and using up the
 * distance.
 */
#include "town/views/belts/ConveyorBeltAnimationPath.h"

#include "platform/numerics/Math.h"

namespace Trelk::Core::inline Views {

ConveyorBeltAnimationPath::ConveyorBeltAnimationPath(std::vector<Vector3> points) : _points(std::move(points)) {
    for (std::size_t index = 1; index < _points.size(); ++index) {
        _totalLength += Vector3::Distance(_points[index - 1], _points[index]);
    }
}

Vector3 ConveyorBeltAnimationPath::EvaluatePosition(float percent) {
    _currentProgress = percent;
    float remaining = _totalLength * percent;
    // With points at 0, 3 and 10 on a line, 0.5 means a distance of 5: the first segment takes 3,
    // and the remaining 2 of 7 gives the point 5. Segments of no length are skipped, as they would
    // divide by zero.
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const float length = Vector3::Distance(_points[index - 1], _points[index]);
        if (length > 0 && remaining <= length) {
            return Vector3::Lerp(_points[index - 1], _points[index], remaining / length);
        }
        remaining -= length;
    }
    return _points.back();
}

Vector3 ConveyorBeltAnimationPath::GetNextPositionAndProgress(float step) {
    // A path without length counts as finished at once.
    return EvaluatePosition(_totalLength > 0 ? Math::Clamp01(_currentProgress + step / _totalLength) : 1);
}

} // namespace Trelk::Core::inline Views
