/*
 * Declares the reward modal and the views it is made of: stage rows, a progress bar with
 * celebration, tab headers and a list of rank tiers. The modal holds the masterpiece model and
 * passes it, or parts of it, down to these views; they do not call back into the modal. Views are
 * found through named children and tuned through named settings, so those strings have to agree
 * with the template. Subscriptions and the running scroll hang on lifetimes, which ends them with
 * their view.
 */
#pragma once

#include "masterpieces/models/MasterpieceModel.h"
#include "platform/engine/Input.h"
#include "ui/views/IHighlightable.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/progress/ProgressBar.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class HalvoraClient;
class INetworkMonitor;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Controllers {
class ItemController;
class SoundManager;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class ItemFactory;
class MasterpieceFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

class WorldMapMasterpieceRewardBuildingView;

/// One reward stage: its number and both reward columns, lit once reached.
class MasterpieceRewardRowView : public Component {
public:
    explicit MasterpieceRewardRowView(ItemFactory& items) : _itemFactory(items) {}

    void Initialize(int stageNumber, const ItemList& rewards, const ItemList& battlePassRewards);
    void SetHighlight(bool highlight);
    // Marks the furthest stage reached; CreateStageRows clears it on every row and then sets it on
    // one at most.
    void SetLastAchievedTier(bool last) const { _divider.SetActive(last); }
    bool IsHighlighted() const { return _isRowHighlighted; }

private:
    std::vector<IHighlightable*> CreateItems(const ItemList& items, const Node& parent) const;

    ItemFactory& _itemFactory;
    Child<Text> _stepNumberText{this, "stepNumberText"};
    Child<> _masterpieceRewardMilestoneHighlight{this, "masterpieceRewardMilestoneHighlight"};
    Child<> _darkenTier{this, "darkenTier"};
    Child<> _progressBar{this, "progressBar"};
    Child<> _itemsParent{this, "itemsParent"};
    Child<> _battlePassItemsParent{this, "battlePassItemsParent"};
    Child<> _divider{this, "divider"};
    // Both lists point to components on the rendered item nodes and do not own them, so they must
    // not be used once those nodes are gone.
    std::vector<IHighlightable*> _regularRewardsHighlightables;
    std::vector<IHighlightable*> _battlePassRewardsHighlightables;
    bool _isRowHighlighted = false;
};

/// The points toward the next reward stage, with a celebration when one is reached.
class MasterpieceRewardProgressView : public Component {
public:
    // Celebrate plays the animation by this name, so the animator has to know it.
    static constexpr const char* MilestoneReachedAnimParam = "MilestoneReached";

    explicit MasterpieceRewardProgressView(SoundManager& sounds) : _soundManager(sounds) {}

    void Initialize(std::shared_ptr<MasterpieceModel> masterpiece);

private:
    // Pass false for the first drawing: the bar is placed at once and no stage counts as newly
    // reached.
    void UpdateProgress(bool animated);
    // Runs over time: it shows the reached stage's number, waits, then shows the next one.
    Routine Celebrate();

