/*
 * Declares the mine's modal: Initialize binds it to one mine and its controller, and ShowLevel
 * draws the present level beside what the next one changes.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class FactorySpriteContainer;
class MineModel;
class ResourceModel;
}

namespace Trelk::Core::inline Clients {
class INetworkMonitor;
}

namespace Trelk::Core::inline Controllers {
class MineController;
}

namespace Trelk::Core::inline Views {

class ModalStatRenderer;
class ResourceView;
class ProducerUpgradeView;

/// What a mine yields at its level, and what the next level costs and adds.
class MineUpgradeModalView : public Component {
public:
    MineUpgradeModalView(const FactorySpriteContainer& sprites, INetworkMonitor& networkMonitor);

    // Must come before UpgradeMine, which uses the model and controller set here.
    void Initialize(std::shared_ptr<MineModel> mineModel, MineController& mineController);
    // Does nothing while the network is disconnected.
    void UpgradeMine();
    void DestroyModal() { Destroy(); }

private:
    // Const, though it writes the new amount into the resource that _output points to.
    void ShowLevel() const;

    const FactorySpriteContainer& _sprites;
    INetworkMonitor& _networkMonitor;

    Child<Text> _mineNameText{this, "mineNameText"};
    Child<Text> _levelText{this, "levelText"};
    Child<Image> _buildingImage{this, "buildingImage"};
    Child<ResourceView> _outputResourceView{this, "outputResourceView"};
    Child<ModalStatRenderer> _productionRenderer{this, "productionRenderer"};
    Child<ModalStatRenderer> _outputRenderer{this, "outputRenderer"};
    Child<ModalStatRenderer> _durationRenderer{this, "durationRenderer"};
    // Active if the ad boost was on when the level was last drawn.
    Child<> _boosterEffect{this, "boosterEffect"};
    Child<ProducerUpgradeView> _upgradeButton{this, "upgradeButton"};
    // {0} takes the bonus as a whole percent: 0.5 gives +50%.
    Setting<std::string> _productionBoostedTooltipText{this, "productionBoostedTooltipText",
                                                       "Speed Bonus: <color=#CF008E>+{0}%"};

    std::shared_ptr<MineModel> _mineModel;
    // Not owned: null until Initialize, and the controller must outlive its use here.
    MineController* _mineController = nullptr;
    /// What one run yields at the level shown.
    std::shared_ptr<ResourceModel> _output;
};

} // namespace Trelk::Core::inline Views
