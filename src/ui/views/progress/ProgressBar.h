#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Eases the bar on its node to a value, if asked by way of full and empty.
class ProgressBar : public Component {
public:
    static constexpr float MAX_PROGRESS = 1;

    void SetProgress(float value, bool forceReachFull = false);
    void SetProgressWithoutAnimation(float value);
    void SetForegroundColor(Color color) const;
    void SetProgressText(std::string_view text) const;

    /// Raised with each target when its move ends, or is given up.
    Event<float> OnAnimationReachedNextTarget;

private:
    Routine Animate(float value, bool forceReachFull);
    Routine MoveTo(float value);
    /// Whether there was a change to stop; one that hiding cut short counts.
    bool Stop();
    float Clamped(float value) const;
    Slider Bar() const { return Slider(GetNode()); }

    /// Anything with a `color`.
    OptionalChild<> _fillForeground{this, "fillForeground"};
    OptionalChild<Text> _progressText{this, "progressText"};
    Setting<float> _animationDuration{this, "animationDuration", 1};
    Setting<Ease> _progressCurve{this, "progressCurve", Ease::OutCubic};
    Setting<bool> _waitOnFull{this, "waitOnFull", true};
    Setting<float> _timeToWaitOnProgressChanged{this, "timeToWaitOnProgressChanged", 0};
    Setting<float> _timeToWaitOnFull{this, "timeToWaitOnFull", 0.5f};
    float _targetValue = 0;
    bool _changing = false;
};

} // namespace Trelk::Core::inline Views
