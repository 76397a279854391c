#pragma once

#include "platform/engine/Application.h"
#include "platform/numerics/Noise.h"

namespace Trelk {
class Texture;
}

namespace Trelk::Core::inline Views {

/// A preview of 2D noise: the samples at or below a threshold drawn in grey. It is drawn again whenever a setting
/// changes, and it stays when other scenes are loaded.
class NoiseTest : public Component {
public:
    explicit NoiseTest(Application& application) : _application(application) {}

    // The scene's controls change the settings through these; each redraws.
    void SetFrequency(float frequency);
    void SetDisplayThreshold(float threshold);
    void SetSpacing(int minSpacing, int maxSpacing);
    void NextNoiseType();
    void NextFractalType();

    /// Draws the preview anew; returns how many pixels were drawn.
    int Rebuild();

    GradientNoise::Kind GetNoiseType() const { return *_noiseType; }
    GradientNoise::Fractal GetFractalType() const { return *_noiseFractalType; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

private:
    void Awake() override;
    void ShowSettings() const;

    Application& _application;
    Setting<int> _width{this, "width", 128};
    Setting<int> _height{this, "height", 128};
    Setting<float> _frequency{this, "frequency", 1};
    Setting<GradientNoise::Kind> _noiseType{this, "noiseType", GradientNoise::Kind::OpenSimplex2};
    Setting<GradientNoise::Fractal> _noiseFractalType{this, "noiseFractalType", GradientNoise::Fractal::None};
    Setting<float> _displayThreshold{this, "displayThreshold", 0};
    Setting<int> _minSpacing{this, "minSpacing", 1};
    Setting<int> _maxSpacing{this, "maxSpacing", 1};
    OptionalChild<Image> _spriteRenderer{this, "spriteRenderer"};
    std::shared_ptr<Texture> _texture;
};

} // namespace Trelk::Core::inline Views
