/*
 * Decides what the sign over an area shows and runs the actions of its buttons. Changes in the
 * area, its research, the account and the research centre all lead to UpdateUI, which computes a
 * Look from the current state and hands it to Show only if it differs from the last one. Update
 * moves just the progress bar between such changes. Initialize must come first, as it sets the
 * area and the models that the handlers read. While a claim plays, UpdateUI holds still and the
 * look stays frozen.
 */
#include "town/views/overlays/AreaUIView.h"

#include "app/utils/Loader.h"
#include "app/utils/Localization.h"
#include "app/utils/ReactiveExtensionMethods.h"
#include "app/utils/Utils.h"
#include "platform/reactive/ScopeExit.h"
#include "progression/controllers/ResearchController.h"
#include "progression/models/ResearchTreeModel.h"
#include "services/views/RewardedAdButtonView.h"
#include "state/controllers/AreaController.h"
#include "state/controllers/ResourceController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/LandPlotModel.h"
#include "town/factories/TownModals.h"
#include "town/models/IResearchCentre.h"
#include "town/views/areas/AreaView.h"
#include "ui/factories/CommonModals.h"
#include "ui/factories/OffscreenIndicatorsFactory.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/dialogs/TextHintView.h"
#include "ui/views/layout/Trackers.h"
#include "ui/views/navigation/GameView.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AreaUIView, Unlock, ClaimUnlock, CancelResearch, ShowSelectResourcesModal, OnSkipTimeAdFinished);

namespace {

constexpr auto SkipTimePlacement = "skipResearchTime_halvora";

constexpr auto CancelResearchTitleLocalizationKey = "area_view_cancel_research_title";
constexpr auto CancelResearchBodyLocalizationKey = "area_view_cancel_research_body";
constexpr auto NoParallelResearchesLocalizationKey = "area_view_no_parallel_researches";
constexpr auto NotEnoughResourcesLocalizationKey = "area_view_not_enough_resources";

// A new player's first research waits until they have mined a little.
constexpr auto FirstResearch = "MUD";
// The first research is held back while the player has fewer than FirstResourceAmount of this: 2
// still hold it, 3 release it.
constexpr auto FirstResource = "EARTH";
constexpr int FirstResourceAmount = 3;

} // namespace

AreaUIView::AreaUIView(ResearchTreeModel& researchTreeModel, ResearchController& researchController,
                       ResourceController& resourceController, AreaController& areaController,
                       AccountModel& accountModel, const IResearchCentre& researchCentre,
                       ResourceContainer<Sprite>& iconContainer, ModalFactory& modalFactory,
                       OffscreenIndicatorsFactory& offscreenIndicatorsFactory, GameView& gameView)
    : _researchTreeModel(researchTreeModel),
      _researchController(researchController),
      _resourceController(resourceController),
      _areaController(areaController),
      _accountModel(accountModel),
      _researchCentre(researchCentre),
      _iconContainer(iconContainer),
      _modalFactory(modalFactory),
      _offscreenIndicatorsFactory(offscreenIndicatorsFactory),
      _gameView(gameView) {}

// The view, the area and the running research are stored before the subscriptions at the end,
// because their handlers read all three.
void AreaUIView::Initialize(AreaView& areaWorldView, const std::string& areaWorldName) {
    _areaView = &areaWorldView;
    _area = areaWorldView.Area();
    _runningResearchModel = _researchTreeModel.GetRunningResearchModel(areaWorldName);
    if (const auto tracker = GetNode().GetComponent<WorldTrackerUI>()) {
        tracker->Target = areaWorldView.AreaUIHook();
    }
    if (_area->IsInMyWorld) {
        InitializeOwnArea();
    }
    _area->Symbol.Subscribe(Life(), [this](const std::string& symbol) { OnSymbolChanged(symbol); });
    _area->IsLocked.Changed().Subscribe(Life(), [this] { UpdateUI(); });
}

void AreaUIView::InitializeOwnArea() {
    _skipResearchTimeButton->Initialize(SkipTimePlacement, _area->Symbol.Value());
    _skipResearchTimeButton.GetNode().Set("text",
                                          "-" + ToHumanReadableTime(_researchController.GetResearchTimeSkipAmount()));
    // Only an area that is still locked and has a price needs to follow the account's resources;
    // they decide whether the unlock button is enabled.
    if (const auto& cost = _area->Definition->Cost; cost && _area->IsLocked.Value()) {
        _areaUnlockCostView->Initialize(cost);
        _accountModel.ObserveResourceAmount(cost).Subscribe(Life(), [this] { UpdateUI(); });
    }
}

