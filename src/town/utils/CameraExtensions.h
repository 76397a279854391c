#pragma once

#include "platform/numerics/Vector.h"

namespace Trelk {
class Camera;
}

namespace Trelk::Core::inline Utils {

/// The corners of the view on the ground.
struct ProjectionCorners {
    Vector3 TopRight;
    Vector3 TopLeft;
    Vector3 BottomRight;
    Vector3 BottomLeft;
};

namespace CameraExtensions {

/// What the camera would see from that position.
ProjectionCorners GetProjectionCorners(const Camera& camera, Vector3 position);

/// Places the camera as near to the position as keeps its view inside the bounds. Along an axis on which the view is
/// larger than the bounds, the camera stays where it is.
void ClampViewToBounds(Camera& camera, Vector3 position, Bounds bounds);

} // namespace CameraExtensions
} // namespace Trelk::Core::inline Utils
