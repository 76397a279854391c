/*
 * Fills the widgets that the producer overlays share. A derived view calls Initialize first, then
 * pushes level, progress and boost state through the protected Show methods. The upgrade marker is
 * different: FollowUpgradeCost ties it to the account, so it changes without further calls.
 */
#include "town/views/overlays/ProducerUIView.h"

#include "app/utils/Utils.h"
#include "state/models/AccountModel.h"
#include "town/views/belts/ProduceBuildingView.h"
#include "ui/views/progress/ProgressWithLabelView.h"

namespace Trelk::Core::inline Views {

ProducerUIView::ProducerUIView() = default;

void ProducerUIView::Initialize(std::string_view kind, const std::string& symbol, ProduceBuildingView& building,
                                std::optional<int> areaPosition) {
    PlotUIView::Initialize(building.GetNode(), areaPosition);
    _produceBuildingView = &building;
    GetNode().SetName(fmt::format("{}_{}", kind, symbol));
    _outputImage.SetSprite(_iconContainer->GetResource(symbol));
}

void ProducerUIView::DisableInteractions() {
    PlotUIView::DisableInteractions();
    ShowProgressBar(false);
    _upgradeIndicator.SetActive(false);
    _boosterIndication.SetActive(false);
    GetNode().Parent().SetInteractable(false);
}

void ProducerUIView::ShowLevel(int levelIndex) const {
    // Levels count from zero in the code and from one on screen, so index 0 reads 1.
    _levelText.SetText(std::to_string(levelIndex + 1));
}

void ProducerUIView::FollowUpgradeCost(const std::shared_ptr<ResourceModel>& cost) {
    // The old subscription goes first, or a former cost could still switch the marker after a new
    // one is set. A null cost leaves the marker hidden and nothing subscribed.
    _accountResourceSubscription.Reset();
    _upgradeIndicator.SetActive(false);
    if (cost) {
        _accountModel->ObserveResourceAmount(cost).Subscribe(_accountResourceSubscription, [this, cost] {
            _upgradeIndicator.SetActive(_accountModel->HasSufficientResources(cost));
        });
    }
}

void ProducerUIView::ShowProgressBar(bool isShown) const {
    _factoryProgress->SetActive(isShown);
}

void ProducerUIView::ShowProgress(double progress, double remainingMilliseconds) const {
    _factoryProgress->SetProgress(static_cast<float>(progress));
    _factoryProgress->SetLabel(ToHumanReadableTime(remainingMilliseconds));
}

void ProducerUIView::ShowBoosted(bool isBoosted) const {
    // Colour and indicator change together, so that the bar does not keep the boosted colour after
    // the boost has ended.
    _factoryProgress->SetProgressbarColor(isBoosted ? *_boostedProgressBarColor : *_regularProgressBarColor);
    _boosterIndication.SetActive(isBoosted);
}

} // namespace Trelk::Core::inline Views