void AreaUIView::OnSymbolChanged(const std::string& symbol) {
    // An empty symbol means that no resource is assigned, so the old research is dropped along
    // with the subscriptions that follow it.
    if (symbol.empty()) {
        _resourceSpecificSubscriptions.Reset();
        _researchModel = nullptr;
        GetNode().SetName("AreaUIView");
        UpdateUI();
        return;
    }
    // The tree is searched by upper-case id, so "mud" finds MUD. An unknown symbol is logged and
    // leaves the research and the look as they were.
    const auto research = _researchTreeModel.GetById(ToUpper(symbol));
    if (!research) {
        Log::Error("Research type {} not found in research tree", symbol);
        return;
    }

    _researchModel = research;
    GetNode().SetName("AreaUIView_" + symbol);
    _resourceNameText.SetText(symbol);
    _resourceImage.SetSprite(_iconContainer.GetResource(symbol));
    _claimResourceImage.SetSprite(_iconContainer.GetResource(symbol));
    // Levels are counted from zero inside and from one on screen: a RequiredLevel of 4 reads 5,
    // and LockedLook lets it pass at a LevelIndex of 4.
    _unlockLevelText.SetText(std::to_string(research->RequiredLevel + 1));
    // Captures the level by value, so the text does not depend on which research the area has
    // later.
    _researchCenterText.SetTranslated([level = research->ResearchLevel] {
        return Localization::GetLocalizedString("area_view_research_center_level", level);
    });
    if (_area->IsInMyWorld) {
        _skipResearchTimeButton->SetCustomData(symbol);
        FollowResearch();
    }
    UpdateUI();
}

void AreaUIView::FollowResearch() {
    Lifetime& owner = _resourceSpecificSubscriptions;
    // Ends what was subscribed for the previous symbol; without it each change of resource would
    // add another set of handlers.
    owner.Reset();
    const auto update = [this] { UpdateUI(); };
    // The countdown is among the watched values, so UpdateUI may run often. Comparing looks keeps
    // that from touching the nodes each time.
    Watch(owner, update, _researchModel->State, _researchModel->RequiredResearchDone, _accountModel.LevelIndex,
          _runningResearchModel->Symbol, _runningResearchModel->Countdown);
    _researchCentre.FollowResearchCentre(owner, update);
    // The amount of this resource matters only to the first tutorial step, so it is not followed
    // otherwise.
    if (IsFirstTutorialStep()) {
        _accountModel.ObserveResourceAmount(FirstResource).Subscribe(owner, update);
    }
}

void AreaUIView::UpdateUI() {
    // While a claim plays out, the sign keeps the look that it had when the claim began.
    if (!_areaView || _claimAnimationRunning) {
        return;
    }
    const Look look = CurrentLook();
    // An empty _look differs from any look, so after a reset the next call shows its result even
    // if nothing has changed.
    if (std::exchange(_look, look) != look) {
        Show(look);
    }
}

// The order of the checks matters. An area without a resource has no research to ask about, and
// IsFirstTutorialStep reads _researchModel, so the null check has to come before it. A default
// Look switches everything off.
AreaUIView::Look AreaUIView::CurrentLook() const {
    if (!_areaView->IsResourceAssigned()) {
        return UnassignedLook();
    }
    if (!_researchModel) {
        return {};
    }
    // Comes before the general cases, so that the unlock button is already visible, though it
    // cannot be used yet.
    if (IsFirstTutorialStep()) {
        return {.Sign = true, .LockedByLevel = true, .Unlock = true, .HeldForTutorial = true};
    }
    // Such an area offers no action; at most it shows the sign and the level, while its research
    // is active.
    if (*_isFullyLocked) {
        return {.Sign = _researchModel->IsActive(), .LockedByLevel = _researchModel->IsActive()};
    }
    switch (_areaView->CurrentResearchState) {
    case ResearchState::RUNNING:
        return RunningLook();
    case ResearchState::LOCKED:
        return LockedLook();
    case ResearchState::ACTIVE:
        break;
    }
    return {};
}

// Somebody else's area shows only the mystery icon. In the player's own world an unlocked area
// offers the choice of a resource, and a locked one offers the purchase. If the player cannot pay,
// the unlock button still shows but is disabled, with the obstacle as its hint.
AreaUIView::Look AreaUIView::UnassignedLook() const {
    if (!_area->IsInMyWorld) {
        return {.Mystery = true};
    }
    if (!_area->IsLocked.Value()) {
        return {.Mystery = true, .SelectResources = true};
    }
    const auto& cost = _area->Definition->Cost;
    const bool isAffordable = _accountModel.HasSufficientResources(cost);
    return {.Mystery = true,
            .Unlock = true,
            .Cost = cost != nullptr,
            .Obstacle = isAffordable ? "" : Localization::GetLocalizedString(NotEnoughResourcesLocalizationKey)};
}

