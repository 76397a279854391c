/*
 * Declares the quests page, the button that leads to it, the rank-up overlay, the points indicator
 * and the info modal. The page is a list view over quests: it supplies the hooks that create and
 * remove rows, and keeps its own map from quest to row for filtering by tab. The button and the
 * page meet only in the shared PageModel, where the button sets the current page and the page
 * reacts to the change. Header animation is held in a few fields that the rank-up steps pass
 * between them.
 */
#pragma once

#include "engagement/models/QuestModel.h"
#include "engagement/views/quests/QuestEntryView.h"
#include "ui/models/PageModel.h"
#include "ui/views/effects/CelebrationModalView.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/lists/ReactiveListView.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Models {
class AccountQuestsModel;
class GameFeaturesModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Utils {
class FocusChangeProvider;
}

namespace Trelk::Core::inline Factories {
class QuestFactory;
}

namespace Trelk::Core::inline Views {

struct RankBadgeIconContainer;

/// The quests page: the rank header with its bar and points, the five tabs, and a row for each quest.
class QuestsView : public ReactiveListView<std::shared_ptr<QuestModel>, QuestEntryView> {
public:
    // The highlight plays when the bar is full, just before the overlay opens. The change clip
    // below plays once the overlay is closed.
    static constexpr auto RankHighlightAnimID = "QuestsRankHighlight";
    static constexpr auto RankChangeAnimID = "QuestsRankChange";
    // In seconds. It applies when points change and when a rank is completed, while
    // ContinueRankUpSequence passes 0 to go on at once.
    static constexpr float ProgressAnimationDelay = 0.7f;

    QuestsView(QuestFactory& factory, AccountQuestsModel& quests, QuestsController& controller,
               const RankBadgeIconContainer& badges, PageModel& pages, FocusChangeProvider& focus,
               ModalFactory& modals);

    // Takes the name of a QuestTab value, not its number. Reload passes the current tab back
    // through here to apply it again after a fetch.
    void Filter(const std::string& filter);
    Task<> Reload();
    /// Called by the rank indicator's clip.
    void UpdateRankVisuals();
    /// Called by the rank indicator's clip, at its end.
    void ContinueRankUpSequence();

private:
    void Awake() override;
    void OnEnable() override;
    // The notice for an empty tab is placed under this node too, among the rows.
    Node RowParent() const override { return _parent; }
    Ref<QuestEntryView> CreateRow(const std::shared_ptr<QuestModel>& quest) override;
    bool OnRowRemoved(const Ref<QuestEntryView>& row, const std::shared_ptr<QuestModel>& quest) override;

    void MakeRows();
    Task<> HandlePageChanged(Page previous, Page current);
    void UpdatePointsTexts();
    void UpdateRankProgress(int required, float delay);
    void ShowProgressTexts(double points, int required, bool showsRequirement) const;
    void ShowCompleted(bool completed) const;
    void UpdateRank(const std::shared_ptr<RankModel>& rank);
    void DrawHeader(const RankModel& rank) const;
    void UpdateLoyaltyMultiplier(float value) const;
    void CompleteRankProgress(int required);
    void OnRankUpProgressComplete();
    Task<> OpenRankUpOverlay();
    void OnRankUpOverlayClose();
    void AnimateBar(float target, float delay);
    // The step receives each number on the way to the target. The optional follow-up runs once the
    // target is reached, which is how CompleteRankProgress leads on to the overlay.
    void AnimatePoints(double target, float delay, std::function<void(double)> step, std::function<void()> done = {});

    QuestFactory& _factory;
    AccountQuestsModel& _quests;
    QuestsController& _controller;
    const RankBadgeIconContainer& _badges;
    PageModel& _pages;
    FocusChangeProvider& _focus;
    ModalFactory& _modals;

    Child<> _parent{this, "parent"};
    Child<> _pointsDestination{this, "pointsDestination"};
    Child<Text> _rankNameText{this, "rankNameText"};
    Child<Text> _rankSubRankText{this, "rankSubRankText"};
    Child<Text> _nextRankSubRankText{this, "nextRankSubRankText"};
    Child<Text> _nextRankSubRankCompletedText{this, "nextRankSubRankCompletedText"};
    Child<Text> _loyaltyMultiplierText{this, "loyaltyMultiplierText"};
    Child<Text> _progressText{this, "progressText"};
    Child<Text> _crystalsText{this, "crystalsText"};
    Child<Image> _rankIcon{this, "rankIcon"};
    Child<Image> _nextRankIcon{this, "nextRankIcon"};
    Child<Image> _nextRankCompletedIcon{this, "nextRankCompletedIcon"};
    Child<Slider> _progressSlider{this, "progressSlider"};
    Child<Animator> _rankIndicatorAnimator{this, "rankIndicatorAnimator"};
    // This list and the two after it are indexed by the value of the tab, so adding a QuestTab
    // value means adding a child to each in the same position.
    Children<> _tabObjects{this, "tabObjects"};
    Children<Image> _tabBackgrounds{this, "tabBackgrounds"};
    Children<Text> _tabTexts{this, "tabTexts"};
    // Shown while the requirement is not met, and hidden when the completed objects show.
    // ShowCompleted switches both lists together, so one object should not be in both.
    Children<> _incompletedProgressObjects{this, "incompletedProgressObjects"};
    Children<> _completedProgressObjects{this, "completedProgressObjects"};
    Setting<Color> _activeTabColor{this, "activeTabColor", Color{1, 1, 1, 1}};
    Setting<Color> _inactiveTabColor{this, "inactiveTabColor", Color{0.5f, 0.5f, 0.5f, 1}};
    /// By the value of the tab.
    Setting<std::vector<Sprite>> _questIconsByTab{this, "questIconsByTab"};
    Setting<Template> _emptyRow{this, "emptyRow"};
    Child<ScrollView> _scrollArea{this, "scrollArea"};

