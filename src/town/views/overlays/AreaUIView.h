/*
 * Declares a component that sums up the state of an area and its research in one Look value and
 * displays the sign from it. The look functions are const and return a Look, while Show takes one,
 * so deciding what to display stays apart from displaying it. Services and shared models come in
 * by reference through the constructor; the area and its research are held by shared pointers that
 * start out null. The player's actions are coroutines, so the state read before a suspension may
 * have changed by the time they resume.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaModel;
class IResearchCentre;
class ResearchModel;
class ResearchTreeModel;
class RunningResearchModel;
}

namespace Trelk::Core::inline Controllers {
class AreaController;
class ResearchController;
class ResourceController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
class OffscreenIndicatorsFactory;
}

namespace Trelk::Core::inline Views {

class AreaView;
class ButtonView;
class GameView;
class ProgressWithLabelView;
class ResourceView;
class RewardedAdButtonView;
class TriggerTextHintView;

/// The sign over an area that does not produce yet. Through it the player buys a flexible area and chooses its
/// resource, and starts, speeds up, cancels and claims that resource's research.
class AreaUIView : public Component {
public:
    /// In milliseconds: a research with less left can no longer be cancelled.
    static constexpr double CANCEL_RESEARCH_MIN_TIME = 3600000;

    AreaUIView(ResearchTreeModel& researchTreeModel, ResearchController& researchController,
               ResourceController& resourceController, AreaController& areaController, AccountModel& accountModel,
               const IResearchCentre& researchCentre, ResourceContainer<Sprite>& iconContainer,
               ModalFactory& modalFactory, OffscreenIndicatorsFactory& offscreenIndicatorsFactory, GameView& gameView);

    void Initialize(AreaView& areaWorldView, const std::string& areaWorldName);
    void UpdateUI();

    Task<> Unlock();
    Task<> ClaimUnlock();
    Task<> CancelResearch();
    Task<> ShowSelectResourcesModal();
    void OnSkipTimeAdFinished();

private:
    /// Which parts of the sign show.
    struct Look {
        // Every flag starts false, so a default Look shows no part and a function that builds one
        // names just the parts it wants to show.
        bool Sign = false;
        bool Mystery = false;
        bool LockedByLevel = false;
        bool Progress = false;
        bool Claim = false;
        bool Cancel = false;
        bool SkipByAd = false;
        bool SelectResources = false;
        bool Unlock = false;
        bool Cost = false;
        /// The research centre is too small.
        bool NeedsResearchCenter = false;
        /// Why the unlock button is disabled; empty when it is not.
        std::string Obstacle;
        /// A new player's first research waits, disabled without a reason, until they have mined a little.
        bool HeldForTutorial = false;

        // The defaulted comparison covers each field, the obstacle's text included: two looks that
        // differ just in the reason count as different. A field added later joins the comparison
        // without further work.
        bool operator==(const Look&) const = default;
    };

    void Update() override;
    void OnDestroy() override;

    void InitializeOwnArea();
    void OnSymbolChanged(const std::string& symbol);
    void FollowResearch();

    Look CurrentLook() const;
    Look UnassignedLook() const;
    Look RunningLook() const;
    Look LockedLook() const;
    bool IsFirstTutorialStep() const;
    bool IsResearchCenterTooSmall() const;
    void Show(const Look& look);
    // The indicator is a mutable reference, so one function can serve both the claim and the start
    // indicator and replace the handle that the caller holds.
    void PointHere(Node& indicator, bool isWanted) const;
    // Takes the symbol by value on purpose: a coroutine copies its parameters into its own frame,
    // so the text survives a suspension even if the area's symbol changes or the caller's string
    // is gone.
    Task<> CancelConfirmed(std::string symbol);

    // The references own nothing: whatever they refer to must outlive this component. They are
    // bound in the constructor and cannot be rebound afterwards.
    ResearchTreeModel& _researchTreeModel;
    ResearchController& _researchController;
    ResourceController& _resourceController;
    AreaController& _areaController;
    AccountModel& _accountModel;
    const IResearchCentre& _researchCentre;
    ResourceContainer<Sprite>& _iconContainer;
    ModalFactory& _modalFactory;
    OffscreenIndicatorsFactory& _offscreenIndicatorsFactory;
    GameView& _gameView;

    Child<> _panel{this, "panel"};
    Child<ButtonView> _unlockButton{this, "unlockButton"};
    Child<TriggerTextHintView> _triggerTextHintView{this, "triggerTextHintView"};
    Child<TriggerTextHintView> _disabledUnlockHint{this, "disabledUnlockHint"};
    Child<> _signIcon{this, "signIcon"};
    Child<> _mysteryIcon{this, "mysteryIcon"};
    Child<> _lockedByLevel{this, "lockedByLevel"};
    Child<Text> _unlockLevelText{this, "unlockLevelText"};
    Child<Text> _researchCenterText{this, "researchCenterText"};
    Child<Text> _resourceNameText{this, "resourceNameText"};
    Child<Image> _resourceImage{this, "resourceImage"};
    Child<Image> _claimResourceImage{this, "claimResourceImage"};
    Child<ProgressWithLabelView> _unlockProgress{this, "unlockProgress"};
    Child<> _claimButton{this, "claimButton"};
    Child<> _cancelResearchButton{this, "cancelResearchButton"};
    Child<> _selectResourcesButton{this, "selectResourcesButton"};
    Child<ResourceView> _areaUnlockCostView{this, "areaUnlockCostView"};
    Child<RewardedAdButtonView> _skipResearchTimeButton{this, "skipResearchTimeButton"};
    // Declared optional, unlike the children above, so code that uses it must allow for a sign
    // without this effect.
    OptionalChild<> _adBoosterEffect{this, "adBoosterEffect"};
    Setting<bool> _isFullyLocked{this, "isFullyLocked", false};

    Ref<AreaView> _areaView;
    std::shared_ptr<AreaModel> _area;
    std::shared_ptr<ResearchModel> _researchModel;
    std::shared_ptr<RunningResearchModel> _runningResearchModel;
    // Empty is a state of its own, unequal to any Look, even one with all flags false. A
    // comparison with the first computed look therefore reports a difference.
    std::optional<Look> _look;
    bool _claimAnimationRunning = false;
    // A lifetime nested in the component's own. Subscriptions tied to one resource can end when
    // the resource changes, while those bound directly to Life() carry on.
    Lifetime _resourceSpecificSubscriptions{Life()};
    Node _claimResearchOffscreenIndicator;
    Node _startResearchOffscreenIndicator;
};

} // namespace Trelk::Core::inline Views
