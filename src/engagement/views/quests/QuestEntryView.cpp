/*
 * Keeps one quest row in step with its model. Initialize subscribes to the quest's properties and
 * the player's rank, and each callback redraws its part; ShowLook is where status, foreshadowing
 * and claiming combine into what is visible. Timed quests also run a countdown routine that counts
 * locally between restarts. Claim goes through the controller and sends points flying on success,
 * while the view itself changes only through the properties.
 */
#include "engagement/views/quests/QuestEntryView.h"

#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "backend/models/TimeProvider.h"
#include "engagement/controllers/QuestsController.h"
#include "engagement/factories/EngagementModals.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/views/quests/QuestContainers.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/utils/UIExtensions.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/progress/StarsRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(NextRankBadgeView);
HALVORA_COMPONENT(QuestEntryView, Claim, OnEntryClicked);

void NextRankBadgeView::SetVisible(bool visible) const {
    _icon.SetActive(visible);
    _subRankText.SetActive(visible);
}

// A null rank leaves the badge as it was. A rank with no successor gets the first badge and a
// blank sub-rank.
void NextRankBadgeView::SetRank(const std::shared_ptr<RankModel>& rank) const {
    if (!rank) {
        return;
    }
    _icon.SetSprite(_badges.GetSprite(rank->NextRankId));
    _subRankText.SetText(rank->NextSubRank ? std::to_string(*rank->NextSubRank) : "");
}

QuestEntryView::QuestEntryView(QuestsController& controller, UIElementSpawner& spawner, ModalFactory& modals,
                               TimeProvider& time, AccountQuestsModel& quests)
    : _controller(controller), _spawner(spawner), _modals(modals), _time(time), _quests(quests) {}

void QuestEntryView::Initialize(std::shared_ptr<QuestModel> quest, Node flyingPointsDestination) {
    // Set before the subscriptions below, whose callbacks all read the quest.
    _quest = std::move(quest);
    _flyingPointsDestination = std::move(flyingPointsDestination);
    GetNode().SetName("Quest_" + _quest->Id);
    _questName.SetText(_quest->Name);
    _rewardText = ToGameString(_quest->OxtalPoint);

    Watch(Life(), [this] { UpdateView(); }, _quest->Status, _quest->Progress);
    _quest->IsClaiming.Subscribe(Life(), [this](bool claiming) { UpdateClaimingStatus(claiming); });
    _quest->MultiplierBonusOxtalPoints.Subscribe(Life(), [this] { UpdateRewardPointsView(); });
    _quest->LiveOpConfig.Subscribe(Life(), [this] { UpdateLiveOpConfig(); });
    _groupQuestStars->SetActive(_quest->IsGroupQuest);
    _quest->IsForeshadowed.Subscribe(Life(), [this](bool foreshadowed) { UpdateForeshadowedState(foreshadowed); });
    if (_quest->IsGroupQuest) {
        // Only group quests show stars, so others need no subscription.
        _quest->Stars.Subscribe(Life(), [this](float stars) { UpdateStars(stars); });
    }
    _quests.Rank.Subscribe(Life(), [this](const std::shared_ptr<RankModel>& rank) {
        _rank = rank;
        _nextRankBadgeView->SetRank(rank);
    });
}

void QuestEntryView::SetQuestTypeIcon(const Sprite& sprite) const {
    _questTypeIcon.SetSprite(sprite);
}

// May run before Initialize, when there is no quest yet.
void QuestEntryView::OnEnable() {
    // A countdown starts afresh from the clock each time its tab comes back.
    if (_quest) {
        UpdateLiveOpConfig();
    }
}

void QuestEntryView::UpdateRewardPointsView() const {
    // A bonus of 0 or less uses the template without a bonus part.
    const int bonus = _quest->MultiplierBonusOxtalPoints.Value();
    const std::string text =
        bonus <= 0 ? fmt::format(fmt::runtime(RewardPointsTemplate), _rewardText)
                   : fmt::format(fmt::runtime(RewardPointsWithBonusTemplate), _rewardText, ToGameString(bonus));
    _nonInteractableQuestPoints.SetText(text);
    _interactableQuestPoints.SetText(text);
}

