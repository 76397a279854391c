/*
 * Shows the running research as a progress bar, and as a resource icon once its time is up. Both
 * views read the same running research model and change nothing in it; a tap on the icon only
 * switches the page.
 */
#include "app/utils/Utils.h"
#include "progression/models/RunningResearchModel.h"
#include "ui/models/PageModel.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

/// The bar of the town's running research. It moves every frame; its label follows the countdown's ticks.
class ResearchProgressView : public Component {
public:
    explicit ResearchProgressView(const RunningResearchModel& running) : _running(running) {}

private:
    void Awake() override {
        _running.Countdown.Subscribe(Life(), [this](float left) {
            // Each tick overwrites the local copy, so whatever error the frame-by-frame count has
            // gathered is gone at the next tick.
            _millisecondsRemaining = left;
            _progressWithDuration->SetActive(left > 0);
            if (left > 0) {
                _progressWithDuration->SetLabel(ToHumanReadableTime(left));
            }
        });
    }

    void Update() override {
        if (_millisecondsRemaining > 0) {
            // The frame time is in seconds and the count in milliseconds. With a duration of 60000
            // and 15000 left, the progress is 1 - 0.25 = 0.75. Once the count is used up, the bar
            // stands still until a tick hides it.
            _millisecondsRemaining -= Frame::DeltaTime() * 1000;
            _progressWithDuration->SetProgress(1 -
                                               _millisecondsRemaining / static_cast<float>(_running.Duration.Value()));
        }
    }

    const RunningResearchModel& _running;
    Child<ProgressWithLabelView> _progressWithDuration{this, "progressWithDuration"};
    float _millisecondsRemaining = 0;
};

/// Shows the resource whose research has run its time; a tap opens the research page.
class ResearchResourceView : public Component {
public:
    ResearchResourceView(const RunningResearchModel& running, PageModel& pages) : _running(running), _pages(pages) {}

    void OnResourceClicked() { _pages.CurrentPage.Set(Page::RESEARCH); }

private:
    void Awake() override {
        // The countdown is watched as well, because the research can end while its symbol stays
        // the same.
        Watch(Life(), [this] { Refresh(); }, _running.Symbol, _running.Countdown);
    }

    void Refresh() const {
        // A symbol without a running countdown means finished but not yet claimed; no symbol means
        // that there is nothing to show.
        const bool waitsForClaim = !_running.IsRunning() && !_running.Symbol.Value().empty();
        _resourceRenderer->SetActive(waitsForClaim);
        if (waitsForClaim) {
            _resourceRenderer->RenderSymbol(_running.Symbol.Value());
        }
    }

    const RunningResearchModel& _running;
    PageModel& _pages;
    Child<ResourceRenderer> _resourceRenderer{this, "resourceRenderer"};
};

HALVORA_COMPONENT(ResearchProgressView);
HALVORA_COMPONENT(ResearchResourceView, OnResourceClicked);

} // namespace Trelk::Core::inline Views
