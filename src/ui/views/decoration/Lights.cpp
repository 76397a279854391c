/*
 * Animates lights frame by frame: one component sweeps its node between two angles, one blends
 * through three colours, and one ties the light's radii to the camera's zoom. The first two carry
 * their state from frame to frame and scale their steps by the frame time, so their pace does not
 * hang on the frame rate.
 */
#include "platform/engine/Component.h"
#include "platform/world/WorldNode.h"
#include "ui/views/navigation/IMapCamera.h"

namespace Trelk::Core::inline Views {

/// Sweeps its node from side to side.
class SpotlightController2D : public Component {
    void Start() override {
        _currentRotation = *_leftAngle;
        _rotationDirection = *_reverseRotation ? -1 : 1;
    }

    void Update() override {
        _currentRotation += *_rotationSpeed * _rotationDirection * Frame::DeltaTime();
        // Only the end that the sweep is heading for is tested. With the default settings, a step
        // of 0.6 from 44.8 reaches 45.4, which is clamped to 45 before the sweep turns back.
        if (_rotationDirection > 0 ? _currentRotation >= *_rightAngle : _currentRotation <= *_leftAngle) {
            _rotationDirection = -_rotationDirection;
            _currentRotation = Math::Clamp(_currentRotation, *_leftAngle, *_rightAngle);
        }
        GetNode().SetRotation(_currentRotation);
    }

    Setting<float> _rotationSpeed{this, "rotationSpeed", 30};
    Setting<float> _leftAngle{this, "leftAngle", -45};
    Setting<float> _rightAngle{this, "rightAngle", 45};
    Setting<bool> _reverseRotation{this, "reverseRotation", false};
    float _rotationDirection = 1;
    float _currentRotation = 0;
};

HALVORA_COMPONENT(SpotlightController2D);

/// Blends a light through three colours, round and round.
class LightColorCycler : public Component {
    void Update() override {
        const std::array colors{*_color1, *_color2, *_color3};
        // The remainder closes the circle: after index 2 comes 3 % 3 = 0, the first colour.
        const std::size_t next = (_currentIndex + 1) % colors.size();
        // Progress is a share of one transition: a frame of 0.02 seconds adds 0.01 at the default
        // of 2 seconds.
        _t += Frame::DeltaTime() / *_transitionTime;
        (_light2D ? Light2D(_light2D) : GetNode().GetComponent<Light2D>())
            .SetColor(Color::Lerp(colors[_currentIndex], colors[next], _t));
        if (_t >= 1) {
            // Any overshoot is dropped, so the next blend starts exactly at its own first colour.
            _t = 0;
            _currentIndex = next;
        }
    }

    OptionalChild<Light2D> _light2D{this, "light2D"};
    Setting<Color> _color1{this, "color1", Color::Red};
    Setting<Color> _color2{this, "color2", Color::Green};
    Setting<Color> _color3{this, "color3", Color::Blue};
    Setting<float> _transitionTime{this, "transitionTime", 2};
    std::size_t _currentIndex = 0;
    float _t = 0;
};

HALVORA_COMPONENT(LightColorCycler);

/// Keeps the light on its node at one size on the screen while the map zooms.
class SpotlightScaler : public Component {
public:
    explicit SpotlightScaler(IMapCamera& camera) : _camera(camera) {}

private:
    void Update() override {
        const float size = _camera.GetCamera().OrthographicSize();
        // With the default settings a camera size of 5 gives radii of 5 and 7.5, and a size of 10
        // doubles both. A nonzero offset adds a part that does not grow with the zoom.
        GetNode().GetComponent<Light2D>().SetRadii(*_innerRadiusOffset + size * *_innerRadiusFactor,
                                                   *_outerRadiusOffset + size * *_outerRadiusFactor);
    }

    IMapCamera& _camera;
    Setting<float> _innerRadiusFactor{this, "innerRadiusFactor", 1};
    Setting<float> _outerRadiusFactor{this, "outerRadiusFactor", 1.5f};
    Setting<float> _innerRadiusOffset{this, "innerRadiusOffset", 0};
    Setting<float> _outerRadiusOffset{this, "outerRadiusOffset", 0};
};

HALVORA_COMPONENT(SpotlightScaler);

} // namespace Trelk::Core::inline Views