void QuestEntryView::UpdateProgressView() const {
    UpdateRewardPointsView();
    // Group quests keep showing their numbers even when ready to claim.
    const bool complete = !_quest->IsGroupQuest && _quest->IsReadyToClaim();
    // Signs are dropped on both sides: a progress of -3 towards -10 reads 3/10.
    _questProgress.SetText(
        complete ? "COMPLETE"
                 : fmt::format("{}/{}", _quest->Progress.Value().Abs().ToString(), std::abs(_quest->Target)));
    _progressBar.SetValue(_quest->CalculateProgress());
}

void QuestEntryView::UpdateView() const {
    UpdateProgressView();
    switch (_quest->Status.Value()) {
    case QuestStatus::IN_PROGRESS:
        return ShowLook(Look::InProgress);
    case QuestStatus::READY_TO_CLAIM:
        return ShowLook(Look::Ready);
    // Covers PROCESSING and FAILED as well as CLAIMED.
    default:
        return ShowLook(Look::Claimed);
    }
}

void QuestEntryView::ShowLook(Look look) const {
    const bool foreshadowed = _quest->IsForeshadowed.Value();
    // Same three conditions as in UpdateClaimingStatus; keep them equal, or the button would
    // depend on which property changed last.
    _claimButton.SetActive(look == Look::Ready && !foreshadowed && !_quest->IsClaiming.Value());
    _claimedOverlay.SetActive(look == Look::Claimed);
    _nonInteractableQuestPointsIcon.SetActive(look != Look::Ready || foreshadowed);
    _inProgressBackground.SetActive(look == Look::InProgress && !foreshadowed);
    _claimableBackground.SetActive(look == Look::Ready && !foreshadowed);
    _claimedBackground.SetActive(look == Look::Claimed);
    // A claimed row leaves this background untouched here; UpdateForeshadowedState sets it in any
    // case.
    if (_foreshadowBackground && look != Look::Claimed) {
        _foreshadowBackground.SetActive(foreshadowed);
    }
    _progressBarObject.SetActive(look != Look::Claimed && !foreshadowed);
    const bool claimed = look == Look::Claimed;
    if (claimed) {
        // Stops the spinner whatever IsClaiming says at this moment.
        _clamingProcessSpinner.SetActive(false);
        if (_claimedQuestIcon) {
            SetAlpha(_claimedQuestIcon, *_claimedQuestIconAlpha);
        }
    }
    // Remembers the template's colour once, before the first tint. Read later, it could already be
    // the claimed colour.
    if (!_nameColor) {
        _nameColor = _questName.GetColor();
    }
    // A stepped quest comes back from claimed with its next step, and its name with it.
    _questName.SetColor(claimed ? *_claimedTextColor : *_nameColor);
    _nonInteractableQuestPoints.SetColor(claimed ? *_claimedTextColor : *_defaultNonInteractableColor);
    // Untinted until claimed.
    _staticQuestPointsIcon.SetColor(claimed ? *_claimedStaticIconColor : Color{1, 1, 1, 1});
    GetNode().Set("claimed", claimed);
}

void QuestEntryView::UpdateClaimingStatus(bool claiming) const {
    _claimButton.SetActive(!claiming && _quest->IsReadyToClaim() && !_quest->IsForeshadowed.Value());
    _clamingProcessSpinner.SetActive(claiming);
}

// A foreshadowed quest is drawn with the in-progress look whatever its status, so even a claimed
// one gets no claimed overlay. ShowLook reads the flag again and hides the bar and the in-progress
// background.
void QuestEntryView::UpdateForeshadowedState(bool foreshadowed) const {
    _contentCanvasGroup.SetOpacity(foreshadowed ? *_notRunningStateAlpha : *_runningStateAlpha);
    _questIconGo.SetActive(!foreshadowed);
    _lockIconGo.SetActive(foreshadowed);
    _nextRankBadgeView->SetVisible(foreshadowed);
    if (_foreshadowBackground) {
        _foreshadowBackground.SetActive(foreshadowed);
    }
    if (foreshadowed) {
        UpdateProgressView();
        ShowLook(Look::InProgress);
    } else {
        UpdateView();
    }
}

void QuestEntryView::UpdateStars(float stars) const {
    // The cast drops what is less than a whole shard.
    _groupQuestStars->Render(static_cast<int>(stars * ShardsInWholeStar));
}

