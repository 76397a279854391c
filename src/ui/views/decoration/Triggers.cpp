/*
 * Starts animations in three ways: on a button click together with a spawned effect, on request by
 * a configured name, and at random intervals. The random one keeps the time of its next clip and
 * draws a new one after each turn.
 */
#include "platform/engine/Component.h"
#include "platform/numerics/Random.h"
#include "ui/utils/UIExtensions.h"

namespace Trelk::Core::inline Views {

/// Plays the upgrade clip and an effect when its button is clicked.
class AnimationTrigger : public Component {
public:
    void TriggerAnimationAndInstantiatePrefab() const {
        _animator.Play("PlayUpgradeAnimation");
        // Each call spawns an effect of its own, so quick clicks can leave several running until
        // their delays are over.
        DestroyAfter(Instantiate(*_effect, _effectParent), Seconds(*_destroyDelay));
    }

private:
    void Start() override {
        _button.OnClick(Life(), [this] { TriggerAnimationAndInstantiatePrefab(); });
    }

    Child<Animator> _animator{this, "animator"};
    Child<Button> _button{this, "button"};
    Child<> _effectParent{this, "effectParent"};
    Setting<Template> _effect{this, "effect"};
    Setting<float> _destroyDelay{this, "destroyDelay", 5};
};

HALVORA_COMPONENT(AnimationTrigger, TriggerAnimationAndInstantiatePrefab);

/// Plays one clip when asked.
class ClickTrigger : public Component {
public:
    void TriggerAnimation() const { _animator.Play(*_triggerName); }

private:
    Child<Animator> _animator{this, "animator"};
    Setting<std::string> _triggerName{this, "triggerName", "TriggerName"};
};

HALVORA_COMPONENT(ClickTrigger, TriggerAnimation);

/// Plays one of some clips every few seconds.
class RandomAnimationTrigger : public Component {
public:
    void TriggerRandomAnimation() const {
        // An empty list plays nothing. Otherwise the upper bound is excluded, so three names give
        // an index from 0 to 2.
        if (const int count = static_cast<int>(_animationTriggers->size()); count > 0) {
            _animator.Play(_animationTriggers->at(Random::Shared().Range(0, count)));
        }
    }

    // At time 10 the default delays put the next clip between 12 and 15. A call from outside
    // replaces the time already set.
    void SetNextTriggerTime() { _nextTriggerTime = Frame::Time() + Random::Shared().Range(*_minDelay, *_maxDelay); }

private:
    // Without this the time would still be 0, and the first clip would play in the first update.
    void Start() override { SetNextTriggerTime(); }

    void Update() override {
        if (Frame::Time() >= _nextTriggerTime) {
            TriggerRandomAnimation();
            SetNextTriggerTime();
        }
    }

    Child<Animator> _animator{this, "animator"};
    Setting<std::vector<std::string>> _animationTriggers{this, "animationTriggers"};
    Setting<float> _minDelay{this, "minDelay", 2};
    Setting<float> _maxDelay{this, "maxDelay", 5};
    double _nextTriggerTime = 0;
};

HALVORA_COMPONENT(RandomAnimationTrigger, TriggerRandomAnimation, SetNextTriggerTime);

} // namespace Trelk::Core::inline Views