    SoundManager& _soundManager;
    Child<ProgressBar> _progressbar{this, "progressbar"};
    Child<Text> _progressText{this, "progressText"};
    Child<Text> _nextStageText{this, "nextStageText"};
    // Seconds for which the reached stage's number stays before the next one replaces it.
    Setting<float> _textUpdateDelay{this, "textUpdateDelay", 3};
    Setting<std::string> _rewardStageChangedSound{this, "rewardStageChangedSound", ""};
    // May be absent; the celebration then goes on without the animation.
    OptionalChild<Animator> _animator{this, "animator"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    // Counts from 0 and stops at the last stage, so it equals the current index once all stages
    // are reached. Labels add 1.
    int _nextStageRewardIndex = 0;
    // Stays -1 until the first stage is reached, and is compared with the new index to notice a
    // change.
    int _currentStageRewardIndex = -1;
    // Set by UpdateProgress and cleared by the bar's arrival handler, so it carries the news of a
    // new stage across the animation.
    bool _nextStageChanged = false;
    // Reset at the start of Initialize, which lets the view turn to another masterpiece without
    // hearing from the former one.
    Lifetime _following{Life()};
};

/// The two tab headers of the reward modal.
class MasterpieceRewardTabsView : public Component {
public:
    // This and ShowRankTab change the headers only; the panels below them are switched by the
    // modal's ShowTierRewards and ShowRankRewards.
    void ShowTierTab() const { SetRankTabActive(false); }
    void ShowRankTab() const { SetRankTabActive(true); }
    void SetRankTabActive(bool active) const;
    // Only shows or hides the disabled look. It does not change which tab is open.
    void SetRankTabEnabled(bool enabled) const { _disabledRankTab.SetActive(!enabled); }

private:
    // Text colour of the tab that is not open; the open tab is white.
    Setting<Color> _selectedTabTextColor{this, "selectedTabTextColor", Color{1, 1, 1, 0.38f}};
    Child<> _rankTab{this, "rankTab"};
    Child<> _disabledRankTab{this, "disabledRankTab"};
    Child<> _tierTab{this, "tierTab"};
    Child<Text> _rankTabText{this, "rankTabText"};
    Child<Text> _tierTabText{this, "tierTabText"};
};

/// One rank-reward tier: the ranks it covers, its medal and its rewards.
class LeaderboardRewardRowView : public Component {
public:
    explicit LeaderboardRewardRowView(ItemFactory& items) : _itemFactory(items) {}

    void Initialize(std::shared_ptr<LeaderboardRewardModel> tier);
    /// Every tier that covers the rank is earned.
    void SetPlayerRankPosition(int rankPosition) const;

    /// "1", "2-3", "4-10" for tiers up to 1, 3 and 10.
    static std::string RankText(const LeaderboardRewardModel& tier);

private:
    ItemFactory& _itemFactory;
    Child<> _achievedReward{this, "achievedReward"};
    // Ordered by rank: the first badge is for a tier up to 1, the second for a tier up to 2, and
    // so on.
    Children<> _topRankBadges{this, "topRankBadges"};
    Child<> _defaultRankBadge{this, "defaultRankBadge"};
    Child<> _itemList{this, "itemList"};
    Child<Text> _rankText{this, "rankText"};
    std::shared_ptr<LeaderboardRewardModel> _leaderboardRewardModel;
    // Filled by Initialize, which appends and never clears, so a row takes one tier. The pointers
    // do not own the items.
    std::vector<IHighlightable*> _highlightables;
};

// Keeps one row per rank-reward tier. The base class runs the list, and this class only has the
// factory build each row under the list's parent.
class LeaderboardRewardListView
    : public ReactiveListView<std::shared_ptr<LeaderboardRewardModel>, LeaderboardRewardRowView> {
public:
    explicit LeaderboardRewardListView(MasterpieceFactory& factory) : _masterpieceFactory(factory) {}

protected:
    Ref<LeaderboardRewardRowView> CreateRow(const std::shared_ptr<LeaderboardRewardModel>& tier) override;

private:
    MasterpieceFactory& _masterpieceFactory;
};

/// A masterpiece's reward stages and rank rewards, and the claim of what the player has earned.
class MasterpieceRewardModalView : public Component {
public:
    // Takes the masterpiece's name as its argument.
    static constexpr const char* InfoLocalizationKey = "masterpiece_treasure_info";
    // Takes the rank number, unlike the other keys with an argument, which take the name.
    static constexpr const char* CurrentRankLocalizationKey = "masterpiece_treasure_current_rank";
    // Despite its name this fills the current-rank text, in place of a number, while the player
    // has no rank.
    static constexpr const char* NotRankedTooltipLocalizationKey = "masterpiece_treasure_not_ranked_tooltip";
    static constexpr const char* DisabledClaimButtonTooltipLocalizationKey =
        "masterpiece_treasure_disabled_claim_button_tooltip";
    static constexpr const char* RankedTooltipLocalizationKey = "masterpiece_treasure_ranked_tooltip";

