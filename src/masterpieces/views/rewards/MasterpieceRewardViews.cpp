/*
 * Presents what a player can earn from a masterpiece, by points and by rank, and carries out the
 * claim. The modal builds one row per reward stage, hands the rank tiers to a list view and gives
 * the progress view the same model, so all of them read the player's contribution from one place.
 * Changes in points animate the progress bar, and the bar's own signal then starts the celebration
 * of a new stage. Rows have to exist before highlights or ranks are applied, which fixes the order
 * of the modal's setup. A claim credits the items, records and reports it, then closes the modal.
 */
#include "masterpieces/views/rewards/MasterpieceRewardViews.h"

#include "app/controllers/SoundManager.h"
#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "backend/clients/INetworkMonitor.h"
#include "backend/dtos/UserAction.h"
#include "backend/models/TimeProvider.h"
#include "masterpieces/controllers/ItemController.h"
#include "masterpieces/factories/MasterpieceFactory.h"
#include "masterpieces/views/map/WorldMapBuildings.h"
#include "masterpieces/views/rewards/MasterpieceLeaderboardViews.h"
#include "state/clients/HalvoraClient.h"
#include "state/models/AccountModel.h"
#include "ui/factories/ItemFactory.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "ui/views/progress/ProgressBar.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(MasterpieceRewardRowView);
HALVORA_COMPONENT(MasterpieceRewardProgressView);
HALVORA_COMPONENT(MasterpieceRewardTabsView, ShowTierTab, ShowRankTab);
HALVORA_COMPONENT(LeaderboardRewardRowView);
HALVORA_COMPONENT(LeaderboardRewardListView);
HALVORA_COMPONENT(MasterpieceRewardModalView, ShowTierRewards, ShowRankRewards, OnClaimReward, Close, OnPointerDown);

void MasterpieceRewardRowView::Initialize(int stageNumber, const ItemList& rewards, const ItemList& battlePassRewards) {
    _stepNumberText.SetText(std::to_string(stageNumber));
    // The stage number in the node's name tells the otherwise alike rows apart in the tree.
    GetNode().SetName("Stage_" + std::to_string(stageNumber));
    _regularRewardsHighlightables = CreateItems(rewards, _itemsParent);
    _battlePassRewardsHighlightables = CreateItems(battlePassRewards, _battlePassItemsParent);
}

// Creates a renderer under the parent for each item and returns those that can be lit. An item
// without a renderer is skipped, and a renderer without IHighlightable is displayed but left out
// of the result. The pointers do not own anything and are good only while the rendered nodes
// exist.
std::vector<IHighlightable*> MasterpieceRewardRowView::CreateItems(const ItemList& items, const Node& parent) const {
    std::vector<IHighlightable*> highlightables;
    for (const auto& item : items) {
        if (const Node renderer = _itemFactory.CreateItemRenderer(item, parent)) {
            if (const auto highlightable = renderer.GetComponent<IHighlightable>()) {
                highlightables.push_back(highlightable.Get());
            }
        }
    }
    return highlightables;
}

void MasterpieceRewardRowView::SetHighlight(bool highlight) {
    // Kept so that HighlightBattlePass can apply the same state again later without knowing the
    // points.
    _isRowHighlighted = highlight;
    _masterpieceRewardMilestoneHighlight.SetActive(highlight);
    _progressBar.SetActive(highlight);
    _darkenTier.SetActive(!highlight);
    for (auto* item : _regularRewardsHighlightables) {
        item->SetHighlight(highlight);
    }
    for (auto* item : _battlePassRewardsHighlightables) {
        item->SetHighlight(highlight);
    }
}

void MasterpieceRewardProgressView::Initialize(std::shared_ptr<MasterpieceModel> masterpiece) {
    _following.Reset();
    _masterpieceModel = std::move(masterpiece);
    // Only changes are followed here; the first drawing is the explicit call below, which must not
    // animate or count as reaching a stage.
    _masterpieceModel->PlayerContribution->MasterpiecePoints.Changed().Subscribe(_following,
                                                                                 [this] { UpdateProgress(true); });
    UpdateProgress(false);
    // Indexes count from 0 and labels from 1: before any stage is reached the next index is 0 and
    // the label reads 1.
    _nextStageText.SetText(std::to_string(_nextStageRewardIndex + 1));
    // The celebration waits until the bar has visibly arrived. The exchange clears the flag at
    // once, so one new stage is celebrated once even if the bar signals again.
    _progressbar->OnAnimationReachedNextTarget.Subscribe(_following, [this] {
        if (std::exchange(_nextStageChanged, false)) {
            Celebrate();
        }
    });
}

