#pragma once

#include "platform/engine/Component.h"
#include "progression/models/ResearchModel.h"

namespace Trelk {
class ParticleSystem;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaModel;
class HalvoraModel;
class LandPlotModel;
class ResearchTreeModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
}

namespace Trelk::Core::inline Factories {
class PlotFactory;
class PlotUIFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

class ISpecializedAreaView;
class PlotWorldView;
class StoragePlotView;
class WorkerHutPlotView;

/// One terrace of a land plot. It connects the area's storage to its producers, and keeps its look in step with
/// the area's resource, that resource's research and the player's level.
class AreaView : public Component {
public:
    AreaView(Container& container, PlotFactory& plotFactory, PlotUIFactory& plotUIFactory,
             ResearchTreeModel& researchTreeModel, HalvoraModel& halvoraModel, AccountModel& accountModel);

    /// Raises when the plot has no area at this view's position.
    void Initialize(std::shared_ptr<LandPlotModel> landPlotModel, const Node& uiParent,
                    AbstractHalvoraController& halvoraController);

    const std::shared_ptr<AreaModel>& Area() const { return _areaModel; }
    const std::shared_ptr<LandPlotModel>& LandPlot() const { return _landPlot; }
    /// The middle of the terrace.
    Node AreaUIHook() const { return _areaUIHook; }
    bool IsResourceAssigned() const;

    void HideAreaUI() const { _areaUiParent.SetActive(false); }
    void ShowAreaUI() const { _areaUiParent.SetActive(true); }
    /// Shows or hides the worker hut, if the area may have one.
    void SetAreaActive(bool active) const;
    void ActivateFactoryVisuals(bool active) const;

    Task<> PlayChangeResourceAnimation();
    /// Calls back when the weeds are nearly cleared, also if the town is left meanwhile.
    Task<> PlayClaimAnimation(std::function<void()> onAnimationFinished);

    ResearchState CurrentResearchState = ResearchState::LOCKED;

private:
    /// What a terrace can look like.
    enum class Look { Overgrown, Foreshadowed, Cleared };

    void Specialize();
    void InitializeStorage();
    void ConnectStorageToProducers();
    void OnAreaSymbolChanged(const std::string& symbol);
    void UpdateArea();
    ResearchState ShownResearchState() const;
    bool IsNextToResearch() const;
    void SetLook(Look look) const;
    Task<> HideParticlesWhenDone();

    Container& _container;
    PlotFactory& _plotFactory;
    PlotUIFactory& _plotUIFactory;
    ResearchTreeModel& _researchTreeModel;
    HalvoraModel& _halvoraModel;
    AccountModel& _accountModel;

    Child<StoragePlotView> _storagePlotView{this, "storagePlotView"};
    OptionalChild<WorkerHutPlotView> _workerHutPlotView{this, "workerHutPlotView"};
    Children<PlotWorldView> _plotWorldViews{this, "plotWorldViews"};
    Setting<int> _landPlotPosition{this, "landPlotPosition"};
    Child<> _areaUIHook{this, "areaUIHook"};
    Child<> _areaSign{this, "areaSign"};
    Child<> _lockedElements{this, "lockedElements"};
    Child<> _unlockedElements{this, "unlockedElements"};
    Child<> _foreshadowElements{this, "foreshadowElements"};
    Child<> _foreshadowSign{this, "foreshadowSign"};
    Child<ParticleSystem> _assignResourceParticles{this, "assignResourceParticles"};
    Setting<float> _unlockAnimationOffset{this, "unlockAnimationOffset", 0.3f};
    Setting<bool> _isFullyLocked{this, "isFullyLocked", false};

    std::shared_ptr<LandPlotModel> _landPlot;
    std::shared_ptr<AreaModel> _areaModel;
    std::shared_ptr<ResearchModel> _researchModel;
    std::shared_ptr<ISpecializedAreaView> _specializationView;
    AbstractHalvoraController* _halvoraController = nullptr;
    Node _areaUiParent;
    Lifetime _researchSubscription{Life()};
};

} // namespace Trelk::Core::inline Views
