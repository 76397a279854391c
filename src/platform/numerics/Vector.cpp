/*
 * Holds the longer vector and rotation arithmetic, and the text forms. Rotations are unit
 * quaternions: Euler and Slerp are built from AngleAxis and the product, and EulerAngles undoes
 * Euler.
 */
#include "platform/numerics/Vector.h"

namespace Trelk {

std::string Vector2::ToString() const {
    return fmt::format("({}, {})", X, Y);
}

std::string Vector3::ToString() const {
    return fmt::format("({}, {}, {})", X, Y, Z);
}

std::string Vector2Int::ToString() const {
    return fmt::format("({}, {})", X, Y);
}

std::string Vector3Int::ToString() const {
    return fmt::format("({}, {}, {})", X, Y, Z);
}

std::string Rect::ToString() const {
    return fmt::format("({}, {}, {} x {})", X, Y, Width, Height);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // Lands exactly on the target rather than passing it: from 0 to 10, a step of 3 gives 3 and a
    // step of 12 gives 10. The test for zero prevents a division by it.
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = degrees * Math::Deg2Rad / 2;
    // A quaternion holds half the angle: 90 degrees about y gives Y and W of about 0.707.
    const Vector3 part = axis.Normalized() * std::sin(half);
    return {part.X, part.Y, part.Z, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    const Quaternion step = from.Inverse() * to;
    // A negative W means a turn of more than 180 degrees; flipping the axis goes the short way, so
    // 270 degrees becomes 90 the other way.
    const Vector3 axis = Vector3{step.X, step.Y, step.Z} * (step.W < 0 ? -1.f : 1.f);
    const float degrees = 2 * std::atan2(axis.Magnitude(), std::abs(step.W)) * Math::Rad2Deg;
    return from * AngleAxis(degrees * Math::Clamp01(t), axis);
}

Vector3 Quaternion::EulerAngles() const {
    // Rounding past 1 would make the arcsine not a number.
    const float sinX = Math::Clamp(2 * (W * X - Y * Z), -1, 1);
    Vector3 radians{std::asin(sinX), std::atan2(2 * (W * Y + X * Z), 1 - 2 * (X * X + Y * Y)),
                    std::atan2(2 * (W * Z + X * Y), 1 - 2 * (X * X + Z * Z))};
    // Looking straight up or down, y and z turn about the same axis.
    if (std::abs(sinX) > 0.99999f) {
        radians.Y = std::atan2(2 * (W * Y - X * Z), 1 - 2 * (Y * Y + Z * Z));
        radians.Z = 0;
    }
    // Brings negative angles into the range: -90 becomes 270.
    const auto degrees = [](float angle) { return std::fmod(angle * Math::Rad2Deg + 360, 360.f); };
    return {degrees(radians.X), degrees(radians.Y), degrees(radians.Z)};
}

Quaternion Quaternion::operator*(Quaternion first) const {
    const Vector3 a{X, Y, Z};
    const Vector3 b{first.X, first.Y, first.Z};
    const Vector3 part = b * W + a * first.W + Vector3::Cross(a, b);
    return {part.X, part.Y, part.Z, W * first.W - Vector3::Dot(a, b)};
}

Vector3 Quaternion::operator*(Vector3 point) const {
    const Vector3 axis{X, Y, Z};
    const Vector3 twist = Vector3::Cross(axis, point) * 2;
    // Equals the product of rotation, point and inverse with less work, but only for a unit
    // quaternion.
    return point + twist * W + Vector3::Cross(axis, twist);
}

} // namespace Trelk
