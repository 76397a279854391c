/*
 * Defines the small value types for positions, grid cells, rotations, rectangles and boxes. They
 * are plain aggregates passed by value, and their operators return new values; just the compound
 * assignments and Encapsulate change an object. Interpolation and the box operations are built
 * from the component-wise operators, Min and Max. The integer types are also ordered and hashed,
 * so they work as keys in both sorted and hashed containers.
 */
#pragma once

#include "platform/numerics/Math.h"
#include "platform/text/Printable.h"

#include <compare>
#include <functional>

namespace Trelk {

/// A point or direction in the plane.
struct Vector2 {
    float X = 0;
    float Y = 0;

    // Only declared here, as the type is incomplete inside its own body; the values follow below
    // the struct.
    static const Vector2 Zero, One, Up, Down, Left, Right;

    // Enough for comparing lengths, and spares the square root.
    constexpr float SqrMagnitude() const { return X * X + Y * Y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const { return Magnitude() > 1e-5f ? *this / Magnitude() : Vector2{}; }

    // Zero for perpendicular vectors, negative when they point apart.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    // Works on each component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.X, b.X), std::min(a.Y, b.Y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.X, b.X), std::max(a.Y, b.Y)}; }
    // Runs past the ends when `t` is outside 0 to 1: from 0 to 10, a `t` of 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    // A zero divisor is not checked and gives infinities or NaN; Normalized tests the length
    // before it divides.
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    // Lets the factor stand on the left as well.
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    // The compound forms go through the plain operators, so the arithmetic is written once.
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Compares exactly, without a tolerance, so computed values that differ by rounding are
    // unequal.
    bool operator==(const Vector2&) const = default;

    std::string ToString() const;
};

inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1}, Vector2::Up{0, 1}, Vector2::Down{0, -1},
    Vector2::Left{-1, 0}, Vector2::Right{1, 0};

/// A point or direction in space: x to the right, y up, z forward.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    static constexpr Vector3 From(Vector2 plane, float z = 0) { return {plane.X, plane.Y, z}; }
    constexpr Vector2 XY() const { return {X, Y}; }
    // The ground plane seen from above: z becomes the result's Y, so (1, 2, 3) gives (1, 3).
    constexpr Vector2 XZ() const { return {X, Z}; }

    constexpr float SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const { return Magnitude() > 1e-5f ? *this / Magnitude() : Vector3{}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    // Perpendicular to both inputs, and zero when they are parallel. The order matters: `Right`
    // with `Up` gives `Forward`, and `Up` with `Right` gives `Back`.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    // `t` is held to 0 to 1, so the result never leaves the segment between the two.
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);

    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vector3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    bool operator==(const Vector3&) const = default;

    std::string ToString() const;
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1}, Vector3::Up{0, 1, 0}, Vector3::Down{0, -1, 0},
    Vector3::Left{-1, 0, 0}, Vector3::Right{1, 0, 0}, Vector3::Forward{0, 0, 1}, Vector3::Back{0, 0, -1};

/// A cell of a grid. Ordered and hashable, so that it can be a key.
struct Vector2Int {
    int X = 0;
    int Y = 0;

    static const Vector2Int Zero, One, Up, Down, Left, Right;

    // Floats hold whole numbers exactly up to 16777216; cells farther out may be rounded.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

    constexpr Vector2Int operator-() const { return {-X, -Y}; }
    constexpr Vector2Int operator+(Vector2Int other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2Int operator*(int factor) const { return {X * factor, Y * factor}; }
    constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
    // Compares X first, then Y, so (1, 9) comes before (2, 0). The default also supplies the
    // equality that hashed containers need.
    auto operator<=>(const Vector2Int&) const = default;

    std::string ToString() const;
};

inline constexpr Vector2Int Vector2Int::Zero{0, 0}, Vector2Int::One{1, 1}, Vector2Int::Up{0, 1},
    Vector2Int::Down{0, -1}, Vector2Int::Left{-1, 0}, Vector2Int::Right{1, 0};

/// A cell of a layered grid. Ordered and hashable, so that it can be a key.
struct Vector3Int {
    int X = 0;
    int Y = 0;
    int Z = 0;