// Progress and claim exclude each other: at 5 left the bar shows, at 0 the claim button does.
// Cancelling and skipping are for the player's own world only.
AreaUIView::Look AreaUIView::RunningLook() const {
    const bool isOwn = _area->IsInMyWorld;
    const float left = _runningResearchModel->Countdown.Value();
    return {.Sign = true,
            .Progress = left > 0,
            .Claim = left <= 0,
            .Cancel = isOwn && left >= CANCEL_RESEARCH_MIN_TIME,
            .SkipByAd =
                isOwn && left > 0 && _researchModel->Duration >= _researchController.GetMinResearchDurationToSkip()};
}

AreaUIView::Look AreaUIView::LockedLook() const {
    // Compares the researches themselves and not their pointers, so an equal one in another object
    // counts too. A research that is not next in line stays a mystery.
    const bool isNext = std::ranges::any_of(_researchTreeModel.GetNextResearchesToUnlock(),
                                            [this](const auto& next) { return *next == *_researchModel; });
    if (!isNext) {
        return {.Mystery = true};
    }
    if (_accountModel.LevelIndex.Value() < _researchModel->RequiredLevel) {
        return {.Sign = true, .LockedByLevel = true};
    }

    Look look{.Sign = true, .Unlock = _area->IsInMyWorld};
    // Only one obstacle can be shown, and a research centre that is too small goes before a
    // research already running.
    if (look.Unlock && IsResearchCenterTooSmall()) {
        look.NeedsResearchCenter = true;
        look.Obstacle =
            Localization::GetLocalizedString("area_view_upgrade_research_center", _researchModel->ResearchLevel);
    } else if (!_runningResearchModel->Symbol.Value().empty()) {
        look.Obstacle = Localization::GetLocalizedString(NoParallelResearchesLocalizationKey);
    }
    return look;
}

// True only in the player's own world, for MUD that is still locked, with no experience and fewer
// than 3 EARTH. _researchModel must not be null; both callers see to that.
bool AreaUIView::IsFirstTutorialStep() const {
    return _area->IsInMyWorld && _area->Symbol.Value() == FirstResearch &&
           _accountModel.ExperiencePoints.Value() == 0 && _researchModel->State.Value() == ResearchState::LOCKED &&
           GetValueBySymbol(_accountModel.Resources, FirstResource) < FirstResourceAmount;
}

bool AreaUIView::IsResearchCenterTooSmall() const {
    // An equal level is enough: a centre at 3 allows a research of level 3 but not one of level 4.
    return _researchCentre.ResearchCentreLevel() < _researchModel->ResearchLevel;
}

// Puts a whole look on the nodes. Every part is set each time, so nothing is left over from the
// look before.
void AreaUIView::Show(const Look& look) {
    _panel.SetActive(look.Sign || look.Mystery);
    _signIcon.SetActive(look.Sign);
    _mysteryIcon.SetActive(look.Mystery);
    _lockedByLevel.SetActive(look.LockedByLevel);
    _researchCenterText.SetActive(look.NeedsResearchCenter);
    _unlockProgress->SetActive(look.Progress);
    _claimButton.SetActive(look.Claim);
    _cancelResearchButton.SetActive(look.Cancel);
    _selectResourcesButton.SetActive(look.SelectResources);
    _areaUnlockCostView->SetActive(look.Cost);
    _skipResearchTimeButton->SetInteractable(look.SkipByAd);

    _unlockButton->SetActive(look.Unlock);
    // Visible and enabled are separate: an obstacle or the tutorial keeps the button in sight but
    // turns it off.
    _unlockButton->SetEnabled(look.Obstacle.empty() && !look.HeldForTutorial);
    _disabledUnlockHint->UpdateText(look.Obstacle);
    // A button held for the tutorial has no reason to give, and a tap on it opens no empty balloon.
    _disabledUnlockHint->Enabled = !look.Obstacle.empty();
    // The level hint is for signs without an unlock button. The tutorial look has both, so it gets
    // no hint.
    _triggerTextHintView->Enabled = look.LockedByLevel && !look.Unlock;

    // Asking for the sign too leaves out purchases: an area without a resource can have an unlock
    // button but no sign, and gets no pointer.
    PointHere(_startResearchOffscreenIndicator,
              look.Unlock && look.Sign && look.Obstacle.empty() && !look.HeldForTutorial);
    PointHere(_claimResearchOffscreenIndicator, look.Claim);
}

// Can be called repeatedly with the same wish: a wanted indicator is created only if there is
// none.
void AreaUIView::PointHere(Node& indicator, bool isWanted) const {
    if (!isWanted) {
        // The member is emptied as the indicator goes, so that a later wish creates a new one.
        std::exchange(indicator, {}).Destroy();
    } else if (!indicator) {
        indicator = _offscreenIndicatorsFactory
                        .CreateOffscreenIndicator(_areaView->AreaUIHook(), _gameView.OffscreenIndicatorParent())
                        .GetNode();
    }
}

