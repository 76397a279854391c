/*
 * Runs each icon of a burst as its own routine: a random wait, a move to a random point above the
 * start, then a flight to the target. The icons of one burst share a single config, through which
 * the first to arrive takes the completion callback. The spawner keeps the nodes it made so that
 * RemoveSpawnedElements can clear them in mid-flight.
 */
#include "ui/views/effects/UIElementSpawner.h"

#include "app/controllers/SoundManager.h"
#include "platform/engine/Tween.h"
#include "platform/numerics/Random.h"

namespace Trelk::Core::inline Views {

namespace {

constexpr float SpreadAngle = 45;

Vector2 RandomlyUpwards() {
    const float angle = Random::Shared().Range(-SpreadAngle, SpreadAngle) * Math::Deg2Rad;
    // Sine comes first because the angle is measured from straight up: 0 gives (0, 1).
    return {std::sin(angle), std::cos(angle)};
}

} // namespace

HALVORA_COMPONENT(UIElementSpawner);

UIElementSpawner::UIElementSpawner(IfBound<SoundManager> soundManager, Named<Node, "modalCanvas"> modalCanvas)
    : _soundManager(soundManager), _modalCanvas(*modalCanvas) {}

void UIElementSpawner::StartSpawn(int amount, UIElementSpawnerConfig config) {
    // Icons that have landed leave dead handles behind, which are dropped here.
    std::erase_if(_spawnedElements, std::logical_not());
    const SpawnerSettings settings = config.Settings.value_or(*_defaultSettings);
    // Fly dereferences Settings, so the config must hold a value from here on.
    config.Settings = settings;
    const auto burst = std::make_shared<UIElementSpawnerConfig>(std::move(config));
    // By default an amount of 80 makes 50 icons, of which the first 20 may sound. An amount of 0
    // makes none, so OnComplete does not run.
    for (int index = 0; index < std::min(amount, settings.MaxNumberOfElements); ++index) {
        const float delay = Random::Shared().Range(settings.MinSpawnDelay, settings.MaxSpawnDelay);
        Fly(burst, Seconds(delay), index < settings.MaxNumberWithSound);
    }
}

void UIElementSpawner::RemoveSpawnedElements() {
    // The routines stop first, so none goes on to move a destroyed node.
    StopRoutines();
    std::ranges::for_each(std::exchange(_spawnedElements, {}), &Node::Destroy);
}

Routine UIElementSpawner::Fly(std::shared_ptr<UIElementSpawnerConfig> config, Seconds delay, bool withSound) {
    co_await Delay(delay);
    const SpawnerSettings& settings = *config->Settings;
    const Node element = Instantiate(settings.UIElementPrefab, _parentObject ? Node(_parentObject) : _modalCanvas);
    element.GetComponentInChildren<Image>().SetSprite(config->Sprite);
    element.SetScreenPosition(config->StartPosition);
    _spawnedElements.push_back(element);

    const Vector2 spread = config->StartPosition + RandomlyUpwards() * settings.SpreadRadius;
    co_await Move(element, spread, settings.SpreadTime, settings.SpreadCurve);
    const Node target = config->Target;
    // Without a target the icon waits at its spread point for FlyTime, then ends as usual.
    co_await Move(element, target ? target.ScreenPosition() : spread, settings.FlyTime, settings.FlyCurve);

    element.Destroy();
    if (withSound && _soundManager && !settings.DestroySound.empty()) {
        _soundManager->PlaySound(settings.DestroySound);
    }
    if (const auto listener = target ? target.GetComponent<IUIElementSpawnerTarget>() : nullptr) {
        listener->OnSpawnerReachedTarget();
    }
    if (const auto onComplete = std::exchange(config->OnComplete, nullptr)) {
        onComplete();
    }
}

Task<> UIElementSpawner::Move(const Node& element, Vector2 goal, float seconds, Ease ease) const {
    return Tween(RoutineLife(), Seconds(seconds), ease,
                 [element, goal, start = element.ScreenPosition()](float progress) {
                     element.SetScreenPosition(Vector2::Lerp(start, goal, progress));
                 });
}

/// Flashes when an icon lands on its node.
class ResourceSpawnerTarget : public Component, public IUIElementSpawnerTarget {
public:
    void OnSpawnerReachedTarget() override { Animator(GetNode()).Play("Flash"); }
};

HALVORA_COMPONENT(ResourceSpawnerTarget);

} // namespace Trelk::Core::inline Views
