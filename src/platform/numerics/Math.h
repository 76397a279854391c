#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>

/// Small numeric helpers. Each computes in the precision of its arguments.
namespace Trelk::Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

/// Unlike `std::clamp` this is defined for crossed limits: the minimum is checked first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(1.f, target - current) * maxDelta;
}

/// Wraps `value` into 0 to `length`.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Runs from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

/// Converts to an integer type, truncating; what does not fit becomes the nearest limit, and NaN becomes 0.
template <std::integral To, class From>
    requires std::is_arithmetic_v<From>
constexpr To SaturatingCast(From value) {
    constexpr To min = std::numeric_limits<To>::min();
    constexpr To max = std::numeric_limits<To>::max();
    if constexpr (std::integral<From>) {
        return std::cmp_less(value, min) ? min : (std::cmp_greater(value, max) ? max : static_cast<To>(value));
    } else if (value != value) {
        return 0;
    } else {
        return value <= static_cast<From>(min) ? min : (value >= static_cast<From>(max) ? max : static_cast<To>(value));
    }
}

/// Rounds halves to the even neighbour.
template <std::floating_point T>
T Round(T value) {
    return std::nearbyint(value);
}

/// Rounds to `digits` decimals, halves to the even neighbour.
inline double Round(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::abs(value) < 1e16 ? Round(value * scale) / scale : value;
}

template <std::floating_point T>
int RoundToInt(T value) {
    return SaturatingCast<int>(Round(value));
}

template <std::floating_point T>
int FloorToInt(T value) {
    return SaturatingCast<int>(std::floor(value));
}

template <std::floating_point T>
int CeilToInt(T value) {
    return SaturatingCast<int>(std::ceil(value));
}

} // namespace Trelk::Math