    // Keyed by the quest's pointer, not its content, so two separate objects for the same quest
    // would count as two. CreateRow and OnRowRemoved keep it in step with the list.
    std::map<std::shared_ptr<QuestModel>, Ref<QuestEntryView>> _questEntryViews;
    // The tab shown at first. It is kept apart from the rows, so a choice made before they exist
    // still applies when they are created.
    QuestTab _currentQuestsTabFilter = QuestTab::ONCE;
    // The number on the screen, which can trail the model's total during an animation. Each new
    // count starts from it.
    double _currentPoints = 0;
    // The bar and the points have a lifetime each, so restarting one leaves the other running.
    // Both are made from the page's own lifetime, as their tweens use the page's slider and
    // fields.
    Lifetime _barAnimation{Life()};
    Lifetime _pointsAnimation{Life()};
    // Null until the first rank arrives, which is how UpdateRank tells a first showing from a
    // rank-up. During a rank-up it already holds the new rank while the header still draws the
    // old.
    std::shared_ptr<RankModel> _currentRank;
    Node _emptyRowInstance;
    // Raised when the page is first opened and not lowered again. Until then Filter cannot tell an
    // empty tab from rows that do not exist yet.
    bool _areRowsMade = false;
    // Set from the arrival of a later rank until ContinueRankUpSequence. If that call does not
    // come, the header stops following the points.
    bool _isRankingUp = false;
};

/// Opens the quests page from the world pages, and glows while a quest waits to be claimed.
class QuestButtonView : public Component {
public:
    static inline const std::string QUESTS_FEATURE_NAME = "QUESTS";

    QuestButtonView(PageModel& pages, AccountQuestsModel& quests, GameFeaturesModel& features)
        : _pages(pages), _quests(quests), _features(features) {}

    // Only sets the page. The quests page sees the change through its own subscription and does
    // the loading.
    void ShowQuestsPage() { _pages.CurrentPage.Set(Page::QUESTS); }

private:
    void Start() override;
    void UpdateVisibility(Page page) const;

    PageModel& _pages;
    AccountQuestsModel& _quests;
    GameFeaturesModel& _features;
    Child<> _claimableEffect{this, "claimableEffect"};
    Child<> _button{this, "button"};
};

/// Celebrates a new quest rank.
class MissionsRankUpOverlay : public CelebrationModalView {
public:
    explicit MissionsRankUpOverlay(const RankBadgeIconContainer& badges) : _badges(badges) {}

    // The rank must not be null. The callback goes on to the base class, and QuestsView uses it to
    // start the next step of its sequence.
    void Initialize(const std::shared_ptr<RankModel>& rank, std::function<void()> onClose);

private:
    const RankBadgeIconContainer& _badges;
    Child<Text> _titleText{this, "titleText"};
    Child<Image> _divisionImage{this, "divisionImage"};
    Child<Text> _subRankText{this, "subRankText"};
};

/// Where the claimed points land: it pulses with each.
class QuestViewCrystalsIndicator : public Component, public IUIElementSpawnerTarget {
public:
    // Called through the spawner's target interface, so the indicator needs to know nothing of
    // quests or amounts.
    void OnSpawnerReachedTarget() override { _pulseAnimator.Play("CrystalsArrived"); }

private:
    Child<Animator> _pulseAnimator{this, "pulseAnimator"};
};

/// A quest's text, with a way to where it is played.
class MissionsInfoModalView : public Component {
public:
    MissionsInfoModalView(PageModel& pages, Device& device) : _pages(pages), _device(device) {}

    void Initialize(const std::string& title, const std::string& description, std::string actionLink,
                    bool isForeshadowed, const std::shared_ptr<RankModel>& rank);
    void GoThereCallback();
    // Destroys the component, so a caller inside the class must not use its fields afterwards.
    void Close() { Destroy(); }

private:
    PageModel& _pages;
    Device& _device;
    Child<Text> _titleText{this, "titleText"};
    Child<Text> _descriptionText{this, "descriptionText"};
    Child<> _actionLinkButton{this, "actionLinkButton"};
    Child<> _requiredRankInfo{this, "requiredRankInfo"};
    Child<NextRankBadgeView> _requiredRankBadgeView{this, "requiredRankBadgeView"};
    // Kept from Initialize until the button is pressed, when GoThereCallback chooses between the
    // browser and the town.
    std::string _actionLink;
};

} // namespace Trelk::Core::inline Views
