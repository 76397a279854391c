/*
 * Runs the quests page, its button and its two modals. Opening the page makes the rows once,
 * fetches the quests and filters the rows by tab, while changes of points and rank drive the
 * header. A rise in rank is a chain of steps: UpdateRank fills the bar to the old requirement, the
 * end of that count opens the overlay, closing the overlay plays a clip, and
 * ContinueRankUpSequence draws the new rank. _isRankingUp holds back ordinary point updates until
 * the chain has ended.
 */
#include "engagement/views/quests/QuestsView.h"

#include "app/models/GameFeaturesModel.h"
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "engagement/controllers/QuestsController.h"
#include "engagement/factories/EngagementModals.h"
#include "engagement/factories/QuestFactory.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/views/quests/QuestContainers.h"
#include "platform/engine/Tween.h"
#include "platform/kits/Device.h"
#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(QuestsView, Filter, Reload, UpdateRankVisuals, ContinueRankUpSequence);
HALVORA_COMPONENT(QuestButtonView, ShowQuestsPage);
HALVORA_COMPONENT(MissionsRankUpOverlay, Close);
HALVORA_COMPONENT(QuestViewCrystalsIndicator);
HALVORA_COMPONENT(MissionsInfoModalView, GoThereCallback, Close);

namespace {

// Shared by the bar and the points, so that both arrive together when started with the same delay.
constexpr Seconds AnimationLength{1};

} // namespace

QuestsView::QuestsView(QuestFactory& factory, AccountQuestsModel& quests, QuestsController& controller,
                       const RankBadgeIconContainer& badges, PageModel& pages, FocusChangeProvider& focus,
                       ModalFactory& modals)
    : _factory(factory),
      _quests(quests),
      _controller(controller),
      _badges(badges),
      _pages(pages),
      _focus(focus),
      _modals(modals) {}

void QuestsView::Awake() {
    _quests.QuestPoints.Subscribe(Life(), [this] { UpdatePointsTexts(); });
    _quests.Rank.Subscribe(Life(), [this](const std::shared_ptr<RankModel>& rank) { UpdateRank(rank); });
    _quests.LoyaltyMultiplier.Subscribe(Life(), [this](float value) { UpdateLoyaltyMultiplier(value); });
    // Pairwise brings the page that was left along with the one now open. HandlePageChanged needs
    // both, as it acts on leaving the quests page too.
    _pages.CurrentPage.Observe().Pairwise().Subscribe(Life(), [this](const Pair<Page>& pages) {
        LogExceptionIfFaulted(HandlePageChanged(pages.Previous, pages.Current));
    });
}

void QuestsView::OnEnable() {
    _focus.OnFocusGained.Subscribe(WhileEnabled(), [this] { LogExceptionIfFaulted(Reload()); });
}

// Also runs for quests that arrive after the page was opened, so the row is set against the chosen
// tab here and does not wait for the next Filter. Recording it in _questEntryViews is what lets
// Filter find it later.
Ref<QuestEntryView> QuestsView::CreateRow(const std::shared_ptr<QuestModel>& quest) {
    const auto entry = _factory.CreateQuestEntry(quest, _pointsDestination, RowParent());
    // The tab's value is the index into the icons. A tab beyond the end of the list makes at()
    // throw, before the row is recorded.
    entry->SetQuestTypeIcon(_questIconsByTab->at(static_cast<size_t>(quest->Tab)));
    entry->SetActive(quest->Tab == _currentQuestsTabFilter);
    _questEntryViews[quest] = entry;
    return entry;
}

bool QuestsView::OnRowRemoved(const Ref<QuestEntryView>&, const std::shared_ptr<QuestModel>& quest) {
    // Without this, Filter would go on switching a removed row and would count it when deciding
    // whether a tab is empty.
    _questEntryViews.erase(quest);
    return true;
}

void QuestsView::MakeRows() {
    // The page is in the scene from the start, but most players open it seldom: its rows wait until it is first
    // opened, and then follow the quests as they come and go.
    if (!std::exchange(_areRowsMade, true)) {
        // The flag was raised by std::exchange before this call, so a second opening of the page
        // skips it.
        Initialize(_quests.Quests);
    }
}

