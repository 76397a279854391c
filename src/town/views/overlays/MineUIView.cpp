/*
 * Starts a mine, plainly or with an ad's boost, and shows its run. Initialize sets up what each
 * mine displays and adds, for the player's own, the upgrade cost, the ad button and the end of a
 * cycle. Update copies the model's running state into IsInProgress, whose subscribers switch the
 * buttons and the progress bar, and counts down to the next icon on the belt. A boosted start
 * first polls the server and then goes through the same StartMine as a plain one.
 */
#include "town/views/overlays/MineUIView.h"

#include "backend/clients/INetworkMonitor.h"
#include "platform/reactive/ScopeExit.h"
#include "services/views/RewardedAdButtonView.h"
#include "state/clients/AccountClient.h"
#include "state/controllers/MineController.h"
#include "state/models/AreaModel.h"
#include "state/models/MineModel.h"
#include "town/factories/TownModals.h"
#include "town/views/belts/ProduceBuildingView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(MineUIView, StartMine, StartMineByBoost);

MineUIView::MineUIView(ModalFactory& modalFactory, MineController& mineController, AccountClient& accountClient,
                       INetworkMonitor& networkMonitor)
    : _modalFactory(modalFactory),
      _mineController(mineController),
      _accountClient(accountClient),
      _networkMonitor(networkMonitor) {}

void MineUIView::Initialize(const AreaModel& areaModel, std::shared_ptr<MineModel> mineModel,
                            ProduceBuildingView& worldView) {
    _mineModel = std::move(mineModel);
    ProducerUIView::Initialize("MineUIView", _mineModel->Symbol(), worldView, std::nullopt);

    // Set before the subscriptions below, so that the building and the buttons start from the
    // mine's real state.
    IsInProgress.Set(_mineModel->IsInProgress());
    IsInProgress.Subscribe(Life(), [this](bool isRunning) { _produceBuildingView->SetRunning(isRunning); });
    _mineModel->ClaimedAt.Subscribe(Life(), [this] { HandleStateChanged(); });
    _mineModel->Level.Subscribe(Life(), [this](int level) { ShowLevel(level); });
    _mineModel->IsCurrentlyBoostedByAd.Subscribe(Life(), [this](bool isBoosted) {
        // The level shown for a boost is a setting, 4 by default; without a boost it is 0.
        _produceBuildingView->SetAreaBoosterLevel(isBoosted ? *_boosterAnimationLevel : 0);
        ShowBoosted(isBoosted);
    });

    if (areaModel.IsInMyWorld) {
        FollowOwnMine();
    } else {
        DisableInteractions();
    }
}

void MineUIView::FollowOwnMine() {
    // Must come before InitializeOutputBelt, which subtracts this duration from the first
    // countdown.
    _resourceOutTravelDurationSeconds = _produceBuildingView->CalculateTravelDuration(true);
    InitializeOutputBelt();

    _mineModel->Level.Subscribe(Life(), [this] {
        FollowUpgradeCost(_mineModel->MaxLevelReached() ? nullptr : _mineModel->CurrentUpgradeCost());
        const bool isAdAvailable = _mineModel->CurrentLevelDefinition().IsAdAvailable;
        if (isAdAvailable) {
            // Level and ad availability change together, so the button is set up again at each
            // level that offers an ad and made inert at the others.
            _rewardedAdButtonView->Initialize(_mineModel->Symbol(), _mineModel->Id());
        }
        _rewardedAdButtonView->SetInteractable(isAdAvailable);
    });
    IsInProgress.Subscribe(Life(), [this](bool isRunning) {
        HandleStateChanged();
        if (!isRunning) {
            // Tells the controller that the cycle is over, after the buttons and the progress bar
            // have been switched.
            _mineController.OnMineCycleEnds(*_mineModel);
        }
    });
}

void MineUIView::HandleStateChanged() const {
    _startMineButtonsParent.SetActive(!IsInProgress.Value());
    ShowProgressBar(IsInProgress.Value());
}

