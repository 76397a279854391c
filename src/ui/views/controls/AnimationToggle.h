#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A toggle that plays a clip when it is switched on.
class AnimationToggle : public Component {
public:
    Toggle Control() const { return GetNode().Require<Toggle>(); }
    void SetStateWithoutNotify(bool on) const;

private:
    void Awake() override;
    void Animate(bool on) const;

    OptionalChild<Animator> _animator{this, "animator"};
    Setting<std::string> _isOnAnimationParameter{this, "isOnAnimationParameter", "On"};
};

} // namespace Trelk::Core::inline Views
