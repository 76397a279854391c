/*
 * Shows a fraction and a text on one node. SetProgress stores a clamped target and leaves a rise
 * to Update, while a lower or equal value goes straight to Show. Show changes the stored value and
 * the bar together.
 */
#include "ui/views/progress/ProgressWithLabelView.h"

#include "platform/text/Format.h"
#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProgressWithLabelView);

void ProgressWithLabelView::SetProgress(float progress) {
    _targetProgress = std::isnan(progress) ? 0 : Math::Clamp01(progress);
    if (_currentProgress >= _targetProgress) {
        Show(_targetProgress);
    }
}

void ProgressWithLabelView::SetLabel(std::string_view label) const {
    _durationText.SetText(label);
}

void ProgressWithLabelView::SetProgressAndLabel(int progress, int max, std::string_view format) {
    // A maximum of 0 counts as no progress, which avoids dividing by zero; 3 of 4 gives 0.75.
    SetProgress(max == 0 ? 0 : static_cast<float>(progress) / static_cast<float>(max));
    SetLabel(Format(format, ToGameString(progress), ToGameString(max)));
}

void ProgressWithLabelView::SetProgressbarColor(Color color) const {
    _bar.Set("tone", color);
}

void ProgressWithLabelView::Update() {
    if (Math::Approximately(_currentProgress, _targetProgress)) {
        return;
    }
    // Ends the run on the exact target, and catches a duration of 0 before the division below.
    if (_elapsedTime >= *_animationDuration) {
        Show(_targetProgress);
        return;
    }
    _elapsedTime += Frame::DeltaTime();
    Show(Math::Lerp(_currentProgress, _targetProgress, Evaluate(*_animationCurve, _elapsedTime / *_animationDuration)));
}

void ProgressWithLabelView::Show(float progress) {
    // Arriving resets the clock, so the next rise starts from 0.
    if (Math::Approximately(progress, _targetProgress)) {
        _elapsedTime = 0;
    }
    _currentProgress = progress;
    _bar.SetValue(progress);
}

} // namespace Trelk::Core::inline Views
