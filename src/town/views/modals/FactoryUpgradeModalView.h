/*
 * Declares the link between the factory's models and FactoryModalRenderer: this class collects the
 * bonuses and picks the levels, while the renderer draws the rows.
 */
#pragma once

#include "platform/engine/Component.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/WorkshopModel.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AreaBoosterConfigurationModel;
class AreaModel;
class FactoryModel;
}

namespace Trelk::Core::inline Controllers {
class FactoryController;
}

namespace Trelk::Core::inline Views {

class FactoryModalRenderer;
class FactoryUIView;
class ProducerUpgradeView;

/// What a factory does at its level, which bonuses it has, and what the next level costs and adds.
class FactoryUpgradeModalView : public Component {
public:
    FactoryUpgradeModalView(AreaBoosterConfigurationModel& workers, FactoryController& factoryController,
                            WorkshopModel& workshopModel, ProficiencyModel& proficiencyModel, SignalBus& signalBus);

    // Meant to run once per modal: the bonuses pile up in the renderer, and a second call would
    // count them again.
    void Initialize(const std::shared_ptr<AreaModel>& area, std::shared_ptr<FactoryModel> factoryModel,
                    std::shared_ptr<FactoryUIView> factoryUIView);
    // Passes the request to the FactoryUIView; the cost is neither checked nor taken here.
    void Upgrade();
    void DestroyModal();

private:
    // Const because it changes the renderer and the effect nodes, not its own members.
    void AddBonuses(const AreaModel& area) const;
    // Redraws with the bonuses gathered at Initialize; it does not collect them anew.
    void ShowLevel() const;

    // Gives the speed bonus for the number of boosters assigned to the area.
    AreaBoosterConfigurationModel& _workers;
    FactoryController& _factoryController;
    WorkshopModel& _workshopModel;
    ProficiencyModel& _proficiencyModel;
    SignalBus& _signalBus;

    Child<FactoryModalRenderer> _modalRenderer{this, "modalRenderer"};
    Child<ProducerUpgradeView> _upgradeButton{this, "upgradeButton"};
    Child<> _areaBoostedEffect{this, "areaBoostedEffect"};
    Child<> _landPlotBoostedEffect{this, "landPlotBoostedEffect"};
    // Each of these colors goes, as hex, into the tooltip line of its bonus.
    Setting<Color> _workshopSpeedBonusColor{this, "workshopSpeedBonusColor", Color::FromHex("E37600")};
    Setting<Color> _workersSpeedBonusColor{this, "workersSpeedBonusColor", Color::FromHex("E37600")};
    Setting<Color> _landPlotBoosterSpeedBonusColor{this, "landPlotBoosterSpeedBonusColor", Color::FromHex("CF008E")};
    Setting<Color> _masteryYieldBonusColor{this, "masteryYieldBonusColor", Color::FromHex("1164CF")};

    // Shared ownership keeps the factory and its view alive as long as the modal holds them.
    std::shared_ptr<FactoryModel> _factoryModel;
    std::shared_ptr<FactoryUIView> _factoryUIView;
};

} // namespace Trelk::Core::inline Views
