/*
 * Decides which face of a research is visible: active, locked or ready to start. Models arrive
 * through separate Initialize overloads, each of which subscribes its own redraw, so a redraw can
 * come before all models are there. While the state is LOCKED, the building's level chooses
 * between the locked face and the ready one.
 */
#include "progression/views/research/ResearchFaces.h"

#include "app/utils/Utils.h"
#include "progression/controllers/ResearchController.h"
#include "progression/models/ResearchModel.h"
#include "progression/models/RunningResearchModel.h"
#include "ui/views/NumberRenderers.h"
#include "world/models/BuildingModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResearchActiveStateView);
HALVORA_COMPONENT(ResearchLockedStateView);
HALVORA_COMPONENT(ResearchReadyStateView, StartResearch);

void ResearchActiveStateView::Initialize(const std::shared_ptr<ResearchModel>& research) {
    AssertNotInitialized(this);
    _research = research;
    research->State.Subscribe(Life(), [this] { SetActive(_research->IsActive()); });
}

void ResearchLockedStateView::Initialize(const std::shared_ptr<ResearchModel>& research) {
    // Checked before the field is set, as the assignment may be what makes the view count as
    // initialized.
    AssertNotInitialized(this);
    _research = research;
    _levelRenderer->Render(research->ResearchLevel);
    research->State.Subscribe(Life(), [this] { Refresh(); });
}

void ResearchLockedStateView::Initialize(const std::shared_ptr<BuildingModel>& centre) {
    AssertNotInitialized(this);
    _centre = centre;
    centre->Definition.Subscribe(Life(), [this] { Refresh(); });
}

void ResearchLockedStateView::Refresh() const {
    // The centre may be given first, and its subscription then leads here with no research to
    // show.
    if (!_research) {
        return;
    }
    // Nothing has tested _centre at this point, hence GetLevelSafe instead of the direct Level()
    // call in ShouldShow.
    const int level = GetLevelSafe(_centre);
    _symbolText.SetText(_research->IsSymbolRevealed(level) ? _research->Symbol : *_hiddenText);
    // With a required level of 5 this face shows at level 4 and hides at 5, where the test in
    // ShouldShow starts to pass.
    SetActive(_research->State.Value() == ResearchState::LOCKED && level < _research->ResearchLevel);
}

void ResearchReadyStateView::Initialize(const std::shared_ptr<ResearchModel>& research) {
    AssertNotInitialized(this);
    _research = research;
    _durationText.SetText(ToHumanReadableTime(research->Duration));
    Watch(Life(), [this] { Refresh(); }, research->State, research->RequiredResearchDone);
}

void ResearchReadyStateView::Initialize(const std::shared_ptr<BuildingModel>& centre) {
    AssertNotInitialized(this);
    _centre = centre;
    centre->Definition.Subscribe(Life(), [this] { Refresh(); });
}

void ResearchReadyStateView::Initialize(const std::shared_ptr<RunningResearchModel>& running) {
    AssertNotInitialized(this);
    _running = running;
    running->Countdown.Subscribe(Life(), [this] { Refresh(); });
}

void ResearchReadyStateView::StartResearch() {
    // The controller has shown and logged a failure by the time the task ends.
    const Task<> start = _controller.StartResearch(_research);
    // The handler holds its own copy of the task, since the local one ends with this method.
    start.OnCompleted(Life(), [start] { std::ignore = start.Failures(); });
}

bool ResearchReadyStateView::ShouldShow() const {
    // IsInitialized must stay first: the short circuit keeps the pointers after it from being used
    // before they are set.
    if (!IsInitialized() || _research->State.Value() != ResearchState::LOCKED ||
        _centre->Level() < _research->ResearchLevel) {
        return false;
    }
    const bool blocked = _running->IsRunning() || !_research->RequiredResearchDone.Value();
    // With the setting true the view shows only when the start is blocked, with false only when it
    // is possible, so one class serves for both faces.
    return blocked == *_representsBlockedState;
}

} // namespace Trelk::Core::inline Views
