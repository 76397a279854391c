#pragma once

#include "platform/engine/Component.h"

namespace Trelk {

/// Small sprites that are thrown out, drift and fade: the `Particles` of Halvora.World, in the world or on the screen.
/// Out of view it keeps time but moves nothing.
class ParticleSystem : public Component {
public:
    /// Starts emitting anew; particles that are still in the air stay.
    void Play();
    /// Stops emitting.
    void Stop();
    void Clear();

    /// While it emits, and until the last particle has gone.
    bool IsPlaying() const;
    /// In seconds, from the start of a single play until its last particle has gone.
    float Duration() const { return *_duration + *_lifetime; }

    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }
    float SimulationSpeed() const { return _simulationSpeed; }
    /// Shows this sprite in place of the template's.
    void SetSprite(Sprite sprite);

private:
    struct Particle {
        Image Look;
        Vector2 Position;
        Vector2 Velocity;
        float Spin = 0;
        float Age = 0;
        bool Flying = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Emit(int count);
    Particle& FreeParticle();
    void Move(Particle& particle, float elapsed) const;

    Setting<Template> _look{this, "look"};
    Setting<std::vector<Sprite>> _sprites{this, "sprites"};
    Setting<std::vector<Color>> _colors{this, "colors"};
    Setting<bool> _playOnShow{this, "playOnShow"};
    Setting<bool> _looping{this, "looping"};
    Setting<float> _duration{this, "duration"};
    Setting<int> _burst{this, "burst"};
    Setting<float> _rate{this, "rate"};
    Setting<float> _lifetime{this, "lifetime"};
    Setting<float> _direction{this, "direction"};
    Setting<float> _spread{this, "spread"};
    Setting<float> _speed{this, "speed"};
    Setting<Vector2> _gravity{this, "gravity"};
    Setting<float> _startScale{this, "startScale"};
    Setting<float> _endScale{this, "endScale"};
    Setting<float> _spin{this, "spin"};

    std::vector<Particle> _particles;
    float _simulationSpeed = 1;
    /// Seconds since Play, while it plays.
    std::optional<float> _time;
    float _owed = 0;
    bool _emitting = false;
};

} // namespace Trelk
