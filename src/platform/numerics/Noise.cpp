#include "platform/numerics/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Trelk {
namespace {

// Lattice points are hashed in unsigned arithmetic, which wraps.
constexpr uint32_t PrimeX = 501125321U;
constexpr uint32_t PrimeY = 1136930381U;

/// Twelve directions around the circle, of length one.
constexpr float Gradients[][2] = {
    {1, 0},  {0.866025f, 0.5f},   {0.5f, 0.866025f},   {0, 1},  {-0.5f, 0.866025f}, {-0.866025f, 0.5f},
    {-1, 0}, {-0.866025f, -0.5f}, {-0.5f, -0.866025f}, {0, -1}, {0.5f, -0.866025f}, {0.866025f, -0.5f},
};

int Hash(int seed, uint32_t xPrimed, uint32_t yPrimed) {
    uint32_t hash = static_cast<uint32_t>(seed) ^ xPrimed ^ yPrimed;
    hash *= 0x27d4eb2dU;
    hash ^= hash >> 15;
    return static_cast<int>(hash & 0x7fffffffU);
}

/// The slope that the lattice point gives to an offset from it.
float Slope(int seed, uint32_t xPrimed, uint32_t yPrimed, float dx, float dy) {
    const auto& gradient = Gradients[Hash(seed, xPrimed, yPrimed) % 12];
    return gradient[0] * dx + gradient[1] * dy;
}

int FastFloor(float value) {
    return static_cast<int>(std::floor(value));
}

float Quintic(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Lerp(float a, float b, float t) {
    return a + t * (b - a);
}

float Perlin(int seed, float x, float y) {
    const int x0 = FastFloor(x);
    const int y0 = FastFloor(y);
    const float dx0 = x - static_cast<float>(x0);
    const float dy0 = y - static_cast<float>(y0);
    const float dx1 = dx0 - 1;
    const float dy1 = dy0 - 1;
    const float u = Quintic(dx0);
    const float v = Quintic(dy0);
    const uint32_t px0 = static_cast<uint32_t>(x0) * PrimeX;
    const uint32_t py0 = static_cast<uint32_t>(y0) * PrimeY;
    const uint32_t px1 = px0 + PrimeX;
    const uint32_t py1 = py0 + PrimeY;
    const float bottom = Lerp(Slope(seed, px0, py0, dx0, dy0), Slope(seed, px1, py0, dx1, dy0), u);
    const float top = Lerp(Slope(seed, px0, py1, dx0, dy1), Slope(seed, px1, py1, dx1, dy1), u);
    // Slopes of length one reach at most 1/sqrt(2) in the middle of a square.
    return Lerp(bottom, top, v) * 1.4142135f;
}

/// Noise on a lattice of triangles: each point feels the three corners of its triangle, fading with distance.
float Simplex(int seed, float x, float y) {
    constexpr float Skew = 0.36602540f;   // (sqrt(3) - 1) / 2
    constexpr float Unskew = 0.21132487f; // (3 - sqrt(3)) / 6
    constexpr float Reach = 0.5f;
    constexpr float Scale = 99.83685f;

    const float skew = (x + y) * Skew;
    const int i = FastFloor(x + skew);
    const int j = FastFloor(y + skew);
    const float unskew = static_cast<float>(i + j) * Unskew;
    const float x0 = x - (static_cast<float>(i) - unskew);
    const float y0 = y - (static_cast<float>(j) - unskew);
    const int stepI = x0 > y0 ? 1 : 0;
    const int stepJ = 1 - stepI;
    const float corners[3][2] = {{x0, y0},
                                 {x0 - static_cast<float>(stepI) + Unskew, y0 - static_cast<float>(stepJ) + Unskew},
                                 {x0 - 1 + 2 * Unskew, y0 - 1 + 2 * Unskew}};
    const int offsets[3][2] = {{0, 0}, {stepI, stepJ}, {1, 1}};

    float sum = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const auto [dx, dy] = corners[corner];
        const float falloff = Reach - dx * dx - dy * dy;
        if (falloff > 0) {
            const float weight = falloff * falloff;
            sum += weight * weight *
                   Slope(seed, static_cast<uint32_t>(i + offsets[corner][0]) * PrimeX,
                         static_cast<uint32_t>(j + offsets[corner][1]) * PrimeY, dx, dy);
        }
    }
    return sum * Scale;
}

float PingPong(float value) {
    const float folded = value - std::trunc(value * 0.5f) * 2;
    return folded < 1 ? folded : 2 - folded;
}

} // namespace

float GradientNoise::Single(int seed, float x, float y) const {
    return NoiseType == Kind::Perlin ? Perlin(seed, x, y) : Simplex(seed, x, y);
}

float GradientNoise::FractalBounding() const {
    float amplitude = Gain;
    float total = 1;
    for (int octave = 1; octave < Octaves; ++octave) {
        total += amplitude;
        amplitude *= Gain;
    }
    return 1 / total;
}

float GradientNoise::GetNoise(float x, float y) const {
    return std::clamp(Unbounded(x * Frequency, y * Frequency), -1.0f, 1.0f);
}

float GradientNoise::Unbounded(float x, float y) const {
    if (FractalType == Fractal::None) {
        return Single(Seed, x, y);
    }
    int seed = Seed;
    float sum = 0;
    float amplitude = FractalBounding();
    for (int octave = 0; octave < Octaves; ++octave) {
        const float noise = Single(seed++, x, y);
        if (FractalType == Fractal::PingPong) {
            const float bounced = PingPong((noise + 1) * PingPongStrength);
            sum += (bounced - 0.5f) * 2 * amplitude;
        } else {
            sum += noise * amplitude;
        }
        amplitude *= Gain;
        x *= Lacunarity;
        y *= Lacunarity;
    }
    return sum;
}

} // namespace Trelk
