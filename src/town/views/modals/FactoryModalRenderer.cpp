/*
 * Turns a factory level and its bonuses into the modal's rows. Boosters are added first and pile
 * up in member lists; RenderHeader stores the definition, and RenderRows reads both. Speed bonuses
 * act through TimeFactor on the production, experience and duration rows, while mastery acts on
 * the inputs and the yield. A later RenderRows works from the same lists, so a level change needs
 * no new boosters.
 */
#include "town/views/modals/FactoryModalRenderer.h"

#include "app/utils/Localization.h"
#include "platform/text/Strings.h"
#include "progression/utils/ProficiencyExtensions.h"
#include "town/views/modals/StatRows.h"
#include "ui/models/FactorySpriteContainer.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(FactoryModalRenderer);

namespace {

constexpr auto SpeedBonusTooltipLocalizationKey = "factory_upgrade_modal_production_speed_tooltip";
constexpr auto YieldBonusTooltipLocalizationKey = "factory_upgrade_modal_tooltip_element_yield";

// Adds up the input amounts whatever their symbols: an output of 3 from inputs of 4 and 2 gives
// 0.5. Without inputs it returns 1, which avoids a division by zero.
double OutputPerInput(const FactoryLevelDefinitionModel& level) {
    double inputs = 0;
    for (const auto& input : level.Input) {
        inputs += input->Amount.Value();
    }
    return inputs > 0 ? level.RunOutput().Amount.Value() / inputs : 1;
}

} // namespace

FactoryModalRenderer::FactoryModalRenderer(const FactorySpriteContainer& sprites, ProficiencyModel& proficiencyModel)
    : _sprites(sprites), _proficiencyModel(proficiencyModel) {}

// Each call appends, so adding a bonus twice counts it twice. The bonus is a fraction: 0.25 shows
// as 25 and divides the run time by 1.25.
void FactoryModalRenderer::AddProductionBooster(const std::string& featureName, double productionSpeedBonus,
                                                Color textColor) {
    _speedBonusFactors.push_back(productionSpeedBonus);
    _speedBonusTooltipText.push_back(Localization::GetLocalizedString(SpeedBonusTooltipLocalizationKey, featureName,
                                                                      textColor.ToHexRgb(),
                                                                      FormatNumber(productionSpeedBonus * 100, "0")));
}

// Feeds the tooltip only; the yield itself takes its factor from Mastery. One decimal is kept, so
// 0.125 shows as 12.5.
void FactoryModalRenderer::AddYieldBooster(const std::string& featureName, double yieldBonus, Color textColor) {
    _yieldBonusTooltipText.push_back(Localization::GetLocalizedString(
        YieldBonusTooltipLocalizationKey, featureName, textColor.ToHexRgb(), FormatNumber(yieldBonus * 100, "0.#")));
}

// Needed before RenderRows: the mastery lookup, the experience and the yield read the definition
// stored here.
void FactoryModalRenderer::RenderHeader(std::shared_ptr<FactoryDefinitionModel> definition) {
    _factoryDefinitionModel = std::move(definition);
    _factoryImage.SetSprite(_sprites.GetFactorySprite(_factoryDefinitionModel->Id));
    _factoryNameText.SetPlainText(_factoryDefinitionModel->DisplayName);
}

void FactoryModalRenderer::RenderLevel(int level) const {
    _levelText.SetText(std::to_string(level));
}

void FactoryModalRenderer::RenderRows(const Level& current, const Level& next) const {
    RenderModalStructure(current);
    RenderInput(current, next);
    RenderProduction(current, next);
    RenderAmountRow(*_outputRenderer, current.RunOutput().Amount.Value(), next.RunOutput().Amount.Value(),
                    current.RunOutput().Id());
    RenderExperience(current, next);
    RenderDurationRow(*_durationRenderer, TimeFactor() * current.MillisecondsPerCompletion,
                      TimeFactor() * next.MillisecondsPerCompletion);
    RenderBatteryUsage(current, next);
    RenderYield(current, next);
}

void FactoryModalRenderer::RenderModalStructure(const Level& current) const {
    const ResourceList inputs = ProficiencyExtensions::GetAdjustedInput(Mastery(), current.Input);
    // The number of slots is set by the child list: spare slots are hidden, and inputs beyond the
    // last slot are not drawn.
    for (std::size_t i = 0; i < _inputResourceRenderer.size(); ++i) {
        _inputResourceRenderer[i]->SetActive(i < inputs.size());
        if (i < inputs.size()) {
            _inputResourceRenderer[i]->Render(inputs[i]);
        }
    }
    _outputResourceRenderer->Render(current.Output);
}