// Measures points within the current stage, not from zero. With thresholds 100, 300 and 600, 40
// points show 40 / 100, and 350 points are 50 past the second stage and show 50 / 300.
void MasterpieceRewardProgressView::UpdateProgress(bool animated) {
    const auto& stages = _masterpieceModel->RewardStages;
    // Without stages the last index would be -1 and the threshold lookups below would have nothing
    // to read.
    if (stages.IsEmpty()) {
        return;
    }
    // A negative index stands for a player who has not reached the first stage.
    const int stage = _masterpieceModel->GetCurrentStageRewardModelIndex();
    const int last = stages.Count() - 1;
    const int points = static_cast<int>(_masterpieceModel->PlayerContribution->MasterpiecePoints.Value());
    const auto threshold = [&](int index) { return stages[index]->RequiredMasterpiecePoints; };
    const int current = stage < 0 ? points : points - threshold(stage);
    // Past the last stage there is no next threshold, so the span of the final step is used again:
    // with 100, 300 and 600 it stays 300. A single stage uses its own threshold.
    const int span = stage < 0      ? threshold(0)
                     : stage < last ? threshold(stage + 1) - threshold(stage)
                     : last > 0     ? threshold(last) - threshold(last - 1)
                                    : threshold(last);
    _nextStageRewardIndex = std::min(stage + 1, last);
    // Must be worked out before the next line overwrites the previous index. The first, unanimated
    // drawing never counts as a change.
    _nextStageChanged = animated && stage != _currentStageRewardIndex;
    _currentStageRewardIndex = stage;
    // Points can run past the last threshold: 1000 points with a last stage at 600 and a span of
    // 300 give 400, shown as 300 / 300.
    const int shown = std::min(current, span);
    // Two stages with equal thresholds make the span 0; that counts as full and avoids the
    // division.
    const float fraction = span > 0 ? static_cast<float>(shown) / static_cast<float>(span) : 1;
    if (!animated) {
        _progressbar->SetProgressWithoutAnimation(fraction);
    } else {
        // At the last stage the bar fills completely whatever the fraction, and the second
        // argument is false because no further stage follows.
        _progressbar->SetProgress(stage == last ? 1 : fraction, _nextStageChanged && stage != last);
    }
    _progressText.SetText(ToGameStringWith3Digits(double(shown), true, true) + " / " +
                          ToGameStringWith3Digits(double(span), true, false));
}

Routine MasterpieceRewardProgressView::Celebrate() {
    if (_animator) {
        _animator->Play(MilestoneReachedAnimParam);
    }
    if (!_rewardStageChangedSound->empty()) {
        _soundManager.PlaySound(*_rewardStageChangedSound);
    }
    // Names the stage just reached, then after the delay the one to aim for: reaching index 1
    // shows 2, then 3. At the last stage both numbers are the same.
    _nextStageText.SetText(std::to_string(_currentStageRewardIndex + 1));
    co_await Delay(Seconds(*_textUpdateDelay));
    // The index is read after the wait, so points gained meanwhile are already taken into account.
    _nextStageText.SetText(std::to_string(_nextStageRewardIndex + 1));
}

void MasterpieceRewardTabsView::SetRankTabActive(bool active) const {
    _rankTab.SetActive(active);
    _tierTab.SetActive(!active);
    // White marks the open tab; despite its name, _selectedTabTextColor goes to the tab that is
    // not open.
    _rankTabText.SetColor(active ? Color::White : *_selectedTabTextColor);
    _tierTabText.SetColor(active ? *_selectedTabTextColor : Color::White);
}

void LeaderboardRewardRowView::Initialize(std::shared_ptr<LeaderboardRewardModel> tier) {
    _leaderboardRewardModel = std::move(tier);
    for (const auto& item : _leaderboardRewardModel->Rewards) {
        if (const Node renderer = _itemFactory.CreateItemRenderer(item, _itemList)) {
            if (const auto highlightable = renderer.GetComponent<IHighlightable>()) {
                _highlightables.push_back(highlightable.Get());
            }
        }
    }
    _leaderboardRewardModel->Top.Subscribe(Life(), [this](int top) {
        _rankText.SetText(RankText(*_leaderboardRewardModel));
        GetNode().SetName("Tier_" + RankText(*_leaderboardRewardModel));
        // Each badge belongs to one rank: with three badges, a tier up to 2 shows the second. A
        // tier beyond the number of badges, such as one up to 10, shows the default badge instead.
        for (int index = 0; index < std::ssize(_topRankBadges); ++index) {
            _topRankBadges[index].SetActive(index + 1 == top);
        }
        _defaultRankBadge.SetActive(top > std::ssize(_topRankBadges));
    });
}

