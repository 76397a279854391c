/*
 * Runs a repair as one linear tween, whose progress sets both scales and decides when the two
 * stored actions fire. Leaving the game page, closing the game or starting another repair jumps to
 * the end through the same Step, so pending actions still run, and in the same order.
 */
#include "town/views/plots/RuinRepairAnimationView.h"

#include "app/signals/Signals.h"
#include "platform/engine/Tween.h"
#include "platform/world/ParticleSystem.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Views {
namespace {

// Empties the variable before the call, so the action runs once although Step asks for it at each
// tick past halfway. An empty action is skipped.
void RunOnce(std::function<void()>& action) {
    if (const auto pending = std::exchange(action, nullptr)) {
        Guarded(pending);
    }
}

} // namespace

HALVORA_COMPONENT(RuinRepairAnimationView);

RuinRepairAnimationView::RuinRepairAnimationView(PageModel& pageModel, SignalBus& signalBus)
    : _pageModel(pageModel), _signalBus(signalBus) {}

void RuinRepairAnimationView::Awake() {
    // Taken before a repair scales the visual; later scales are multiples of it, so repeated
    // repairs do not add up.
    _baseScale = _plotVisual.Scale();
    _pageModel.CurrentPage.Changed().Subscribe(Life(), [this](Page page) {
        if (page != Page::HALVORA) {
            FinishRepairInstantly();
        }
    });
    // Or the rebuild, which the server learns of halfway, would be lost with the window.
    _signalBus.Subscribe<GameClosingSignal>(Life(), [this] { FinishRepairInstantly(); });
}

void RuinRepairAnimationView::StartRepairAnimation(std::function<void()> repairLogic, std::function<void()> callBack) {
    // Runs what an earlier repair still owes before the next two lines overwrite its actions.
    FinishRepairInstantly();
    _repairLogic = std::move(repairLogic);
    _callBack = std::move(callBack);

    _hammerVisual.SetScale(_hammerCurve->Evaluate(0));
    _hammerVisual.SetActive(true);
    _repairAnimation.Play("Repair");
    _repairFX->Play();
    _animation = Tween(Life(), Seconds(*_duration), Ease::Linear, [this](float progress) { Step(progress); });
}

void RuinRepairAnimationView::Step(float progress) {
    _plotVisual.SetScale(_baseScale * _scaleCurve->Evaluate(progress));
    _hammerVisual.SetScale(_hammerCurve->Evaluate(progress));
    // A jump from 0.3 straight to 1 passes both tests in one call, so repairLogic still comes
    // before callBack.
    if (progress > 0.5f) {
        RunOnce(_repairLogic);
    }
    if (progress >= 1) {
        _hammerVisual.SetActive(false);
        RunOnce(_callBack);
    }
}

void RuinRepairAnimationView::FinishRepairInstantly() {
    if (!_animation.IsCompleted()) {
        _animation.Cancel();
        Step(1);
        // Whatever the curve yields at 1, an interrupted repair leaves the plot at its resting
        // size.
        _plotVisual.SetScale(_baseScale);
    }
}

} // namespace Trelk::Core::inline Views