void MineUIView::InitializeOutputBelt() {
    // The model counts in milliseconds, the belt in seconds. With 6000 ms per unit, 4000 ms to the
    // next batch and 1.5 s of travel, the first icon leaves after 4 - 1.5 = 2.5 s and later ones
    // every 6 s. If the travel takes longer than the wait, the countdown starts below zero and an
    // icon leaves in the next running frame.
    _currentResourceOutTimeoutSeconds = _mineModel->CalculateUnitDuration() / 1000;
    // An icon leaves early, so that it reaches the storage as its unit is done.
    _resourceOutTimeCountDownSeconds = _mineModel->NextBatchInMilliseconds() / 1000 - _resourceOutTravelDurationSeconds;
}

void MineUIView::DisableInteractions() {
    ProducerUIView::DisableInteractions();
    _startMineButtonsParent.SetActive(false);
}

void MineUIView::HandleBuildingClick() {
    if (IsInteractable) {
        CreateUpgradeMineModal(_modalFactory, _mineModel, _mineController);
    }
}

void MineUIView::StartMine() {
    // Asks the model rather than IsInProgress, which is refreshed once a frame and may lag behind
    // a start made since.
    if (_networkMonitor.IsNetworkConnected() && !_mineModel->IsInProgress()) {
        _mineController.StartMine(*_mineModel);
        // The countdown left from the previous run does not fit the new one, so it is computed
        // again once the mine has started.
        InitializeOutputBelt();
    }
}

Task<> MineUIView::StartMineByBoost() {
    if (co_await WaitForBoostConfirmation(Life())) {
        // The flag is set first, so that it is in place when StartMine hands the mine to the
        // controller. StartMine still applies its own checks for the network and a running mine.
        _mineModel->BoostedNextRun.Set(true);
        StartMine();
    } else {
        Log::Warning("[ADS] The server did not confirm the boost of mine {}", _mineModel->Id());
    }
}

Task<bool> MineUIView::WaitForBoostConfirmation([[maybe_unused]] LifetimeToken overlay) {
    // Restores the idle look on every way out: confirmation, the last failed attempt, or an
    // exception from an awaited call.
    const ScopeExit idleLook([this] { ShowWaiting(false); });
    for (int attempt = 0; attempt < MaxBoostConfirmationAttempts; ++attempt) {
        if (co_await _accountClient.FetchMineIsBoosted(_mineModel->Id())) {
            co_return true;
        }
        // The waiting look comes after the first refusal, so a boost confirmed at once shows no
        // loading animation. With 15 attempts and a second's pause after each refusal, the wait is
        // about 15 seconds plus the time of the requests.
        ShowWaiting(true);
        co_await Delay(RetryIntervalSeconds);
    }
    co_return false;
}

void MineUIView::ShowWaiting(bool isWaiting) const {
    _loadingAnimationObject.SetActive(isWaiting);
    _playButton.SetActive(!isWaiting);
    // May run from the scope exit while the overlay is going away, hence the check before the ad
    // button is used. Coming back from waiting enables the button just where the level offers an
    // ad.
    if (_rewardedAdButtonView && !IsDestroyed()) {
        _rewardedAdButtonView->SetInteractable(!isWaiting && _mineModel->CurrentLevelDefinition().IsAdAvailable);
    }
}

void MineUIView::Update() {
    // Without interaction, as in another player's world, no progress is shown and no icons are
    // sent.
    if (!_mineModel || !IsInteractable) {
        return;
    }
    IsInProgress.Set(_mineModel->IsInProgress());
    if (!IsInProgress.Value()) {
        return;
    }
    _resourceOutTimeCountDownSeconds -= Frame::DeltaTime();
    if (_resourceOutTimeCountDownSeconds <= 0) {
        _produceBuildingView->SendResourcesWithDelay({_mineModel->Output.Value()->FromAmount(1)}, {}, true);
        // Starts a full interval again, so a long frame sends one icon rather than a burst. The
        // icon carries no callback, and its arrival leaves the model unchanged.
        _resourceOutTimeCountDownSeconds = _currentResourceOutTimeoutSeconds;
    }
    ShowProgress(_mineModel->CurrentProgress(), _mineModel->CurrentRemainingTimeInMilliseconds());
}

} // namespace Trelk::Core::inline Views