std::string LeaderboardRewardRowView::RankText(const LeaderboardRewardModel& tier) {
    const int top = tier.Top.Value();
    const auto& previous = tier.Previous.Value();
    if (!previous) {
        return std::to_string(top);
    }
    // A tier begins one rank after the previous tier ends. After a tier up to 1, a tier up to 2
    // starts and ends at 2, so it reads as the single rank.
    const int first = previous->Top.Value() + 1;
    return first == top ? std::to_string(top) : fmt::format("{}-{}", first, top);
}

void LeaderboardRewardRowView::SetPlayerRankPosition(int rankPosition) const {
    // Only the upper end is compared, so better ranks earn the wider tiers too: rank 2 earns the
    // tiers up to 3 and up to 10 but not the one up to 1. Rank 0 earns none.
    const bool earned = rankPosition > 0 && _leaderboardRewardModel->Top.Value() >= rankPosition;
    _achievedReward.SetActive(earned);
    for (auto* item : _highlightables) {
        item->SetHighlight(earned);
    }
}

Ref<LeaderboardRewardRowView>
LeaderboardRewardListView::CreateRow(const std::shared_ptr<LeaderboardRewardModel>& tier) {
    return _masterpieceFactory.CreateLeaderboardRewardRow(tier, RowParent());
}

MasterpieceRewardModalView::MasterpieceRewardModalView(AccountModel& account, HalvoraClient& halvora,
                                                       TimeProvider& time, ItemController& items,
                                                       MasterpieceFactory& factory, SignalBus& signalBus,
                                                       INetworkMonitor& network)
    : _account(account),
      _halvora(halvora),
      _time(time),
      _items(items),
      _factory(factory),
      _signalBus(signalBus),
      _network(network) {}

void MasterpieceRewardModalView::Initialize(std::shared_ptr<MasterpieceModel> masterpieceModel,
                                            Ref<WorldMapMasterpieceRewardBuildingView> rewardBuildingView) {
    _masterpieceModel = std::move(masterpieceModel);
    _rewardBuildingView = std::move(rewardBuildingView);
    // With every stage reached there is no next goal to follow, and UpdateTierContent hides the
    // progress view.
    if (!IsMaxReached()) {
        _rewardProgressView->Initialize(_masterpieceModel);
    }
    const bool hasRankRewards = !_masterpieceModel->LeaderboardRewards.IsEmpty();
    _masterpieceRewardTabsView->SetRankTabEnabled(hasRankRewards);
    // Filled before the rank subscription below, because UpdateRank marks the rows of this list.
    if (hasRankRewards) {
        _leaderboardRewardList->Initialize(_masterpieceModel->LeaderboardRewards);
    }
    // The rows must exist before ShowTierRewards, which goes over them to refresh their
    // highlights.
    CreateStageRows();
    ShowTierRewards();
    _masterpieceModel->PlayerContribution->Position.Subscribe(Life(), [this](int position) { UpdateRank(position); });
    // The modal steps aside while the trophy modal is open and returns when that one closes.
    _signalBus.Subscribe<TrophyConnectModalSignal>(
        Life(), [this](const TrophyConnectModalSignal& trophy) { SetActive(!trophy.IsOpening); });
    HighlightBattlePass();
}

void MasterpieceRewardModalView::CreateStageRows() {
    const float points = _masterpieceModel->PlayerContribution->MasterpiecePoints.Value();
    Ref<MasterpieceRewardRowView> lastReached;
    for (int index = 0; index < _masterpieceModel->RewardStages.Count(); ++index) {
        const auto& stage = _masterpieceModel->RewardStages[index];
        const auto row = _factory.CreateMasterpieceRewardRow(index + 1, stage->Rewards, stage->BattlePassRewards,
                                                             _rewardsViewParent);
        // Meeting the threshold exactly is enough: 300 points reach a stage that requires 300.
        const bool reached = points >= static_cast<float>(stage->RequiredMasterpiecePoints);
        row->SetHighlight(reached);
        // The marker starts off on every row, since the last reached stage is known only when the
        // loop is done.
        row->SetLastAchievedTier(false);
        _stageRewardRows.push_back(row);
        if (reached) {
            lastReached = row;
        }
    }
    if (lastReached) {
        lastReached->SetLastAchievedTier(true);
        _scrollRect.RebuildLayout();
        _scroll.Reset();
        ScrollToRow(_scroll, _scrollRect, lastReached.GetNode(), *_autoScrollDuration, *_autoScrollDelay,
                    *_autoScrollAnimationCurve);
    }
    _noTierRewardsAchieved.SetActive(!lastReached);
}

