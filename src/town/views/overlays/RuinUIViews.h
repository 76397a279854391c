/*
 * Declares the overlays for a ruined factory, a ruined mine and a factory slot that is not open
 * yet. Each is a PlotUIView that gets its plot through Initialize after construction and ignores
 * clicks on the building itself. The two ruins offer Rebuild instead, which starts an animation on
 * the plot's world view; the controller does the rebuilding from there.
 */
#pragma once

#include "town/views/plots/PlotUIView.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaModel;
class ResearchTreeModel;
class ResourceModel;
struct HalvoraConfigurationModel;
}

namespace Trelk::Core::inline Clients {
class INetworkMonitor;
}

namespace Trelk::Core::inline Controllers {
class HalvoraController;
}

namespace Trelk::Core::inline Views {

class PlotWorldView;
class ResourceView;

/// Offers to rebuild a factory for its price, once the area's resource is researched.
class FactoryRuinUIView : public PlotUIView {
public:
    FactoryRuinUIView(AccountModel& account, HalvoraController& halvoraController, ResearchTreeModel& researchTreeModel,
                      ResourceContainer<Sprite>& iconContainer, HalvoraConfigurationModel& configuration,
                      INetworkMonitor& networkMonitor);

    void Initialize(std::shared_ptr<AreaModel> areaModel, PlotWorldView& worldView, const Node& building,
                    int areaPosition);
    void HandleBuildingClick() override {}
    // Does nothing when offline, when the research is missing or when the purchase fails. The
    // purchase goes through before the animation starts.
    void Rebuild();

private:
    bool IsResearched() const;
    // Reads _buildCost and _areaModel, so it may run only after Initialize has set both.
    void UpdateButtons() const;

    // The services are held by reference and must outlive the view.
    AccountModel& _account;
    HalvoraController& _halvoraController;
    ResearchTreeModel& _researchTreeModel;
    ResourceContainer<Sprite>& _iconContainer;
    HalvoraConfigurationModel& _configuration;
    INetworkMonitor& _networkMonitor;

    Children<ResourceView> _rebuildCostResourceViews{this, "rebuildCostResourceViews"};
    Child<> _activeRebuildButton{this, "activeRebuildButton"};
    Child<> _disabledRebuildButton{this, "disabledRebuildButton"};
    Child<> _costIndicator{this, "costIndicator"};
    Child<> _researchIndicator{this, "researchIndicator"};
    Child<Image> _researchResourceImage{this, "researchResourceImage"};

    Ref<PlotWorldView> _worldView;
    // Shared with the repair callback, which may need the area after this view is gone.
    std::shared_ptr<AreaModel> _areaModel;
    // The price of this one slot; it stays null outside the player's own world, where Initialize
    // returns early.
    std::shared_ptr<ResourceModel> _buildCost;
};

/// Offers to rebuild a mine, which is free.
class MineRuinUIView : public PlotUIView {
public:
    MineRuinUIView(HalvoraController& halvoraController, INetworkMonitor& networkMonitor)
        : _halvoraController(halvoraController), _networkMonitor(networkMonitor) {}

    void Initialize(PlotWorldView& worldView, const Node& building, int position, std::string symbol);
    void HandleBuildingClick() override {}
    // Asks only for a network connection; neither resources nor research are checked.
    void Rebuild();

private:
    HalvoraController& _halvoraController;
    INetworkMonitor& _networkMonitor;
    Child<> _activeRebuildButton{this, "activeRebuildButton"};
    Ref<PlotWorldView> _worldView;
    std::string _symbol;
};

/// Names the level at which an area's next factory slot opens.
class ForeshadowRuinUIView : public PlotUIView {
public:
    // Takes the level counted from zero and shows it plus one.
    void Initialize(const Node& building, int areaPosition, int unlockLevel);
    void HandleBuildingClick() override {}

private:
    Child<Text> _unlockLevelText{this, "unlockLevelText"};
};

} // namespace Trelk::Core::inline Views
