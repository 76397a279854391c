/*
 * Fills the overlays with live data and answers taps on them. Each view receives its masterpiece
 * through Initialize or looks it up in the history, then follows the model through subscriptions
 * bound to its own lifetime. A contribution arrives as one MasterpieceSpendResourceSignal that two
 * views handle separately: the own base puts the resources on its belt, and the masterpiece
 * overlay plays the flight of points, ending at the chest overlay when there is one to reward. The
 * other bases pick their leaderboard entry by rank and pick again when the player's own rank
 * moves.
 */
#include "masterpieces/views/map/WorldMapUIViews.h"

#include "app/signals/Signals.h"
#include "auth/factories/AuthModals.h"
#include "auth/views/profile/ProfileRenderer.h"
#include "masterpieces/factories/MasterpieceModals.h"
#include "masterpieces/factories/WorldMapFactory.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "masterpieces/views/rewards/MasterpieceLeaderboardViews.h"
#include "masterpieces/views/rewards/MasterpieceRewardViews.h"
#include "platform/log/Log.h"
#include "state/models/AccountModel.h"
#include "ui/models/PageModel.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "ui/views/progress/ProgressWithLabelView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorldMapMasterpieceUIView, ContributeToMasterpiece);
HALVORA_COMPONENT(WorldMapMasterpieceRewardUIView);
HALVORA_COMPONENT(WorldMapBaseUIView, HandleBackButtonClick);
HALVORA_COMPONENT(WorldMapPreviousMasterpieceUIView);

namespace {

/// Points per pellet that flies to the chest.
constexpr float PointsPerPellet = 100;

} // namespace

WorldMapMasterpieceUIView::WorldMapMasterpieceUIView(WorldMapFactory& factory, ModalFactory& modals,
                                                     UIElementSpawner& spawner, SignalBus& signalBus)
    : _factory(factory), _modals(modals), _spawner(spawner), _signalBus(signalBus) {}

// Runs only once the factory has handed over the masterpiece.
void WorldMapMasterpieceUIView::Start() {
    _masterpieceModel->CollectedPoints.Subscribe(Life(), [this](float collected) {
        // With 250 of 1000 points the bar shows 0.25. At 1000 or more the completed state replaces
        // the bar, so the bar is never given a value of 1 or above.
        const float fraction = collected / _masterpieceModel->RequiredPoints.Value();
        _completedState.SetActive(fraction >= 1);
        _progressBar->SetActive(fraction < 1);
        if (fraction < 1) {
            _progressBar->SetProgress(fraction);
            _progressBar->SetLabel(ProgressLabel(fraction));
        }
    });
    _masterpieceModel->Name.Subscribe(Life(), [this](const std::string& name) { _masterpieceName.SetText(name); });
    _masterpieceModel->AddressableLabel.Subscribe(Life(), [this] {
        _factory.CreateMasterpieceVisual(_masterpieceModel, true, _worldMapBuilding->ActiveStateTransform());
    });
    _signalBus.Subscribe<MasterpieceSpendResourceSignal>(
        Life(), [this](const MasterpieceSpendResourceSignal& gift) { PlayContribution(gift.PointsEarned); });
}

void WorldMapMasterpieceUIView::HandleBuildingClick() {
    CreateMasterpieceLeaderboardModal(_modals, _masterpieceModel, true);
}

void WorldMapMasterpieceUIView::ContributeToMasterpiece() {
    CreateResourceSpendView(_modals, _masterpieceModel);
}

// With the default times, the sending flag goes up at 0.5 s, the pellets leave at 1.5 s and the
// flag drops at 2.5 s. PlaySending is not awaited, which is what lets the pellets leave while the
// building still animates.
Routine WorldMapMasterpieceUIView::PlayContribution(float points) {
    co_await Delay(Seconds(*_animationDelay));
    PlaySending();
    co_await Delay(Seconds(*_sendPointsDelay));
    // Decided after the delays, so reward stages that arrive in the meantime still count. Without
    // stages or a chest overlay the points fly to the progress bar.
    const bool toChest = !_masterpieceModel->RewardStages.IsEmpty() && _rewardUI;
    auto settings = *_spawnerSettings;
    // Rounded up so that a small gift still shows something: 250 points give 3 pellets and 1 point
    // gives 1.
    _spawner.StartSpawn(static_cast<int>(std::ceil(points / PointsPerPellet)),
                        {.Sprite = *_masterpiecePointsSprite,
                         .StartPosition = GetNode().ScreenPosition(),
                         .Target = toChest ? _rewardUI->PointsDestination() : _progressBar.GetNode(),
                         .Settings = settings});
    if (!toChest) {
        co_return;
    }
    // Waits for the spread and flight times of the same settings the pellets were spawned with, so
    // the chest reacts as they arrive; other settings here would put the two out of step.
    co_await Delay(Seconds(settings.SpreadTime + settings.FlyTime));
    _rewardUI->SetPlayingRewardAnimation(true);
    co_await Delay(Seconds(*_pointsAnimationDuration));
    _rewardUI->SetPlayingRewardAnimation(false);
}

