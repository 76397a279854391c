#pragma once

#include <boost/describe.hpp>

namespace Trelk {

/// Coherent two-dimensional gradient noise: smooth hills of values from about -1 to 1, the same for one seed on
/// every machine. Fractal modes stack octaves of it.
class GradientNoise {
public:
    enum class Kind { OpenSimplex2, Perlin };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, OpenSimplex2, Perlin)
    enum class Fractal { None, FBm, PingPong };
    BOOST_DESCRIBE_NESTED_ENUM(Fractal, None, FBm, PingPong)

    int Seed = 1337;
    float Frequency = 0.01f;
    Kind NoiseType = Kind::OpenSimplex2;
    Fractal FractalType = Fractal::None;
    int Octaves = 3;
    float Lacunarity = 2;
    float Gain = 0.5f;
    float PingPongStrength = 2;

    float GetNoise(float x, float y) const;

private:
    float Unbounded(float x, float y) const;
    float Single(int seed, float x, float y) const;
    /// Scales the sum of the octaves back into -1 to 1.
    float FractalBounding() const;
};

} // namespace Trelk
