/*
 * Shows a mine's output, speed and next upgrade, and redraws them when its level changes.
 * Initialize must run first: it sets the model and controller that the other methods use, and
 * creates the one output resource that ShowLevel later updates in place. UpgradeMine passes the
 * request to the controller, and a change of level comes back through the subscription.
 */
#include "town/views/modals/MineUpgradeModalView.h"

#include "app/utils/Localization.h"
#include "backend/clients/INetworkMonitor.h"
#include "state/controllers/MineController.h"
#include "state/models/MineModel.h"
#include "state/models/ResourceModel.h"
#include "town/views/modals/ProducerUpgradeView.h"
#include "town/views/modals/StatRows.h"
#include "ui/models/FactorySpriteContainer.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(MineUpgradeModalView, UpgradeMine, DestroyModal);

MineUpgradeModalView::MineUpgradeModalView(const FactorySpriteContainer& sprites, INetworkMonitor& networkMonitor)
    : _sprites(sprites), _networkMonitor(networkMonitor) {}

void MineUpgradeModalView::Initialize(std::shared_ptr<MineModel> mineModel, MineController& mineController) {
    _mineModel = std::move(mineModel);
    _mineController = &mineController;
    _mineNameText.SetText(Localization::GetLocalizedString("mine_upgrade_modal_title", _mineModel->Symbol()));
    _buildingImage.SetSprite(_sprites.GetFactorySprite(_mineModel->Symbol()));
    // Created before ShowLevel, which writes each new amount into this same object instead of
    // replacing it.
    _output = MakeResource(_mineModel->Symbol(), _mineModel->CurrentLevelDefinition().RunOutput().Amount.Value());
    _outputResourceView->Initialize(_output);
    ShowLevel();
    // A mine opened at its last level has no further level to follow, so the drawing above is
    // enough.
    if (!_mineModel->MaxLevelReached()) {
        _mineModel->Level.Changed().Subscribe(Life(), [this] { ShowLevel(); });
    }
}

void MineUpgradeModalView::ShowLevel() const {
    const int level = _mineModel->Level.Value();
    const bool isLastLevel = _mineModel->MaxLevelReached();
    const auto& current = _mineModel->CurrentLevelDefinition();
    // The lookup of level + 1 happens only below the last level; at the last one, next is current
    // and the increases come out as zero.
    const auto& next = isLastLevel ? current : _mineModel->Definition->Levels.at(level + 1);
    const bool isBoosted = _mineModel->IsCurrentlyBoostedByAd.Value();
    // The boost shortens runs: a BoostValue of 0.25 gives 0.75, so a run of 10000 ms shows as 7500
    // ms.
    const double timeFactor = isBoosted ? 1 - _mineModel->BoostValue.Value() : 1;
    const std::string& symbol = _mineModel->Symbol();

    _output->Amount.Set(current.RunOutput().Amount.Value());
    _levelText.SetText(std::to_string(level + 1));
    // A rise too small to read shows as none.
    constexpr double SmallestIncrease = 0.001;
    const double rate = current.GetOutputPerHour(timeFactor);
    const double rise = next.GetOutputPerHour(timeFactor) - rate;
    // A rise of 0.0004 is below the limit, so the same rate is passed twice and no increase
    // results.
    RenderRateRow(*_productionRenderer, rate, std::abs(rise) < SmallestIncrease ? rate : rate + rise, symbol);
    RenderAmountRow(*_outputRenderer, current.RunOutput().Amount.Value(), next.RunOutput().Amount.Value(), symbol);
    RenderDurationRow(*_durationRenderer, timeFactor * current.MillisecondsPerCompletion,
                      timeFactor * next.MillisecondsPerCompletion);
    // Null at the last level, which replaces the button with the max level mark.
    _upgradeButton->SetCost(isLastLevel ? nullptr : _mineModel->CurrentUpgradeCost());

    _boosterEffect.SetActive(isBoosted);
    if (isBoosted) {
        const std::string percent = FormatNumber(_mineModel->ProductionSpeedBonus() * 100, "0");
        _productionRenderer->SetBoosted(Format(*_productionBoostedTooltipText, percent));
    }
}

void MineUpgradeModalView::UpgradeMine() {
    // Without a network connection the request is dropped and the modal stays as it is.
    if (_networkMonitor.IsNetworkConnected()) {
        _mineController->UpgradeMine(*_mineModel);
    }
}

} // namespace Trelk::Core::inline Views
