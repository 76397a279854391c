#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Controllers {
class SoundManager;
}

namespace Trelk::Core::inline Views {

/// A component on the node that icons fly to.
class IUIElementSpawnerTarget {
public:
    virtual ~IUIElementSpawnerTarget() = default;
    virtual void OnSpawnerReachedTarget() = 0;
};

/// How a burst looks. Times are seconds.
struct SpawnerSettings {
    Template UIElementPrefab{"ui/FlyingIcon"};
    int MaxNumberOfElements = 50;
    int MaxNumberWithSound = 20;
    float SpreadRadius = 300;
    float SpreadTime = 2;
    float FlyTime = 2;
    Ease SpreadCurve = Ease::OutCubic;
    Ease FlyCurve = Ease::InCubic;
    float MinSpawnDelay = 0.1f;
    float MaxSpawnDelay = 0.5f;
    std::string DestroySound;
};
BOOST_DESCRIBE_STRUCT(SpawnerSettings, (),
                      (UIElementPrefab, MaxNumberOfElements, MaxNumberWithSound, SpreadRadius, SpreadTime, FlyTime,
                       SpreadCurve, FlyCurve, MinSpawnDelay, MaxSpawnDelay, DestroySound))

/// The request for one burst.
struct UIElementSpawnerConfig {
    Trelk::Sprite Sprite;
    /// In screen space.
    Vector2 StartPosition;
    Node Target;
    /// Runs once, when the first icon arrives.
    std::function<void()> OnComplete;
    /// None for the spawner's own.
    std::optional<SpawnerSettings> Settings;
};

/// Throws bursts of icons from a point of the screen to the HUD.
class UIElementSpawner : public Component {
public:
    UIElementSpawner(IfBound<SoundManager> soundManager, Named<Node, "modalCanvas"> modalCanvas);

    void StartSpawn(int amount, UIElementSpawnerConfig config);

    /// Cancels every burst; a completion that has not run yet never does.
    void RemoveSpawnedElements();

private:
    Routine Fly(std::shared_ptr<UIElementSpawnerConfig> config, Seconds delay, bool withSound);
    Task<> Move(const Node& element, Vector2 goal, float seconds, Ease ease) const;

    IfBound<SoundManager> _soundManager;
    Node _modalCanvas;
    /// By default the modal canvas, so that rewards claimed in a modal fly over it.
    OptionalChild<> _parentObject{this, "parentObject"};
    Setting<SpawnerSettings> _defaultSettings{this, "defaultSettings", {}};
    std::vector<Node> _spawnedElements;
};

} // namespace Trelk::Core::inline Views
