/*
 * Draws a noise preview into a texture and shows it on an image. Every setter stores its setting
 * and calls Rebuild, which samples the noise on a grid, replaces the texture, updates the sprite
 * and publishes the settings on the node.
 */
#include "bots/views/NoiseTest.h"

#include "platform/graphics/Texture.h"

#include <boost/describe/enum_to_string.hpp>

namespace Trelk::Core::inline Views {
namespace {

// Steps to the following enumerator and wraps round at the end: of three, value 2 gives 3 % 3 = 0.
// The enumerators must be described to Boost and numbered from 0 without gaps.
template <class Enum>
Enum Next(Enum value) {
    using Members = boost::describe::describe_enumerators<Enum>;
    const int count = static_cast<int>(boost::mp11::mp_size<Members>::value);
    return static_cast<Enum>((static_cast<int>(value) + 1) % count);
}

} // namespace

HALVORA_COMPONENT(NoiseTest, SetFrequency, SetDisplayThreshold, SetSpacing, NextNoiseType, NextFractalType);

void NoiseTest::Awake() {
    // Without a renderer child, the component's own node serves if an image fits it.
    if (!_spriteRenderer && Image::Fits(GetNode())) {
        static_cast<Image&>(_spriteRenderer) = Image(GetNode());
    }
    // Kept through scene loads, so that a preview can be compared with what another scene shows.
    GetNode().SetParent(_application.Persistent());
    Rebuild();
}

void NoiseTest::SetFrequency(float frequency) {
    *_frequency = frequency;
    Rebuild();
}

void NoiseTest::SetDisplayThreshold(float threshold) {
    *_displayThreshold = threshold;
    Rebuild();
}

void NoiseTest::SetSpacing(int minSpacing, int maxSpacing) {
    *_minSpacing = std::max(1, minSpacing);
    *_maxSpacing = std::max(1, maxSpacing);
    Rebuild();
}

void NoiseTest::NextNoiseType() {
    *_noiseType = Next(*_noiseType);
    Rebuild();
}

void NoiseTest::NextFractalType() {
    *_noiseFractalType = Next(*_noiseFractalType);
    Rebuild();
}

int NoiseTest::Rebuild() {
    // The generator's own defaults stand, its seed included.
    GradientNoise noise;
    noise.NoiseType = *_noiseType;
    noise.FractalType = *_noiseFractalType;
    noise.Frequency = *_frequency;
    _texture = std::make_shared<Texture>(*_width, *_height);
    // The smaller spacing serves both axes, whichever setting holds it. Spacings of 4 and 2 give a
    // step of 2, so 128 by 128 pixels take 64 by 64 samples. The floor of 1 keeps the loops
    // advancing.
    const int step = std::max(1, std::min(*_minSpacing, *_maxSpacing));
    int drawn = 0;
    for (int x = 0; x < *_width; x += step) {
        for (int y = 0; y < *_height; y += step) {
            const float value = noise.GetNoise(static_cast<float>(x), static_cast<float>(y));
            // Samples above the threshold are skipped, and their pixels stay as the new texture
            // had them.
            if (value <= *_displayThreshold) {
                _texture->SetPixel(x, y, {value, value, value, 1});
                ++drawn;
            }
        }
    }
    Log::Info("total Pixels {}", drawn);
    if (_spriteRenderer) {
        _spriteRenderer->SetSprite(Sprite::FromTexture(*_texture));
    }
    ShowSettings();
    return drawn;
}

void NoiseTest::ShowSettings() const {
    // The empty string is the fallback for a value that matches no described enumerator.
    GetNode().Set("noiseType", std::string(boost::describe::enum_to_string(*_noiseType, "")));
    GetNode().Set("fractalType", std::string(boost::describe::enum_to_string(*_noiseFractalType, "")));
    GetNode().Set("frequency", *_frequency);
    GetNode().Set("threshold", *_displayThreshold);
}

} // namespace Trelk::Core::inline Views
