/*
 * Ties an ad reward to the focused land plot and shows that plot's booster as a progress bar with
 * the time left. A change of focus goes through FollowLandPlot to FollowBooster, which listens to
 * the plot's model; a page change touches only the visibility. After an ad the server is asked
 * before the client runs the booster. Update reads the booster that ShowBooster left behind and
 * notices its end.
 */
#include "world/views/map/LandPlotBoosterButtonView.h"

#include "app/utils/Loader.h"
#include "app/utils/Localization.h"
#include "backend/models/TimeProvider.h"
#include "services/views/RewardedAdButtonView.h"
#include "state/models/BoosterModel.h"
#include "state/models/LandPlotModel.h"
#include "ui/factories/CommonModals.h"
#include "ui/models/PageModel.h"
#include "ui/views/progress/ProgressBar.h"
#include "world/controllers/LandPlotController.h"
#include "world/views/map/LandPlotWorldView.h"
#include "world/views/map/LandPlotsUIView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(LandPlotBoosterButtonView);

void LandPlotBoosterButtonView::Start() {
    _landPlotBoosterAdButton->OnAdRewarded.Subscribe(
        Life(), [this](const std::optional<std::string>& landPlotId) { VerifyLandplotBooster(landPlotId.value()); });
    // Visibility depends on the offer in the ads configuration, so no plot is followed until that
    // is initialized.
    WhenInitialized(*_adsConfiguration).First().Subscribe(Life(), [this] {
        _landPlotBoosterAdButton->Initialize("landPlotBooster_halvora");
        _landPlotsUI->FocusedLandPlot.Subscribe(
            Life(), [this](const Ref<LandPlotWorldView>& view) { FollowLandPlot(view ? view->LandPlot() : nullptr); });
    });
    _pageModel->CurrentPage.Subscribe(Life(), [this] { UpdateVisibility(); });
}

// The Reset comes first, so that handlers for the previous plot's lock or booster cannot act on
// the new one. Null, for no focused view, only hides the button.
void LandPlotBoosterButtonView::FollowLandPlot(std::shared_ptr<LandPlotModel> landPlot) {
    _landPlotBoosterSubscription.Reset();
    _focusedLandPlot = std::move(landPlot);
    if (!_focusedLandPlot) {
        _canvas.SetActive(false);
        return;
    }
    if (_focusedLandPlot->IsLocked.Value()) {
        // A locked plot cannot be boosted: the button waits for its unlock.
        _canvas.SetActive(false);
        // First ends the wait after one unlock. The shared lifetime ends it sooner if the focus
        // moves on, so FollowBooster does not run for a plot that has lost it.
        _focusedLandPlot->IsLocked.Observe()
            .Where([](bool isLocked) { return !isLocked; })
            .First()
            .Subscribe(_landPlotBoosterSubscription, [this] { FollowBooster(); });
        return;
    }
    FollowBooster();
}

void LandPlotBoosterButtonView::FollowBooster() {
    _landPlotBoosterAdButton->SetCustomData(_focusedLandPlot->Id());
    _focusedLandPlot->Booster.Subscribe(_landPlotBoosterSubscription, [this](const auto& booster) {
        Log::Info("[ADS] Booster added to land plot");
        if (UpdateVisibility()) {
            ShowBooster(booster);
        }
    });
}

bool LandPlotBoosterButtonView::UpdateVisibility() const {
    const bool isHalvoraPage = _pageModel->CurrentPage.Value() == Page::HALVORA;
    const auto& offer =
        _adsConfiguration->GetAdConfiguration<LandPlotBoosterDefinitionModel>(_landPlotBoosterAdButton->AdType());
    // A boost value of 0 turns the feature off. The next line tests the plot for null before it
    // reads the lock, so that order must stay.
    const bool featureIsActive = offer.BoostValue > 0;
    const bool isShown = isHalvoraPage && featureIsActive && _focusedLandPlot && !_focusedLandPlot->IsLocked.Value();
    _canvas.SetActive(isShown);
    Log::Info("[ADS] Update visibility: _canvas.enabled={0}, IsHalvoraPage={1}, featureIsActive={2}", isShown,
              isHalvoraPage, featureIsActive);
    return isShown;
}

void LandPlotBoosterButtonView::ShowBooster(const std::shared_ptr<BoosterModel>& booster) {
    const DateTime now = _timeProvider->Now();
    const bool isRunning = booster && booster->IsRunning(now);
    Log::Info("[ADS] UpdateState: booster={0}, isRunning={1}", booster != nullptr, isRunning);
    if (booster && !isRunning) {
        Log::Info("Setting unboosted state start Time is {} and end time is {} and now is {}", booster->StartTime,
                  booster->EndTime, now);
    }
    // No booster and one that has run out end alike: nothing is counted down, and the button can
    // be tapped.
    _currentBooster = isRunning ? booster : nullptr;
    _landPlotBoosterAdButton->SetInteractable(!isRunning);
    _boostedState.SetActive(isRunning);
}

void LandPlotBoosterButtonView::Update() {
    if (!_currentBooster || !_canvas.IsActive()) {
        return;
    }
    const DateTime now = _timeProvider->Now();
    // The end is found by the clock, not by a change of the model. ShowBooster(nullptr) clears
    // _currentBooster, so the following frames return at the top.
    if (!_currentBooster->IsRunning(now)) {
        Log::Info("Unboosted state set in update method");
        ShowBooster(nullptr);
        return;
    }
    const TimeSpan remaining = _currentBooster->EndTime - now;
    // The bar fills as time passes: with 15 of 60 minutes left it stands at 1 - 900/3600 = 0.75.
    const double elapsedShare = 1 - remaining.TotalSeconds() / _currentBooster->Duration().TotalSeconds();
    _boosterProgress->SetProgressWithoutAnimation(static_cast<float>(elapsedShare));
    _boosterProgress->SetProgressText(FormatTimeLeft(remaining));
}

std::string LandPlotBoosterButtonView::FormatTimeLeft(TimeSpan timeLeft) {
    if (timeLeft.TotalHours() >= 1) {
        // Total hours keep whole days in the count: 26 hours and 5 minutes give "26h 5m".
        return fmt::format("{0}h {1}m", static_cast<int>(timeLeft.TotalHours()), timeLeft.Minutes());
    }
    if (timeLeft.TotalMinutes() >= 1) {
        return fmt::format("{0}m {1}s", timeLeft.Minutes(), timeLeft.Seconds());
    }
    return fmt::format("{0}s", timeLeft.Seconds());
}

// The id is taken by value, because the coroutine goes on after the ad's callback has returned. A
// refusal is told to the player first and then thrown, so the task itself fails.
Task<> LandPlotBoosterButtonView::VerifyLandplotBooster(std::string landPlotId) {
    if (co_await WithLoadingStatus(_landPlotController->CheckIfServerReady(landPlotId))) {
        co_await WithLoadingStatus(_landPlotController->RunBoosterOnClient(landPlotId));
        co_return;
    }
    co_await CreateNotification(*_modalFactory, Localization::GetLocalizedString("land_plot.booster_error"),
                                Localization::GetLocalizedString("land_plot.booster_try_later"));
    throw std::runtime_error("Server did not approve the booster for land plot " + landPlotId);
}

} // namespace Trelk::Core::inline Views
