#pragma once

#include "platform/engine/Component.h"
#include "progression/models/ProficiencyModel.h"
#include "state/models/ProducerDefinitions.h"

namespace Trelk::Core::inline Models {
class FactorySpriteContainer;
}

namespace Trelk::Core::inline Views {

class ModalStatRenderer;
class ResourceRenderer;

/// Draws the factory modal: each value of a level with its bonuses, beside what the next level adds.
class FactoryModalRenderer : public Component {
public:
    using Level = FactoryLevelDefinitionModel;

    FactoryModalRenderer(const FactorySpriteContainer& sprites, ProficiencyModel& proficiencyModel);

    // Bonuses come first: the rows are worked out from them.
    void AddProductionBooster(const std::string& featureName, double productionSpeedBonus, Color textColor);
    void AddYieldBooster(const std::string& featureName, double yieldBonus, Color textColor);
    void MarkLandPlotBoosted() { _hasLandPlotBooster = true; }

    void RenderHeader(std::shared_ptr<FactoryDefinitionModel> definition);
    void RenderLevel(int level) const;
    /// Every row. At the last level `next` is `current` itself, so that no increase shows.
    void RenderRows(const Level& current, const Level& next) const;

    /// A level's output per input, in percent of the first level's.
    static double ComputeYield(const FactoryDefinitionModel& definition, const Level& level);

private:
    void RenderModalStructure(const Level& current) const;
    void RenderInput(const Level& current, const Level& next) const;
    void RenderProduction(const Level& current, const Level& next) const;
    void RenderExperience(const Level& current, const Level& next) const;
    void RenderBatteryUsage(const Level& current, const Level& next) const;
    void RenderYield(const Level& current, const Level& next) const;

    /// The share of its nominal length that a run takes under every speed bonus.
    double TimeFactor() const;
    /// Null without a proficiency.
    std::shared_ptr<ProficiencyResourceModel::Level> Mastery() const;

    const FactorySpriteContainer& _sprites;
    ProficiencyModel& _proficiencyModel;

    Child<Text> _factoryNameText{this, "factoryNameText"};
    Child<Text> _levelText{this, "levelText"};
    Child<Image> _factoryImage{this, "factoryImage"};
    Children<ResourceRenderer> _inputResourceRenderer{this, "inputResourceRenderer"};
    Child<ResourceRenderer> _outputResourceRenderer{this, "outputResourceRenderer"};
    Children<ModalStatRenderer> _inputRenderers{this, "inputRenderers"};
    Child<ModalStatRenderer> _productionRenderer{this, "productionRenderer"};
    Child<ModalStatRenderer> _experienceRenderer{this, "experienceRenderer"};
    Child<ModalStatRenderer> _outputRenderer{this, "outputRenderer"};
    Child<ModalStatRenderer> _durationRenderer{this, "durationRenderer"};
    Child<ModalStatRenderer> _batteryUsageRenderer{this, "batteryUsageRenderer"};
    Child<ModalStatRenderer> _yieldRenderer{this, "yieldRenderer"};

    std::shared_ptr<FactoryDefinitionModel> _factoryDefinitionModel;
    std::vector<double> _speedBonusFactors;
    std::vector<std::string> _speedBonusTooltipText;
    std::vector<std::string> _yieldBonusTooltipText;
    bool _hasLandPlotBooster = false;
};

} // namespace Trelk::Core::inline Views
