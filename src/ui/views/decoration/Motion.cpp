#include "platform/engine/Component.h"
#include "platform/numerics/Random.h"

namespace Trelk::Core::inline Views {

/// Sways its node, out of step with its neighbours.
class ObjectRotator : public Component {
public:
    void ResetRotation() const { GetNode().SetRotation(_initialRotation); }

private:
    void Start() override {
        _initialRotation = -GetNode().Get("rotation").As<float>();
        _randomTimeOffset = Random::Shared().Range(-*_timeOffsetRange, *_timeOffsetRange);
    }

    void Update() override {
        const auto sway = static_cast<float>(std::sin((Frame::Time() + _randomTimeOffset) * *_speed));
        GetNode().SetRotation(_initialRotation + *_amplitude * sway);
    }

    Setting<float> _speed{this, "speed", 1};
    Setting<float> _amplitude{this, "amplitude", 1};
    Setting<float> _timeOffsetRange{this, "timeOffsetRange", 1};
    float _randomTimeOffset = 0;
    float _initialRotation = 0;
};

HALVORA_COMPONENT(ObjectRotator, ResetRotation);

/// Scales its node along a curve, over and over.
class PulsingObject : public Component {
    void Update() override {
        _timer += Frame::DeltaTime();
        if (_timer > *_pulseDuration) {
            _timer = 0;
        }
        GetNode().SetScale(_pulseCurve->Evaluate(_timer / *_pulseDuration));
    }

    Setting<Curve> _pulseCurve{this, "pulseCurve"};
    Setting<float> _pulseDuration{this, "pulseDuration", 2};
    float _timer = 0;
};

HALVORA_COMPONENT(PulsingObject);

/// Keeps its node on top of a tiled sprite that grows upwards from their parent's origin.
class RefinedPositionAdjuster : public Component {
    void Update() override {
        if (_cranes) {
            GetNode().Set("y", -(_cranes.Size().Y + *_yOffset));
        }
    }

    OptionalChild<Image> _cranes{this, "cranes"};
    Setting<float> _yOffset{this, "yOffset", 0};
};

HALVORA_COMPONENT(RefinedPositionAdjuster);

/// Keeps one node a fixed way below another that scrolls.
class ScrollPositionReader : public Component {
    void Update() override {
        if (_source && _target) {
            _target.Set("y", _source.Offset().Y + *_offset);
        } else {
            Log::Error("\"{}\" has no source or no target to follow it", GetNode().Path());
        }
    }

    OptionalChild<> _source{this, "sourceRectTransform"};
    OptionalChild<> _target{this, "targetRectTransform"};
    Setting<float> _offset{this, "offset", 0};
};

HALVORA_COMPONENT(ScrollPositionReader);

} // namespace Trelk::Core::inline Views