Task<> QuestsView::HandlePageChanged(Page previous, Page current) {
    if (current == Page::QUESTS) {
        // The rows come before the fetch, so quests already in the model can be seen while the new
        // ones load.
        MakeRows();
        co_await Reload();
    } else if (previous == Page::QUESTS) {
        _scrollArea.SetNormalizedPosition({0, 1});
    }
}

Task<> QuestsView::Reload() {
    co_await WithLoadingStatus(_controller.FetchQuests());
    // The tab is read after this wait, not before it, so a tab that the player picks during the
    // fetch stays chosen. An exception that leaves the wait skips the filtering and reaches the
    // caller.
    Filter(EnumName(_currentQuestsTabFilter));
}

void QuestsView::Filter(const std::string& filter) {
    _currentQuestsTabFilter = ParseEnum<QuestTab>(filter);
    // A tab says that it has no quests only once the rows are there to be counted.
    bool isEmpty = _areRowsMade;
    for (const auto& [quest, entry] : _questEntryViews) {
        const bool shown = quest->Tab == _currentQuestsTabFilter;
        entry->SetActive(shown);
        // One matching row is enough to clear the flag for good. With two quests, the first in the
        // chosen tab and the second in another, it goes from true to false and stays false.
        isEmpty = isEmpty && !shown;
    }
    // The notice is created for the first empty tab that is met, then kept and only shown or
    // hidden.
    if (isEmpty && !_emptyRowInstance) {
        _emptyRowInstance = Instantiate(*_emptyRow, RowParent());
    }
    _emptyRowInstance.SetActive(isEmpty);
    // The tab's value is its index in the three lists below, so their children must stand in the
    // order of QuestTab. Each loop stops at the size of its own list.
    const int selected = static_cast<int>(_currentQuestsTabFilter);
    for (int tab = 0; tab < std::ssize(_tabObjects); ++tab) {
        _tabObjects[tab].SetActive(tab == selected);
    }
    for (int tab = 0; tab < std::ssize(_tabBackgrounds); ++tab) {
        _tabBackgrounds[tab].SetColor(tab == selected ? *_activeTabColor : *_inactiveTabColor);
    }
    for (int tab = 0; tab < std::ssize(_tabTexts); ++tab) {
        _tabTexts[tab].SetColor(tab == selected ? *_activeTabColor : *_inactiveTabColor);
    }
}

void QuestsView::UpdateLoyaltyMultiplier(float value) const {
    // Only the part above 1 is a bonus: 1.25 gives 0.25 to show as a percentage. A multiplier
    // below 1 shows as zero, not as a negative bonus.
    _loyaltyMultiplierText.SetText("<sprite name=\"warp_crystal\"> +" + ToPercent(std::max(0.f, value - 1), 2));
}

void QuestsView::UpdatePointsTexts() {
    // During a rank-up the count towards the old requirement must reach its end, because its last
    // step opens the overlay. A new animation here would replace it. Points skipped now are read
    // afresh in ContinueRankUpSequence.
    if (_isRankingUp) {
        return;
    }
    const auto& rank = _quests.Rank.Value();
    // With no rank yet the requirement is 0, so a total of 0 or more is taken as completed and
    // shows without a requirement.
    UpdateRankProgress(rank ? rank->NextRankRequiredPoints : 0, ProgressAnimationDelay);
}

void QuestsView::ShowCompleted(bool completed) const {
    for (const Node& shown : _completedProgressObjects) {
        shown.SetActive(completed);
    }
    for (const Node& shown : _incompletedProgressObjects) {
        shown.SetActive(!completed);
    }
}

void QuestsView::UpdateRankProgress(int required, float delay) {
    const BigInteger& points = _quests.QuestPoints.Value();
    // Compared as BigInteger, so that a large total is not rounded before the decision. The
    // conversion to double serves only the display.
    const bool completed = points >= BigInteger(required);
    ShowCompleted(completed);
    const bool showsRequirement = required > 0;
    if (completed) {
        // The top rank's total still shows, without a bar to fill.
        _currentPoints = points.ToDouble();
        ShowProgressTexts(_currentPoints, required, showsRequirement);
        return;
    }
    // With 30 points of 120 the bar moves to 0.25. A requirement below 1 is kept out of the
    // division and gives a full bar.
    AnimateBar(required < 1 ? 1.f : static_cast<float>(points.ToDouble() / required), delay);
    AnimatePoints(points.ToDouble(), delay, [this, required, showsRequirement](double shown) {
        ShowProgressTexts(shown, required, showsRequirement);
    });
}