void QuestEntryView::UpdateLiveOpConfig() {
    // Cancelled first on each path, so that two countdowns never write to the same text.
    _countdown.Cancel();
    const auto& window = _quest->LiveOpConfig.Value();
    // Only a quest in progress with a time window has a timer. The expired stamp goes too, in case
    // an earlier window left it.
    if (!window || _quest->Status.Value() != QuestStatus::IN_PROGRESS) {
        _liveOpTimerText.SetActive(false);
        _expiredStamp.SetActive(false);
        return;
    }
    _liveOpTimerText.SetActive(true);
    // An inactive row starts no routine; OnEnable comes back here when the row is shown.
    if (IsActiveAndEnabled()) {
        _countdown = Countdown(*window);
    }
}

// Takes the window by value because the routine outlives the call, and the property may change
// while it is suspended.
Routine QuestEntryView::Countdown(Models::LiveOpConfig window) {
    // The clock is read only here. The loop subtracts its own steps, so delays that run long add
    // up until the countdown restarts.
    TimeSpan running = window.EndAt - _time.Now();
    TimeSpan startsIn = window.StartAt - _time.Now();
    while (running > TimeSpan()) {
        const bool startsLater = startsIn > TimeSpan();
        // Counts to the start first, then to the end. With 2 seconds to the start and 10 to the
        // end, it shows 2, 1, then 8 and on down.
        const TimeSpan shown = startsLater ? startsIn : running;
        ShowRunning(shown, startsLater);
        // Above an hour the text moves by minutes, then by seconds: 1:00:30 steps to 0:59:30, then
        // 0:59:29.
        const TimeSpan step = shown > TimeSpan::FromHours(1) ? TimeSpan::FromMinutes(1) : TimeSpan::FromSeconds(1);
        running = running - step;
        // Both spans shrink together, which makes the switch from start to end happen without
        // reading the clock.
        startsIn = startsIn - step;
        co_await Delay(Seconds(step.TotalSeconds()));
    }
    // Also reached at once when the window had already ended.
    ShowExpired();
}

void QuestEntryView::ShowRunning(TimeSpan left, bool startsLater) const {
    _liveOpTimerText.SetActive(true);
    _expiredStamp.SetActive(false);
    _contentCanvasGroup.SetOpacity(startsLater ? *_notRunningStateAlpha : *_runningStateAlpha);
    // The time is formatted now and captured, while the label is looked up each time the callback
    // runs.
    _liveOpTimerText.SetTranslated([startsLater, left = ToHumanReadableTime(left.TotalMilliseconds())] {
        return Localization::GetLocalizedString(startsLater ? LiveOpStartInLocalizationKey
                                                            : LiveOpRunningLocalizationKey) +
               ": " + left;
    });
    _liveOpTimerText.SetColor(startsLater ? *_startsInColor : *_timeLeftColor);
}

void QuestEntryView::ShowExpired() const {
    _liveOpTimerText.SetActive(false);
    // A claimed quest gets no stamp and keeps full running opacity, because expiry no longer
    // matters to it.
    const bool claimed = _quest->Status.Value() == QuestStatus::CLAIMED;
    _expiredStamp.SetActive(!claimed);
    _contentCanvasGroup.SetOpacity(claimed ? *_runningStateAlpha : *_notRunningStateAlpha);
}

Task<> QuestEntryView::Claim() {
    // Read before the await, since claiming can hide the button.
    const Vector2 start = _claimButton.ScreenPosition();
    try {
        if (co_await _controller.ClaimQuest(_quest)) {
            // The total is read after the claim and includes the bonus: 100 with a bonus of 20
            // spawns for 120. A false result spawns nothing.
            _spawner.StartSpawn(_quest->TotalOxtalPoints(), {*_questPointsIcon, start, _flyingPointsDestination, {}});
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to claim the quest {}: {}", _quest->Id, error.what());
    }
}

Task<> QuestEntryView::OnEntryClicked() {
    try {
        // The rank is the last one received and can be null.
        co_await CreateMissionsInfoModal(_modals, _quest->Name, _quest->Description, _quest->IngameLink,
                                         _quest->IsForeshadowed.Value(), _rank);
    } catch (const std::exception& error) {
        Log::Error("Failed to open the quest {}: {}", _quest->Id, error.what());
    }
}

} // namespace Trelk::Core::inline Views
