#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace Trelk {

BOOST_DEFINE_ENUM_CLASS(NoiseType, Gradient, Value, Cellular)
/// How octaves are summed: not at all, plainly, or folded into ridges.
BOOST_DEFINE_ENUM_CLASS(FractalType, None, Sum, Ridged)

/// Smooth 2D noise with values from -1 to 1, for content tools: value or gradient noise, or the distance to the
/// nearest of scattered points, alone or summed over octaves.
class NoiseGenerator {
public:
    void SetSeed(int seed) { _seed = seed; }
    void SetFrequency(float frequency) { _frequency = frequency; }
    void SetNoiseType(NoiseType type) { _noiseType = type; }
    void SetFractalType(FractalType type) { _fractalType = type; }
    void SetOctaves(int octaves) { _octaves = octaves; }

    float GetNoise(float x, float y) const;

private:
    float Single(int seed, float x, float y) const;

    int _seed = 0;
    float _frequency = 0.01f;
    NoiseType _noiseType = NoiseType::Gradient;
    FractalType _fractalType = FractalType::None;
    int _octaves = 3;
    float _lacunarity = 2;
    float _gain = 0.5f;
};

} // namespace Trelk