Routine WorldMapMasterpieceUIView::PlaySending() {
    const Node animator = _worldMapBuilding->BuildingAnimator();
    animator.Set(SendingAnimatorParam, true);
    co_await Delay(Seconds(*_masterpieceAnimationDuration));
    animator.Set(SendingAnimatorParam, false);
}

void WorldMapMasterpieceRewardUIView::Initialize(std::shared_ptr<MasterpieceModel> masterpiece) {
    _masterpieceModel = std::move(masterpiece);
    const auto showWhenRewarding = [this] {
        // Without reward stages there is nothing to win, so the chest and its overlay disappear
        // together. The check runs at once and again whenever the number of stages changes, since
        // stages may arrive after this call.
        const bool rewarding = !_masterpieceModel->RewardStages.IsEmpty();
        _worldMapBuilding.GetNode().SetActive(rewarding);
        GetNode().SetActive(rewarding);
    };
    showWhenRewarding();
    _masterpieceModel->RewardStages.CountChanged.Subscribe(Life(), showWhenRewarding);
    if (_rewardProgress) {
        _rewardProgress->Initialize(_masterpieceModel);
    }
}

void WorldMapMasterpieceRewardUIView::HandleBuildingClick() {
    if (_masterpieceModel->RewardStages.IsEmpty()) {
        return;
    }
    // A claimed chest toggles its tooltip. Otherwise the chest of the current masterpiece opens
    // the modal even with nothing to collect yet, while the chest of an earlier one opens it only
    // if GetRewards returns something.
    if (_account.IsMasterpieceRewardClaimed(_masterpieceModel->MasterpieceId.Value())) {
        _tooltipElement->ToggleTooltip();
    } else if (!_worldMapBuilding->IsPreviousMasterpieceReward() || !_masterpieceModel->GetRewards().empty()) {
        CreateMasterpieceRewardModal(_modals, _masterpieceModel, _worldMapBuilding);
    }
}

void WorldMapBaseUIView::Initialize(std::shared_ptr<MasterpieceModel> masterpiece) {
    _masterpieceModel = std::move(masterpiece);
    // Position 0 is the player's own base, which stays visible and takes its data from the
    // contribution. Other positions take theirs from the leaderboard and start out hidden.
    _ownBase = _worldMapBuilding->Position() == 0;
    _ownBaseElement.SetActive(_ownBase);
    const auto& contribution = *_masterpieceModel->PlayerContribution;
    if (_ownBase) {
        _worldMapBuilding->SetActive(true);
        ShowProfile(contribution.Profile);
        _signalBus.Subscribe<MasterpieceSpendResourceSignal>(
            Life(), [this](const MasterpieceSpendResourceSignal& gift) {
                _worldMapBuilding->SendResourcesToConveyorBelt(gift.Resources);
            });
    } else {
        ShowEntry(nullptr);
        // These two handlers keep the slot right when the entry at its rank comes or goes while
        // the rank itself stays the same, a case that Update skips.
        _masterpieceModel->SoloLeaderboard.Added.Subscribe(Life(), [this](const auto& added) {
            if (added.Value->Position.Value() == _currentRankingPosition) {
                ShowEntry(added.Value);
            }
        });
        _masterpieceModel->SoloLeaderboard.Removed.Subscribe(Life(), [this](const auto& removed) {
            if (removed.Value->Position.Value() == _currentRankingPosition) {
                ShowEntry(nullptr);
            }
        });
    }
    contribution.Position.Subscribe(Life(), [this](int position) {
        if (_ownBase) {
            ShowRank(position);
        } else {
            // Just marks the slot; Update does the lookup, so several changes between two updates
            // cost one search.
            _shouldRefreshLeaderboard = true;
        }
    });
}