// Takes a double because the count passes through fractions on its way. The crystals text shows
// the total alone, even when the progress text adds the requirement.
void QuestsView::ShowProgressTexts(double points, int required, bool showsRequirement) const {
    const std::string shown = ToGameString(points);
    _progressText.SetText(showsRequirement ? shown + "/" + ToGameString(required) : shown);
    _crystalsText.SetText(shown);
}

void QuestsView::AnimateBar(float target, float delay) {
    _barAnimation.Reset();
    // The tween starts from where the slider stands, so a change that arrives midway goes on
    // without a jump. From 0.2 to 0.6, it passes 0.4 when t is 0.5.
    const float from = _progressSlider.GetValue();
    const Slider slider = _progressSlider;
    Tween(
        _barAnimation, AnimationLength, Ease::OutCubic,
        [slider, from, target](float t) { slider.SetValue(from + (target - from) * t); }, Seconds(delay));
}

void QuestsView::AnimatePoints(double target, float delay, std::function<void(double)> step,
                               std::function<void()> done) {
    _pointsAnimation.Reset();
    const double from = _currentPoints;
    Tween(
        _pointsAnimation, AnimationLength, Ease::OutCubic,
        [this, from, target, step = std::move(step), done = std::move(done)](float t) {
            // Stored at each step, so that the next count begins from the number last shown, even
            // if this one is cut short.
            _currentPoints = from + (target - from) * t;
            step(_currentPoints);
            // The follow-up belongs to the last step, so a count that is replaced before it ends
            // does not run it. An empty function is allowed and skipped.
            if (t >= 1 && done) {
                done();
            }
        },
        Seconds(delay));
}

void QuestsView::UpdateRank(const std::shared_ptr<RankModel>& rank) {
    if (!rank) {
        return;
    }
    const auto previous = _currentRank;
    if (!previous) {
        _currentRank = rank;
    }
    // For a later rank this still draws the old one, since _currentRank changes only below. The
    // header has to keep the old rank until the overlay has closed.
    DrawHeader(*_currentRank);
    if (!previous) {
        // The first rank shows how far its own points are, or the header keeps the look of the one before.
        UpdatePointsTexts();
        return;
    }
    _isRankingUp = true;
    // From here on the field holds the new rank, which the overlay and the clip's calls read. The
    // old one lives on in previous, just long enough to give its requirement.
    _currentRank = rank;
    CompleteRankProgress(previous->NextRankRequiredPoints);
}

void QuestsView::DrawHeader(const RankModel& rank) const {
    _rankNameText.SetText(rank.Name);
    _rankSubRankText.SetText(std::to_string(rank.SubRank));
    const std::string next = rank.NextSubRank ? std::to_string(*rank.NextSubRank) : "";
    _nextRankSubRankText.SetText(next);
    _nextRankSubRankCompletedText.SetText(next);
    _rankIcon.SetSprite(_badges.GetSprite(rank.RankId));
    _nextRankIcon.SetSprite(_badges.GetSprite(rank.NextRankId));
    _nextRankCompletedIcon.SetSprite(_badges.GetSprite(rank.NextRankId));
}

// Counts to the old requirement whatever the real total is. If 30 is showing, 120 was required and
// the player now has 150, the text runs from 30/120 to 120/120, and the other 30 follow in
// ContinueRankUpSequence.
void QuestsView::CompleteRankProgress(int required) {
    AnimateBar(1, ProgressAnimationDelay);
    AnimatePoints(
        required, ProgressAnimationDelay, [this, required](double shown) { ShowProgressTexts(shown, required, true); },
        [this] { OnRankUpProgressComplete(); });
}

