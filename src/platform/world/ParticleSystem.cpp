/*
 * Runs one emitter on a clock that is set only while it plays. Update adds rate times elapsed time
 * to a debt of particles, pays out the whole ones through Emit, ages the flying ones in Move and
 * clears everything once the last lifetime has run out. Particles are hidden and not removed, so
 * their images are used again.
 */
#include "platform/world/ParticleSystem.h"

#include "platform/engine/Drawn.h"
#include "platform/numerics/Random.h"
#include "platform/world/Camera.h"

#include <numbers>

namespace Trelk {
namespace {

/// How far off the screen an emitter may be while its particles still reach it.
constexpr float Reach = 200;
constexpr float FadeInShare = 0.1f;
constexpr float FadeOutShare = 0.4f;

float Between(float least, float most) {
    return Random::Shared().Range(least, most);
}

template <class T>
const T& OneOf(const std::vector<T>& choices) {
    return choices[Random::Shared().Range(0, static_cast<int>(choices.size()))];
}

} // namespace

HALVORA_COMPONENT(ParticleSystem, Play, Stop);

void ParticleSystem::OnEnable() {
    if (*_playOnShow) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Clear();
}

void ParticleSystem::Play() {
    _time = 0;
    _emitting = true;
    _owed = static_cast<float>(*_burst) + (*_rate > 0 ? Between(0, 1) : 0);
}

void ParticleSystem::Stop() {
    // Moving the clock to the end of the duration leaves one lifetime for the particles in the
    // air: with a duration of 5 and a lifetime of 2, Update clears at 7. The exchange keeps a
    // second call from moving the clock back.
    if (std::exchange(_emitting, false)) {
        _time = *_duration;
    }
}

void ParticleSystem::Clear() {
    _time.reset();
    _emitting = false;
    for (auto& particle : _particles) {
        particle.Flying = false;
        particle.Look.SetActive(false);
    }
}

bool ParticleSystem::IsPlaying() const {
    return _time.has_value();
}

void ParticleSystem::SetSprite(Sprite sprite) {
    *_sprites = {std::move(sprite)};
}

void ParticleSystem::Update() {
    if (!_time) {
        return;
    }
    const float elapsed = Frame::DeltaTime() * _simulationSpeed;
    // The cap keeps a long frame from owing more than one lifetime's worth: at rate 10 and
    // lifetime 2, a 30 second frame adds 20 and not 300.
    _owed += _emitting ? *_rate * std::min(elapsed, *_lifetime) : 0;
    const int due = static_cast<int>(_owed);
    // The whole part is taken off even when the view check below skips Emit, so no backlog bursts
    // out when the emitter comes into view. The fraction carries over, so slow rates still emit.
    _owed -= static_cast<float>(due);

    // Nobody sees particles where the emitter is not drawn, as in an area that is out of view.
    if (IsDrawnInHierarchy(GetNode()) && Camera::Sees(GetNode(), Reach)) {
        Emit(due);
        for (auto& particle : _particles) {
            Move(particle, elapsed);
        }
    }

    *_time += elapsed;
    _emitting &= *_looping || *_time < *_duration;
    if (!_emitting && *_time >= Duration()) {
        Clear();
    }
}

void ParticleSystem::Emit(int count) {
    const Vector2 area = GetNode().Size();
    for (; count > 0 && !_sprites->empty(); --count) {
        // The angle is in degrees, anticlockwise from the right, and the sine is negated because y
        // points down. Direction 90 with spread 60 gives 60 to 120, around straight up.
        const float angle = (*_direction + Between(-0.5f, 0.5f) * *_spread) * std::numbers::pi_v<float> / 180;
        Particle& particle = FreeParticle();
        particle = {
            .Look = particle.Look,
            .Position = {Between(0, area.X), Between(0, area.Y)},
            .Velocity = Vector2{std::cos(angle), -std::sin(angle)} * (*_speed * Between(0.5f, 1)),
            .Spin = Between(-1, 1) * *_spin,
            .Flying = true,
        };
        particle.Look.SetSprite(OneOf(*_sprites));
        if (!_colors->empty()) {
            particle.Look.SetColor(OneOf(*_colors));
        }
        particle.Look.SetActive(true);
    }
}

ParticleSystem::Particle& ParticleSystem::FreeParticle() {
    // Adding to the list may move its elements, so the returned reference holds only until the
    // next call.
    const auto free = std::ranges::find(_particles, false, &Particle::Flying);
    return free != _particles.end() ? *free : _particles.emplace_back(Particle{Instantiate<Image>(*_look, GetNode())});
}

void ParticleSystem::Move(Particle& particle, float elapsed) const {
    if (!particle.Flying) {
        return;
    }
    particle.Age += elapsed;
    const float progress = particle.Age / *_lifetime;
    if (progress >= 1) {
        particle.Flying = false;
        particle.Look.SetActive(false);
        return;
    }
    particle.Velocity += *_gravity * elapsed;
    particle.Position += particle.Velocity * elapsed;
    particle.Look.SetOffset(particle.Position - particle.Look.Size() / 2);
    particle.Look.SetRotation(particle.Spin * particle.Age);
    particle.Look.SetScale(Math::Lerp(*_startScale, *_endScale, progress));
    // Opacity is 0.5 at progress 0.05, full from 0.1 to 0.6 and 0.5 again at 0.8.
    particle.Look.SetOpacity(std::min({1.f, progress / FadeInShare, (1 - progress) / FadeOutShare}));
}

} // namespace Trelk