void AreaUIView::Update() {
    // The look is checked first because a progress look implies a research, which is read below.
    if (_area && _area->IsInMyWorld && _look && _look->Progress) {
        const float left = _runningResearchModel->Countdown.Value();
        // With 150 left of a duration of 600 the bar stands at 1 - 0.25 = 0.75.
        _unlockProgress->SetProgress(1 - left / static_cast<float>(_researchModel->Duration));
        _unlockProgress->SetLabel(ToHumanReadableTime(left));
    }
}

void AreaUIView::OnDestroy() {
    // The indicators hang under the game view's own parent, not under this node, so they do not go
    // away with it.
    _startResearchOffscreenIndicator.Destroy();
    _claimResearchOffscreenIndicator.Destroy();
}

Task<> AreaUIView::Unlock() {
    // Both a purchase and a start take the button away until they are over, so that a second tap cannot repeat them.
    // A start that fails leaves it off until the overlay is next brought up to date.
    _unlockButton->SetEnabled(false);
    // Forgetting the look makes the next UpdateUI show its result in full, since the nodes were
    // changed here behind its back.
    _look.reset();
    _areaUnlockCostView->SetActive(false);
    const std::string& symbol = _area->Symbol.Value();
    const auto researched = _resourceController.GetSymbolsAssignableToFlexibleAreas().Researched;
    // A flexible area is bought if it has no resource or one that is already researched. In other
    // cases unlocking means starting the research.
    if (_area->IsFlexibleArea() && (symbol.empty() || std::ranges::count(researched, symbol) > 0)) {
        _areaController.BuyArea(*_area);
    } else if (_researchModel) {
        co_await _researchController.StartResearch(_researchModel);
    }
    // The overlay may be gone by the time the start has finished.
    if (!IsDestroyed()) {
        _unlockButton->SetEnabled(true);
    }
}

Task<> AreaUIView::ClaimUnlock() {
    // Only the claim goes: the sign, its panel and its words stay up while the area is cleared.
    Look claiming = _look.value_or(CurrentLook());
    claiming.Claim = false;
    Show(claiming);
    _look = claiming;
    _resourceImage.SetActive(false);
    _claimAnimationRunning = true;
    // Runs on every way out, a failed claim included, so the look cannot stay frozen. The nodes
    // are touched only if the overlay is still there.
    const ScopeExit thaw([this] {
        _claimAnimationRunning = false;
        if (!IsDestroyed() && TaskLife().IsAlive()) {
            _resourceImage.SetActive(true);
            UpdateUI();
        }
    });

    // Copied before the waits below, so the claim is made for the symbol and plot that the area
    // had when it began.
    const std::string symbol = _area->Symbol.Value();
    const std::string landPlotId = _areaView->LandPlot()->Id();
    co_await _areaView->PlayClaimAnimation([] {});
    co_await _researchController.ClaimResearch(symbol, _area->Id, landPlotId, _area->LandPlotPosition);
    // Comes last, so the area stays locked if the claim fails. UpdateUI, called by this change,
    // still returns early; the scope exit then brings the look up to date.
    _area->IsLocked.Set(false);
}

Task<> AreaUIView::CancelResearch() {
    // Copied, so that the confirmation cancels the research named in the question, even if the
    // area changes while the dialog is open.
    const std::string symbol = _researchModel->Symbol;
    const std::string name = ToLower(symbol);
    co_await CreateConfirmation(
        _modalFactory, Localization::GetLocalizedString(CancelResearchTitleLocalizationKey, name),
        {.okButtonText = Localization::GetLocalizedString("YES"),
         .cancelButtonText = Localization::GetLocalizedString("NO"),
         .bodyText = Format(Localization::GetLocalizedString(CancelResearchBodyLocalizationKey, name), name),
         .okCallback = Life().Guard([this, symbol] { CancelConfirmed(symbol); })});
}

// Owns its symbol, since the coroutine can outlive the callback's argument.
Task<> AreaUIView::CancelConfirmed(std::string symbol) {
    co_await WithLoadingStatus(_researchController.CancelResearch(std::move(symbol)));
    // Reached only once the cancelling has succeeded, so a failure leaves the effect as it was.
    _adBoosterEffect.SetActive(false);
}

Task<> AreaUIView::ShowSelectResourcesModal() {
    co_await CreateSelectAreaResourceModal(_modalFactory, _areaView);
}

void AreaUIView::OnSkipTimeAdFinished() {
    _researchController.SkipResearchTimeByAd(*_runningResearchModel);
    // Switched off first, so that an effect still active from an earlier ad is activated anew.
    _adBoosterEffect.SetActive(false);
    _adBoosterEffect.SetActive(true);
}

} // namespace Trelk::Core::inline Views