// The slots leave out the player's own rank, which the own base shows.
void WorldMapBaseUIView::Update() {
    if (!_shouldRefreshLeaderboard) {
        return;
    }
    _shouldRefreshLeaderboard = false;
    const int own = _masterpieceModel->PlayerContribution->Position.Value();
    const int slot = _worldMapBuilding->Position();
    // With the player at rank 3, slots 1 and 2 show ranks 1 and 2, and slots 3 and 4 show ranks 4
    // and 5. A player without a rank (0 or less) leaves no gap, and slot k shows rank k.
    const int rank = own <= 0 || slot < own ? slot : slot + 1;
    // If the player drops from rank 3 to 4, slot 3 changes from rank 4 to 3, while slots 1, 2 and
    // 4 keep theirs and need no new lookup.
    if (rank != _currentRankingPosition) {
        _currentRankingPosition = rank;
        ShowEntry(_masterpieceModel->SoloLeaderboard.Find(
            [rank](const auto& entry) { return entry->Position.Value() == rank; }));
    }
}

// Null means that nobody holds the rank: the base, profile and rank are hidden and the last
// occupant's subscriptions dropped, so later changes to that profile no longer draw here.
void WorldMapBaseUIView::ShowEntry(const std::shared_ptr<MasterpieceLeaderboardModel>& entry) {
    _worldMapBuilding->SetActive(entry != nullptr);
    _profileRenderer->SetActive(entry != nullptr);
    if (!entry) {
        _rankingElement.SetActive(false);
        _currentProfile = nullptr;
        _profileSubscriptions.Reset();
        return;
    }
    ShowRank(entry->Position.Value());
    ShowProfile(entry->Profile.Value());
}

void WorldMapBaseUIView::ShowRank(int rank) const {
    // Zero or less stands for no rank and hides the whole element; badge and text are then left as
    // they were, since the next positive rank sets both.
    _rankingElement.SetActive(rank > 0);
    if (rank > 0) {
        _topRankingBadge.SetActive(rank <= TopRankingMax);
        _rankingPositionText.SetText(std::to_string(rank));
    }
}

void WorldMapBaseUIView::ShowProfile(const std::shared_ptr<LiteProfileModel>& profile) {
    // Reset first, or changes to the previous profile would go on triggering renders of the new
    // one.
    _profileSubscriptions.Reset();
    _currentProfile = profile;
    if (profile) {
        // Captures this alone and reads the member; a captured shared_ptr would sit in the
        // profile's own subscriptions and keep it alive.
        const auto render = [this] { _profileRenderer->Render(_currentProfile); };
        profile->UID.Changed().Subscribe(_profileSubscriptions, render);
        profile->WalletAddress.Changed().Subscribe(_profileSubscriptions, render);
        profile->DisplayName.Changed().Subscribe(_profileSubscriptions, render);
        profile->AvatarUrl.Changed().Subscribe(_profileSubscriptions, render);
    }
    _profileRenderer->Render(profile);
}

// An entry that came without a profile shows a placeholder, and a tap on it does nothing.
void WorldMapBaseUIView::HandleBuildingClick() {
    if (_currentProfile && !_currentProfile->UID.Value().empty()) {
        CreateProfileModal(_modalFactory, _currentProfile->UID.Value());
    }
}

// Returns to the land plot of the masterpiece's event when that event is known and has a skin
// name. In the other cases, including a masterpiece without an event, it goes to the home page.
void WorldMapBaseUIView::HandleBackButtonClick() {
    if (const auto eventId = _masterpieceModel->EventId) {
        const auto event = _eventCollectionModel.GetEventById(*eventId);
        if (event && !event->SkinName.empty()) {
            _signalBus.Fire(NavigateToEventLandPlotSignal{event->SkinName});
            return;
        }
        Log::Error("Event with ID {} not found.", *eventId);
    }
    _pageModel.GoHome();
}

void WorldMapPreviousMasterpieceUIView::Initialize(int previousMasterpieceIndex) {
    const auto rewarding = _masterpieceHistoryModel.MasterpiecesWithRewards();
    // The same list and bound that WorldMapInitializer uses to switch the building on. An index
    // past the end hides the sign and leaves _masterpiece null, which the flag keeps
    // HandleBuildingClick from using.
    _masterpieceAvailable = previousMasterpieceIndex < std::ssize(rewarding);
    if (!_masterpieceAvailable) {
        _masterpieceSign.SetActive(false);
        return;
    }
    _previousMasterpieceIndex = previousMasterpieceIndex;
    _masterpiece = rewarding[previousMasterpieceIndex];
    _masterpieceName.SetText(_masterpiece->Name.Value());
    _worldMapFactory.CreateMasterpieceVisual(_masterpiece, false, _worldMapBuilding->MasterpieceVisualParent());
}

void WorldMapPreviousMasterpieceUIView::HandleBuildingClick() {
    if (_masterpieceAvailable) {
        CreateMasterpieceLeaderboardModal(_modalFactory, _masterpiece, false);
    }
}

} // namespace Trelk::Core::inline Views