void QuestsView::OnRankUpProgressComplete() {
    ShowCompleted(true);
    _rankIndicatorAnimator.Play(RankHighlightAnimID);
    LogExceptionIfFaulted(OpenRankUpOverlay());
}

Task<> QuestsView::OpenRankUpOverlay() {
    co_await CreateMissionsRankUpOverlay(_modals, _currentRank, [this] { OnRankUpOverlayClose(); });
}

void QuestsView::OnRankUpOverlayClose() {
    _rankIndicatorAnimator.Play(RankChangeAnimID);
}

// Changes only the completed look of the next badge. The rest of the header still shows the old
// rank until ContinueRankUpSequence redraws it.
void QuestsView::UpdateRankVisuals() {
    if (!_currentRank) {
        return;
    }
    _nextRankSubRankCompletedText.SetText(_currentRank->NextSubRank ? std::to_string(*_currentRank->NextSubRank) : "");
    _nextRankCompletedIcon.SetSprite(_badges.GetSprite(_currentRank->NextRankId));
}

void QuestsView::ContinueRankUpSequence() {
    if (!_currentRank) {
        return;
    }
    // Must come before UpdateRankProgress, because AnimateBar starts from the slider's present
    // value. With 150 points and a new requirement of 300, the bar runs from 0 to 0.5 while the
    // points count from 120 to 150.
    _progressSlider.SetValue(0);
    // The points count on from the requirement just reached.
    UpdateRankProgress(_currentRank->NextRankRequiredPoints, 0);
    // UpdateRankProgress was called directly above because UpdatePointsTexts returns early while
    // this flag is set. Lowering it lets later changes of points through again.
    _isRankingUp = false;
    DrawHeader(*_currentRank);
}

void QuestButtonView::Start() {
    _pages.CurrentPage.Subscribe(Life(), [this](Page page) { UpdateVisibility(page); });
    _quests.UnclaimedQuests.Subscribe(Life(), [this](int unclaimed) { _claimableEffect.SetActive(unclaimed > 0); });
    if (!_features.IsInitialized.Value()) {
        // The button depends on the features as well as the page, so it is judged again once they
        // are ready, even if the page has not changed. First() limits this to one call.
        WhenInitialized(_features).First().Subscribe(Life(), [this] { UpdateVisibility(_pages.CurrentPage.Value()); });
    }
}

void QuestButtonView::UpdateVisibility(Page page) const {
    _button.SetActive(_features.IsFeatureEnabled(QUESTS_FEATURE_NAME) && PageModel::IsWorldPage(page));
}

void MissionsRankUpOverlay::Initialize(const std::shared_ptr<RankModel>& rank, std::function<void()> onClose) {
    _titleText.SetText(rank->Name);
    _divisionImage.SetSprite(_badges.GetSprite(rank->RankId));
    _subRankText.SetText(std::to_string(rank->SubRank));
    // Named with its class because this Initialize hides the one in the base. The rank is read
    // without a check above, so it must not be null.
    CelebrationModalView::Initialize(std::move(onClose));
}

void MissionsInfoModalView::Initialize(const std::string& title, const std::string& description, std::string actionLink,
                                       bool isForeshadowed, const std::shared_ptr<RankModel>& rank) {
    _titleText.SetText(title);
    _descriptionText.SetText(description);
    // The link has to be tested before the next line moves it away, since a moved string can no
    // longer be relied on to hold its text. A foreshadowed quest gets no button, even with a link.
    _actionLinkButton.SetActive(!isForeshadowed && !actionLink.empty());
    _actionLink = std::move(actionLink);
    _requiredRankInfo.SetActive(isForeshadowed);
    _requiredRankBadgeView->SetVisible(isForeshadowed);
    _requiredRankBadgeView->SetRank(rank);
}

void MissionsInfoModalView::GoThereCallback() {
    // A web link leaves the game for the browser; anything else leads back to the town.
    if (_actionLink.starts_with("https")) {
        _device.OpenUrl(_actionLink);
    } else {
        _pages.CurrentPage.Set(Page::HALVORA);
    }
    // Comes last because it destroys the modal, whose fields the lines above still use.
    Close();
}

} // namespace Trelk::Core::inline Views
