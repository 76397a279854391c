#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A bar with a label. It eases upwards and jumps downwards.
class ProgressWithLabelView : public Component {
public:
    void SetProgress(float progress);
    void SetLabel(std::string_view label) const;
    /// The format receives the progress as {0} and the maximum as {1}.
    void SetProgressAndLabel(int progress, int max, std::string_view format);
    void SetProgressbarColor(Color color) const;

private:
    void Update() override;
    void OnDisable() override { Show(_targetProgress); }
    void Show(float progress);

    Child<Slider> _bar{this, "bar"};
    Child<Text> _durationText{this, "durationText"};
    Setting<Ease> _animationCurve{this, "animationCurve", Ease::Linear};
    Setting<float> _animationDuration{this, "animationDuration", 1};
    float _currentProgress = 0;
    float _targetProgress = 0;
    float _elapsedTime = 0;
};

} // namespace Trelk::Core::inline Views