bool MasterpieceRewardModalView::IsMaxReached() const {
    // The index counts from 0, so with three stages the maximum is reached at index 2.
    return _masterpieceModel->RewardStages.Count() == _masterpieceModel->GetCurrentStageRewardModelIndex() + 1;
}

// Redoes the text and the claim button each time the tab is shown, so they match the account's
// state at that moment.
void MasterpieceRewardModalView::ShowTierRewards() {
    _tierRewards.SetActive(true);
    _rankRewards.SetActive(false);
    _masterpieceRewardTabsView->SetRankTabActive(false);
    UpdateTierContent();
    HighlightBattlePass();
}

void MasterpieceRewardModalView::ShowRankRewards() {
    _tierRewards.SetActive(false);
    _rankRewards.SetActive(true);
    _masterpieceRewardTabsView->SetRankTabActive(true);
}

void MasterpieceRewardModalView::UpdateTierContent() {
    _infoText.SetText(Localization::GetLocalizedString(InfoLocalizationKey, _masterpieceModel->Name.Value()));
    const bool max = IsMaxReached();
    _maxReached.SetActive(max);
    _rewardProgressView->SetActive(!max);
    UpdateClaimButton();
}

// Without a reached stage there is nothing to claim, rank rewards or not.
void MasterpieceRewardModalView::UpdateClaimButton() {
    const int id = _masterpieceModel->MasterpieceId.Value();
    const bool claimed = _account.IsMasterpieceRewardClaimed(id);
    // Three things must hold together: the masterpiece is finished, the player reached at least
    // the first stage, and the account has no claim for this id.
    const bool claimable =
        _masterpieceModel->IsComplete() && _masterpieceModel->GetCurrentStageRewardModelIndex() >= 0 && !claimed;
    _claimButton.SetActive(claimable);
    _claimButtonDisabled.SetActive(!claimable);
    // The tooltip is given this text only after a claim; for the other reasons the button is
    // disabled its description is left as it was.
    if (claimed) {
        _disabledClaimButtonTooltip->SetDescription(
            Localization::GetLocalizedString(DisabledClaimButtonTooltipLocalizationKey));
    }
}

void MasterpieceRewardModalView::HighlightBattlePass() const {
    for (const auto& row : _stageRewardRows) {
        // Gives each row the state it already has. Which rows are lit does not change, but the
        // setting is passed on to their items again.
        row->SetHighlight(row->IsHighlighted());
    }
}

void MasterpieceRewardModalView::UpdateRank(int position) const {
    const std::string& name = _masterpieceModel->Name.Value();
    // The ranked text takes the position, the unranked one the masterpiece's name.
    _currentRank.SetText(position >= 1 ? Localization::GetLocalizedString(CurrentRankLocalizationKey, position)
                                       : Localization::GetLocalizedString(NotRankedTooltipLocalizationKey, name));
    _rankedTooltip->SetDescription(Localization::GetLocalizedString(RankedTooltipLocalizationKey, name));
    _rankedTooltip->SetActive(position >= 1);
    for (const auto& row : _leaderboardRewardList->Rows()) {
        row->SetPlayerRankPosition(position);
    }
}

void MasterpieceRewardModalView::OnClaimReward() {
    // Without a connection nothing is credited or recorded, and the modal stays open so the player
    // can press again.
    if (!_network.IsNetworkConnected()) {
        return;
    }
    const int id = _masterpieceModel->MasterpieceId.Value();
    const auto rewards = _masterpieceModel->GetRewards();
    _items.AddItems(rewards);
    _account.AddClaimedMasterpieceID(id);
    _halvora.TrackUserAction(UserActionType::CLAIM_MASTERPIECE_REWARDS, ClaimMasterpieceRewardsAction{id}, _time.Now());
    // The building is optional; the claim is complete without it, and this step only hands it the
    // same rewards.
    if (_rewardBuildingView) {
        _rewardBuildingView->CollectRewards(rewards);
    }
    // Closing destroys the modal, so it comes after the last use of its members.
    Close();
}

} // namespace Trelk::Core::inline Views
