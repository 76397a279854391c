/*
 * Opens the modal of one factory and keeps it in step with the factory's level. Initialize stores
 * the models, hands the bonuses to FactoryModalRenderer, draws the header and then subscribes to
 * the level; ShowLevel redraws the level, rows and cost. Upgrade goes through the FactoryUIView,
 * and a change of level comes back through the subscription.
 */
#include "town/views/modals/FactoryUpgradeModalView.h"

#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "platform/di/SignalBus.h"
#include "state/controllers/FactoryController.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "town/views/modals/FactoryModalRenderer.h"
#include "town/views/modals/ProducerUpgradeView.h"
#include "town/views/overlays/FactoryUIView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(FactoryUpgradeModalView, Upgrade, DestroyModal);

namespace {

constexpr auto WorkshopBonusLocalizationKey = "speed_bonus_workshop";
constexpr auto WorkersBonusLocalizationKey = "speed_bonus_workers";
constexpr auto VideoBonusLocalizationKey = "speed_bonus_video";
constexpr auto MasteryBonusLocalizationKey = "yield_bonus_mastery";

} // namespace

FactoryUpgradeModalView::FactoryUpgradeModalView(AreaBoosterConfigurationModel& workers,
                                                 FactoryController& factoryController, WorkshopModel& workshopModel,
                                                 ProficiencyModel& proficiencyModel, SignalBus& signalBus)
    : _workers(workers),
      _factoryController(factoryController),
      _workshopModel(workshopModel),
      _proficiencyModel(proficiencyModel),
      _signalBus(signalBus) {}

void FactoryUpgradeModalView::Initialize(const std::shared_ptr<AreaModel>& area,
                                         std::shared_ptr<FactoryModel> factoryModel,
                                         std::shared_ptr<FactoryUIView> factoryUIView) {
    _factoryModel = std::move(factoryModel);
    _factoryUIView = std::move(factoryUIView);
    // Reads _factoryModel, so it comes after the members are set, and before the rows, which are
    // worked out from the bonuses.
    AddBonuses(*area);
    _modalRenderer->RenderHeader(_factoryModel->Definition);
    // ShowLevel is reached only through this subscription, and its rows need the definition from
    // RenderHeader, so this step comes last.
    _factoryModel->Level.Subscribe(Life(), [this] { ShowLevel(); });
}

void FactoryUpgradeModalView::AddBonuses(const AreaModel& area) const {
    const std::string& id = _factoryModel->Definition->Id;

    // A skill whose definition has the index -1 adds no bonus.
    if (const auto skill = _workshopModel.GetById(id); skill && skill->Definition.Value()->Index != -1) {
        _modalRenderer->AddProductionBooster(Localization::GetLocalizedString(WorkshopBonusLocalizationKey),
                                             skill->Definition.Value()->ProductionSpeedBonus(),
                                             *_workshopSpeedBonusColor);
    }
    if (const int workers = area.TotalAssignedBoosters(); workers > 0) {
        _modalRenderer->AddProductionBooster(Localization::GetLocalizedString(WorkersBonusLocalizationKey),
                                             _workers.GetProductionSpeedBooster(workers), *_workersSpeedBonusColor);
        _areaBoostedEffect.SetActive(true);
    }
    // Besides adding its bonus, an active booster switches the production row to the land plot
    // look.
    if (const auto booster = _factoryController.GetActiveLandPlotBooster(*_factoryModel)) {
        _modalRenderer->AddProductionBooster(Localization::GetLocalizedString(VideoBonusLocalizationKey),
                                             booster->ProductionSpeedBoost(), *_landPlotBoosterSpeedBonusColor);
        _modalRenderer->MarkLandPlotBoosted();
        _landPlotBoostedEffect.SetActive(true);
    }
    const auto proficiency = _proficiencyModel.GetById(id);
    // Mastery at level index 0 adds no line to the yield tooltip.
    if (const auto mastery = proficiency ? proficiency->CurrentLevel.Value() : nullptr;
        mastery && mastery->LevelIndex != 0) {
        // Turns the input factor into a gain in output per input: 0.8 gives 1 / 0.8 - 1 = 0.25,
        // shown as 25.
        _modalRenderer->AddYieldBooster(Localization::GetLocalizedString(MasteryBonusLocalizationKey),
                                        1 / mastery->InputDiscountFactor - 1, *_masteryYieldBonusColor);
    }
}

void FactoryUpgradeModalView::ShowLevel() const {
    const auto& current = _factoryModel->CurrentLevelDefinition();
    const auto* next = _factoryModel->NextLevelDefinition();
    // Levels count from 0 in the model and from 1 on screen.
    _modalRenderer->RenderLevel(_factoryModel->Level.Value() + 1);
    _modalRenderer->RenderRows(current, next ? *next : current);
    // A null cost makes the button give way to the max level mark.
    _upgradeButton->SetCost(next ? _factoryModel->UpgradeCost : nullptr);
}

void FactoryUpgradeModalView::Upgrade() {
    _factoryUIView->UpgradeFactory();
}

void FactoryUpgradeModalView::DestroyModal() {
    Destroy();
    // Fired after Destroy has been called, so listeners hear of a modal that is already being
    // closed.
    _signalBus.Fire<FactoryModalClosedSignal>();
}

} // namespace Trelk::Core::inline Views