    static const Vector3Int Zero, One;

    // Drops the layer, so cells stacked above each other give the same result.
    constexpr Vector2Int XY() const { return {X, Y}; }
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    }

    constexpr Vector3Int operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3Int operator+(Vector3Int other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3Int operator-(Vector3Int other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr Vector3Int operator*(int factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vector3Int& operator+=(Vector3Int other) { return *this = *this + other; }
    constexpr Vector3Int& operator-=(Vector3Int other) { return *this = *this - other; }
    // X decides first, then Y, then Z; sorted cells are therefore not grouped by layer.
    auto operator<=>(const Vector3Int&) const = default;

    std::string ToString() const;
};

inline constexpr Vector3Int Vector3Int::Zero{0, 0, 0}, Vector3Int::One{1, 1, 1};

/// A rotation in space. Angles are in degrees.
struct Quaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    // One, not zero, so that a default quaternion is the rotation that changes nothing.
    float W = 1;

    static const Quaternion Identity;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns about z first, then x, then y. A positive x tips `Forward` down.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.X, angles.Y, angles.Z); }
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);

    // Flipping the axis is the inverse only at unit length; nothing is divided by the length here.
    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }
    /// The angles that `Euler` takes, each from 0 to 360.
    Vector3 EulerAngles() const;

    /// The rotation that applies `first`, then this one.
    Quaternion operator*(Quaternion first) const;
    // Turns a point about the origin. With the product's order, (a * b) * point equals a * (b *
    // point).
    Vector3 operator*(Vector3 point) const;
    // Compares components: a quaternion and its negation turn points alike but are not equal.
    bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::Identity{};

/// An axis-aligned rectangle, from its corner of least x and y.
struct Rect {
    // Contains and Overlaps expect a width and height that are not negative.
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    // The corners are not sorted: `min` must be the lesser on both axes, or the size turns
    // negative and Contains finds nothing.
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }

    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    // The far edges are left out, so a point on the border of two adjoining rectangles is in one
    // only: with 0 to 10 and 10 to 20, 10 belongs to the second.
    constexpr bool Contains(Vector2 point) const {
        return point.X >= X && point.X < XMax() && point.Y >= Y && point.Y < YMax();
    }
    // Rectangles that merely touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
    }
    bool operator==(const Rect&) const = default;

    std::string ToString() const;
};

/// An axis-aligned box.
struct Bounds {
    // A default box is a point at the origin, not an empty box; growing it keeps the origin
    // inside. Start from the first point instead when the origin should not count.
    Vector3 Center;
    Vector3 Size;

    // Corners (0, 0, 0) and (4, 2, 6) give the centre (2, 1, 3) and the size (4, 2, 6).
    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Extents() const { return Size / 2; }
    constexpr Vector3 Min() const { return Center - Extents(); }
    constexpr Vector3 Max() const { return Center + Extents(); }
    // Clamps each component to the box, so a point inside comes back unchanged.
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
    // Points on any face count as inside, unlike the far edges of a Rect.
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    /// Grows to hold the point.
    constexpr void Encapsulate(Vector3 point) {
        *this = FromCorners(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    // Two opposite corners are enough, since both boxes lie along the same axes.
    constexpr void Encapsulate(Bounds other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace Trelk

template <>
struct std::hash<Trelk::Vector2Int> {
    // Negative coordinates wrap to large unsigned values, which is well defined. The differing
    // multipliers keep mirrored cells such as (1, 2) and (2, 1) apart.
    size_t operator()(Trelk::Vector2Int cell) const noexcept {
        return static_cast<size_t>(cell.X) * 73856093 ^ static_cast<size_t>(cell.Y) * 19349663;
    }
};

template <>
struct std::hash<Trelk::Vector3Int> {
    size_t operator()(Trelk::Vector3Int cell) const noexcept {
        // On layer 0 this equals the hash of the flat cell.
        return hash<Trelk::Vector2Int>{}(cell.XY()) ^ static_cast<size_t>(cell.Z) * 83492791;
    }
};
