#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Views {

enum class StarState { Empty, Half, Full };

namespace StarUtils {

/// Each star stands for two levels.
StarState GetStarAtPosition(int level, int position);

} // namespace StarUtils

/// One star. After its first state it pops into each new one.
class StarStateRenderer : public Component, public IRenderer<StarState> {
public:
    void Render(const StarState& state) override;

private:
    void OnDisable() override { Finish(); }
    Routine Transition();
    void Finish();
    void Show(StarState state);

    Child<> _empty{this, "empty"};
    Child<> _half{this, "half"};
    Child<> _full{this, "full"};
    Setting<Curve> _sizeCurve{this, "sizeCurve"};
    Setting<float> _animationDuration{this, "animationDuration", 0.6f};
    /// The part of the animation after which the picture changes.
    Setting<float> _revealPoint{this, "revealPoint", 0.45f};
    std::optional<StarState> _state;
    /// Set while a transition runs.
    std::optional<StarState> _targetState;
};

/// A level as a row of full and half stars.
class StarsRenderer : public Component, public IRenderer<int> {
public:
    void Render(const int& level) override;
};

} // namespace Trelk::Core::inline Views
