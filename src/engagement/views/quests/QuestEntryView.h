/*
 * Declares a row of the quests page and the small rank badge that the row shares with the info
 * modal. A row is built with its services first and receives its quest later through Initialize,
 * so Quest() is null until a quest has been set. From then on the Update and Show methods draw the
 * quest's state into child nodes. Those methods are const because they write through the child
 * handles and leave the row's own fields alone, apart from the mutable name colour.
 */
#pragma once

#include "engagement/models/QuestModel.h"
#include "platform/engine/Component.h"
#include "platform/numerics/Color.h"

namespace Trelk::Core::inline Models {
class AccountQuestsModel;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class QuestsController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class NextRankBadgeView;
class StarsRenderer;
class UIElementSpawner;

/// The rank whose next rank a badge shows.
class NextRankBadgeView : public Component {
public:
    // Writing struct in the parameter also declares RankBadgeIconContainer in the enclosing
    // namespace, so the field below can name it without its header. The badge keeps only a
    // reference, so the container has to outlive it.
    explicit NextRankBadgeView(const struct RankBadgeIconContainer& badges) : _badges(badges) {}

    void SetVisible(bool visible) const;
    void SetRank(const std::shared_ptr<RankModel>& rank) const;

private:
    const RankBadgeIconContainer& _badges;
    Child<Image> _icon{this, "icon"};
    Child<Text> _subRankText{this, "subRankText"};
};

/// One row of the quests page: a quest in progress, ready to claim or claimed, locked until a rank, or timed.
class QuestEntryView : public Component {
public:
    static constexpr int ShardsInWholeStar = 2;
    static constexpr auto LiveOpStartInLocalizationKey = "live_op_starts_in_header";
    static constexpr auto LiveOpRunningLocalizationKey = "live_op_running_header";
    static constexpr auto RewardPointsTemplate = "<line-height=80%>{0}\n";
    // Takes two values where the plain template takes one: {0} is the reward and {1} the bonus.
    // The plus sign is already in the text, so a bonus of 50 is passed as 50 and reads +50.
    static constexpr auto RewardPointsWithBonusTemplate = "<line-height=80%>{0}<br><color=#FF4CCC>+{1}\n";

    QuestEntryView(QuestsController& controller, UIElementSpawner& spawner, ModalFactory& modals, TimeProvider& time,
                   AccountQuestsModel& quests);

    // The quest is taken by value as a shared pointer, so a caller may drop its own pointer
    // afterwards.
    void Initialize(std::shared_ptr<QuestModel> quest, Node flyingPointsDestination);
    void SetQuestTypeIcon(const Sprite& sprite) const;
    Task<> Claim();
    Task<> OnEntryClicked();
    // Returns a reference to the row's own pointer. Copy it if the quest must be kept beyond the
    // life of the row.
    const std::shared_ptr<QuestModel>& Quest() const { return _quest; }

private:
    // Covers only the progress of a quest. Being locked until a rank and being timed are drawn by
    // methods of their own, UpdateForeshadowedState, ShowRunning and ShowExpired, so they are not
    // values here.
    enum class Look { InProgress, Ready, Claimed };

    void OnEnable() override;
    void UpdateRewardPointsView() const;
    void UpdateProgressView() const;
    void UpdateView() const;
    void ShowLook(Look look) const;
    void UpdateClaimingStatus(bool claiming) const;
    void UpdateForeshadowedState(bool foreshadowed) const;
    void UpdateStars(float stars) const;
    void UpdateLiveOpConfig();
    // The window is passed by value so that the routine has its own copy across its pauses. A
    // reference could be left pointing at a config that is gone by the next step.
    Routine Countdown(Models::LiveOpConfig window);
    void ShowRunning(TimeSpan left, bool startsLater) const;
    void ShowExpired() const;

    // The row borrows these five objects and owns none of them, so they have to live longer than
    // the row.
    QuestsController& _controller;
    UIElementSpawner& _spawner;
    ModalFactory& _modals;
    TimeProvider& _time;
    AccountQuestsModel& _quests;

    Child<Text> _questName{this, "questName"};
    Child<Image> _staticQuestPointsIcon{this, "staticQuestPointsIcon"};
    Child<> _nonInteractableQuestPointsIcon{this, "nonInteractableQuestPointsIcon"};
    Child<Image> _questTypeIcon{this, "questTypeIcon"};
    Setting<Sprite> _questPointsIcon{this, "questPointsIcon", Sprite("icons/points")};
    Setting<Color> _defaultNonInteractableColor{this, "defaultNonInteractableColor", Color{1, 1, 1, 1}};
    Child<Text> _questProgress{this, "questProgress"};
    Child<Text> _nonInteractableQuestPoints{this, "nonInteractableQuestPoints"};
    Child<> _progressBarObject{this, "progressBarObject"};
    Child<Slider> _progressBar{this, "progressBar"};
    Child<> _inProgressBackground{this, "inProgressBackground"};
    Child<Text> _interactableQuestPoints{this, "interactableQuestPoints"};
    Child<> _claimButton{this, "claimButton"};
    Child<> _claimableBackground{this, "claimableBackground"};
    Setting<Color> _claimedTextColor{this, "claimedTextColor", Color{0.5f, 0.5f, 0.5f, 1}};
    Setting<Color> _claimedStaticIconColor{this, "claimedStaticIconColor", Color{1, 0.92156863f, 0.015686275f, 1}};
    Child<> _claimedOverlay{this, "claimedOverlay"};
    Child<> _claimedBackground{this, "claimedBackground"};
    // Declared optional, as is the foreshadow background, while the other children are not. Code
    // that uses either has to allow for a template without it.
    OptionalChild<Image> _claimedQuestIcon{this, "claimedQuestIcon"};
    Setting<float> _claimedQuestIconAlpha{this, "claimedQuestIconAlpha", 0.5f};
    Child<> _clamingProcessSpinner{this, "clamingProcessSpinner"};
    Child<StarsRenderer> _groupQuestStars{this, "groupQuestStars"};
    Child<Text> _liveOpTimerText{this, "liveOpTimerText"};
    Child<> _contentCanvasGroup{this, "contentCanvasGroup"};
    Child<Image> _expiredStamp{this, "expiredStamp"};
    Setting<float> _runningStateAlpha{this, "runningStateAlpha", 1};
    Setting<float> _notRunningStateAlpha{this, "notRunningStateAlpha", 0.6f};
    Setting<Color> _startsInColor{this, "startsInColor", Color{1, 0.92156863f, 0.015686275f, 1}};
    Setting<Color> _timeLeftColor{this, "timeLeftColor", Color{0, 1, 0, 1}};
    OptionalChild<> _foreshadowBackground{this, "foreshadowBackground"};
    Child<> _lockIconGo{this, "lockIconGo"};
    Child<> _questIconGo{this, "questIconGo"};
    Child<NextRankBadgeView> _nextRankBadgeView{this, "nextRankBadgeView"};

    std::shared_ptr<QuestModel> _quest;
    /// The name's colour as the template gives it, kept for the looks other than claimed.
    mutable std::optional<Color> _nameColor;
    Node _flyingPointsDestination;
    std::string _rewardText;
    std::shared_ptr<RankModel> _rank;
    Routine _countdown;
};

} // namespace Trelk::Core::inline Views
