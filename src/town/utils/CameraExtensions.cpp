/*
 * Works out which patch of the ground plane Y = 0 the camera covers and uses it to keep the view
 * within bounds. The near-plane corners are carried to the ground, and their distances from the
 * camera's position give the limits along Z.
 */
#include "town/utils/CameraExtensions.h"

#include "platform/world/Camera.h"

namespace Trelk::Core::inline Utils::CameraExtensions {
namespace {

Vector3 CalculateProjectionPoint(const Camera& camera, Vector3 point) {
    Vector3 direction = camera.Forward();
    if (direction.Y == 0) {
        return point;
    }
    if (point.Y < 0) {
        // A corner already below the ground is carried along the view's vertical axis instead of
        // its forward one.
        direction = Quaternion::AngleAxis(90, camera.Right()) * direction;
    }
    // From Y = 10 with a direction Y of -0.5 the factor is 20, which brings Y to 0.
    return point + direction * (-point.Y / direction.Y);
}

/// Unlike std::clamp, the lower limit wins when the two cross.
float Limit(float value, float least, float most) {
    return value < least ? least : std::min(value, most);
}

} // namespace

ProjectionCorners GetProjectionCorners(const Camera& camera, Vector3 position) {
    const Vector3 centre = position + camera.Forward() * Camera::NearClipPlane;
    const Vector3 up = camera.Up() * camera.HalfExtent().Y;
    const Vector3 right = camera.Right() * camera.HalfExtent().X;
    return {
        .TopRight = CalculateProjectionPoint(camera, centre + up + right),
        .TopLeft = CalculateProjectionPoint(camera, centre + up - right),
        .BottomRight = CalculateProjectionPoint(camera, centre - up + right),
        .BottomLeft = CalculateProjectionPoint(camera, centre - up - right),
    };
}

void ClampViewToBounds(Camera& camera, Vector3 position, Bounds bounds) {
    const Vector2 half = camera.HalfExtent();
    const ProjectionCorners corners = GetProjectionCorners(camera, position);
    Vector3 clamped{camera.Position().X, position.Y, camera.Position().Z};
    if (half.X < bounds.Extents().X) {
        clamped.X = Limit(position.X, bounds.Min().X + half.X, bounds.Max().X - half.X);
    }
    if (half.Y < bounds.Extents().Z) {
        // The tilt shifts the covered ground away from the camera's own Z, so the corners' offsets
        // are used. With bounds from 0 to 100 and corners 5 and 25 ahead, the limits are -5 and
        // 75.
        clamped.Z = Limit(position.Z, bounds.Min().Z - (corners.BottomRight.Z - position.Z),
                          bounds.Max().Z - (corners.TopRight.Z - position.Z));
    }
    camera.SetPosition(clamped);
}

} // namespace Trelk::Core::inline Utils::CameraExtensions
