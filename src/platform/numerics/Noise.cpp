/*
 * Turns a point of the plane into repeatable noise by way of a lattice of hashed whole-number
 * points. GetNoise scales the point by the frequency, then takes one sample through Single or a
 * weighted sum of several octaves. Each kind of noise floors the point to its cell and asks Hash
 * about the lattice points around it. Nothing is stored between calls, so equal settings and
 * coordinates give equal results.
 */
#include "platform/numerics/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Trelk {
namespace {

/// A well-mixed 32-bit value for a lattice point.
uint32_t Hash(int seed, int x, int y) {
    // Negative coordinates wrap to large unsigned values, so the lattice runs on across zero
    // without a special case.
    uint32_t hash = static_cast<uint32_t>(seed) * 0x27d4eb2dU;
    hash ^= static_cast<uint32_t>(x) * 0x6c8b9ad5U;
    hash ^= static_cast<uint32_t>(y) * 0x9e3779b1U;
    // The shifts carry high bits down, since callers keep just the low 3 or 24 bits.
    hash ^= hash >> 15;
    hash *= 0x2c1b3c6dU;
    hash ^= hash >> 12;
    hash *= 0x297a2d39U;
    hash ^= hash >> 15;
    return hash;
}

/// From 0 to 1, for a lattice point.
float Unit(int seed, int x, int y) {
    // 24 bits fit a float exactly, and both 0 and 1 can occur.
    return static_cast<float>(Hash(seed, x, y) & 0xffffff) / static_cast<float>(0xffffff);
}

// Flat at 0 and 1, in slope and in curvature, so neighbouring cells join without a visible seam;
// 0.5 stays 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

float ValueNoise(int seed, float x, float y) {
    // Floor, not a plain cast, keeps the fraction positive: -0.25 lies in cell -1 at 0.75.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float tx = Fade(x - static_cast<float>(x0));
    const float ty = Fade(y - static_cast<float>(y0));
    const float top = Lerp(Unit(seed, x0, y0), Unit(seed, x0 + 1, y0), tx);
    const float bottom = Lerp(Unit(seed, x0, y0 + 1), Unit(seed, x0 + 1, y0 + 1), tx);
    return Lerp(top, bottom, ty) * 2 - 1;
}

float GradientNoise(int seed, float x, float y) {
    static constexpr float Diagonal = 0.70710678f;
    static constexpr std::array<std::array<float, 2>, 8> Directions{{
        {1, 0},
        {-1, 0},
        {0, 1},
        {0, -1},
        {Diagonal, Diagonal},
        {-Diagonal, Diagonal},
        {Diagonal, -Diagonal},
        {-Diagonal, -Diagonal},
    }};
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const auto corner = [&](int dx, int dy) {
        // The low three bits pick one of the eight directions, so the index is in range.
        const auto& direction = Directions.at(Hash(seed, x0 + dx, y0 + dy) & 7);
        return direction[0] * (fx - static_cast<float>(dx)) + direction[1] * (fy - static_cast<float>(dy));
    };
    const float tx = Fade(fx);
    const float ty = Fade(fy);
    // The largest a 2D gradient sum can reach is a half times the square root of two; this spreads it to -1..1.
    constexpr float Spread = 1.41421356f;
    // At a cell's centre each offset is (0.5, 0.5) in size, so four diagonals pointing inwards
    // give 0.7071, spread to 1. The clamp takes off rounding.
    return std::clamp(Lerp(Lerp(corner(0, 0), corner(1, 0), tx), Lerp(corner(0, 1), corner(1, 1), tx), ty) * Spread,
                      -1.0f, 1.0f);
}

float CellularNoise(int seed, float x, float y) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    float nearest = 2;
    // Points beyond the neighbouring cells are at least 1 away, and the result is cut at 1, so
    // nine cells are enough.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = x0 + dx;
            const int cy = y0 + dy;
            const float px = static_cast<float>(cx) + Unit(seed, cx, cy);
            // Another seed for y; with the same one, every point would lie on its cell's diagonal.
            const float py = static_cast<float>(cy) + Unit(seed + 1, cx, cy);
            nearest = std::min(nearest, std::hypot(px - x, py - y));
        }
    }
    return std::clamp(nearest, 0.0f, 1.0f) * 2 - 1;
}

} // namespace

float NoiseGenerator::Single(int seed, float x, float y) const {
    switch (_noiseType) {
    case NoiseType::Value:
        return ValueNoise(seed, x, y);
    case NoiseType::Cellular:
        return CellularNoise(seed, x, y);
    case NoiseType::Gradient:
        break;
    }
    return GradientNoise(seed, x, y);
}

float NoiseGenerator::GetNoise(float x, float y) const {
    x *= _frequency;
    y *= _frequency;
    if (_fractalType == FractalType::None) {
        return Single(_seed, x, y);
    }
    float sum = 0;
    float amplitude = 1;
    float total = 0;
    for (int octave = 0; octave < _octaves; ++octave) {
        // Each octave has its own seed, or all would sample the same lattice point at the origin.
        const float single = Single(_seed + octave, x, y);
        // Ridged turns 0 into a crest of 1 and both extremes into -1; 0.25 becomes 0.5.
        sum += (_fractalType == FractalType::Ridged ? 1 - 2 * std::abs(single) : single) * amplitude;
        total += amplitude;
        amplitude *= _gain;
        x *= _lacunarity;
        y *= _lacunarity;
    }
    // Three octaves at a gain of 0.5 weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the
    // range. At least one octave is needed.
    return sum / total;
}

} // namespace Trelk