void FactoryModalRenderer::RenderInput(const Level& current, const Level& next) const {
    const ResourceList inputs = ProficiencyExtensions::GetAdjustedInput(Mastery(), current.Input);
    const ResourceList nextInputs = ProficiencyExtensions::GetAdjustedInput(Mastery(), next.Input);
    for (std::size_t i = 0; i < _inputRenderers.size(); ++i) {
        _inputRenderers[i]->SetActive(i < inputs.size());
        if (i < inputs.size()) {
            // The next amount is matched by symbol and not by position, so the two levels may list
            // their inputs in different orders.
            const std::string symbol = inputs[i]->Symbol.Value();
            RenderAmountRow(*_inputRenderers[i], inputs[i]->Amount.Value(), GetValueBySymbol(nextInputs, symbol),
                            symbol, false);
        }
    }
}

void FactoryModalRenderer::RenderProduction(const Level& current, const Level& next) const {
    RenderRateRow(*_productionRenderer, current.GetOutputPerHour(TimeFactor()), next.GetOutputPerHour(TimeFactor()),
                  current.RunOutput().Id());
    // The land plot look wins over the plain boosted one; both carry the lines of all speed
    // bonuses.
    if (_hasLandPlotBooster) {
        _productionRenderer->SetBoostedLandPlot(Join(_speedBonusTooltipText, "<br>"));
    } else if (!_speedBonusFactors.empty()) {
        _productionRenderer->SetBoosted(Join(_speedBonusTooltipText, "<br>"));
    }
}

void FactoryModalRenderer::RenderExperience(const Level& current, const Level& next) const {
    // Experience follows output, so speed bonuses raise it too: 120 outputs an hour at 5 points
    // each make 600.
    const int perOutput = _factoryDefinitionModel->ExperiencePointsPerOutput;
    RenderRateRow(*_experienceRenderer, current.GetOutputPerHour(TimeFactor()) * perOutput,
                  next.GetOutputPerHour(TimeFactor()) * perOutput);
}

void FactoryModalRenderer::RenderBatteryUsage(const Level& current, const Level& next) const {
    // The sign is always written: going from 3 to 5 shows +2, and at the last level, where next is
    // current, +0.
    _batteryUsageRenderer->Render(std::to_string(current.BatteryCost),
                                  fmt::format("{:+}", next.BatteryCost - current.BatteryCost));
}

void FactoryModalRenderer::RenderYield(const Level& current, const Level& next) const {
    const auto mastery = Mastery();
    // Fewer inputs for the same output mean a higher yield, hence the inverse: a factor of 0.8
    // turns 150 into 187.5. Without mastery, or with a factor of zero or less, the yield stays as
    // computed.
    const double factor = mastery && mastery->InputDiscountFactor > 0 ? 1 / mastery->InputDiscountFactor : 1;
    const double yield = factor * ComputeYield(*_factoryDefinitionModel, current);
    const double nextYield = factor * ComputeYield(*_factoryDefinitionModel, next);
    _yieldRenderer->Render(Format("{0:0.#}%", yield), ToSignedDecimalGameStringWith3Digits(nextYield - yield));
    if (!_yieldBonusTooltipText.empty()) {
        _yieldRenderer->SetBoosted(Join(_yieldBonusTooltipText, "<br>"));
    }
}

// If the first level makes 1 from 2 and this one 3 from 4, the result is 0.75 / 0.5 * 100 = 150.
double FactoryModalRenderer::ComputeYield(const FactoryDefinitionModel& definition, const Level& level) {
    return OutputPerInput(level) / OutputPerInput(definition.Levels.at(0)) * 100;
}

// Bonuses multiply rather than add: 0.25 and 1 give 1 / 1.25 / 2 = 0.4, so a run of 10000 ms shows
// as 4000 ms. Without bonuses the factor is 1.
double FactoryModalRenderer::TimeFactor() const {
    double factor = 1;
    for (const double bonus : _speedBonusFactors) {
        factor /= 1 + bonus;
    }
    return factor;
}

std::shared_ptr<ProficiencyResourceModel::Level> FactoryModalRenderer::Mastery() const {
    const auto proficiency = _proficiencyModel.GetById(_factoryDefinitionModel->Id);
    return proficiency ? proficiency->CurrentLevel.Value() : nullptr;
}

} // namespace Trelk::Core::inline Views