    MasterpieceRewardModalView(AccountModel& account, HalvoraClient& halvora, TimeProvider& time, ItemController& items,
                               MasterpieceFactory& factory, SignalBus& signalBus, INetworkMonitor& network);

    // The building view may be empty; a claim then skips the step that hands it the rewards. The
    // model may not, as it is read right away.
    void Initialize(std::shared_ptr<MasterpieceModel> masterpieceModel,
                    Ref<WorldMapMasterpieceRewardBuildingView> rewardBuildingView);
    void ShowTierRewards();
    void ShowRankRewards();
    // Does nothing while offline; otherwise it ends by destroying the modal, so callers should not
    // rely on the modal afterwards.
    void OnClaimReward();
    void Close() const { Destroy(); }
    void OnPointerDown() { _scroll.Reset(); }

private:
    /// A touch anywhere on the modal stops the scroll, as a drag of the list does.
    void Update() override {
        if (_press.BeganOver(GetNode().ScreenRect())) {
            OnPointerDown();
        }
    }
    // A hidden modal drops its scroll, and showing it again does not start a new one.
    void OnDisable() override { _scroll.Reset(); }
    void CreateStageRows();
    bool IsMaxReached() const;
    void UpdateTierContent();
    void UpdateClaimButton();
    // Applies every row's stored highlight again; it does not look at the points.
    void HighlightBattlePass() const;
    void UpdateRank(int position) const;

    AccountModel& _account;
    HalvoraClient& _halvora;
    TimeProvider& _time;
    ItemController& _items;
    MasterpieceFactory& _factory;
    SignalBus& _signalBus;
    INetworkMonitor& _network;
    // In seconds, like the delay below. Zero makes ScrollToRow jump to the row instead of easing.
    Setting<float> _autoScrollDuration{this, "autoScrollDuration", 0.6f};
    Setting<float> _autoScrollDelay{this, "autoScrollDelay", 0.2f};
    Setting<Ease> _autoScrollAnimationCurve{this, "autoScrollAnimationCurve", Ease::OutCubic};
    Child<> _claimButton{this, "claimButton"};
    Child<> _claimButtonDisabled{this, "claimButtonDisabled"};
    Child<MasterpieceRewardProgressView> _rewardProgressView{this, "rewardProgressView"};
    Child<> _rewardsViewParent{this, "rewardsViewParent"};
    Child<ScrollView> _scrollRect{this, "scrollRect"};
    Child<Text> _infoText{this, "infoText"};
    Child<> _maxReached{this, "maxReached"};
    Child<TooltipElement> _disabledClaimButtonTooltip{this, "disabledClaimButtonTooltip"};
    Child<> _tierRewards{this, "tierRewards"};
    Child<> _rankRewards{this, "rankRewards"};
    Child<MasterpieceRewardTabsView> _masterpieceRewardTabsView{this, "masterpieceRewardTabsView"};
    Child<Text> _currentRank{this, "currentRank"};
    Child<LeaderboardRewardListView> _leaderboardRewardList{this, "leaderboardRewardList"};
    Child<TooltipElement> _rankedTooltip{this, "rankedTooltip"};
    Child<> _noTierRewardsAchieved{this, "noTierRewardsAchieved"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    // Held from Initialize until the claim, so it is checked before use.
    Ref<WorldMapMasterpieceRewardBuildingView> _rewardBuildingView;
    // Bounds the running scroll to the last reached stage. Resetting it ends that scroll, and it
    // is reset before a new one starts so that two never move the list together.
    Lifetime _scroll{Life()};
    Input::PressWatch _press;
    // In stage order, filled by CreateStageRows, which appends without clearing and so is run once
    // per modal.
    std::vector<Ref<MasterpieceRewardRowView>> _stageRewardRows;
};

} // namespace Trelk::Core::inline Views
