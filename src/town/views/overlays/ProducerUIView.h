#pragma once

#include "platform/reactive/Property.h"
#include "town/views/plots/PlotUIView.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class ResourceModel;
}

namespace Trelk::Core::inline Views {

class ProduceBuildingView;
class ProgressWithLabelView;

/// What the overlays of a factory and of a mine share: the level, the upgrade marker and the bar of a run.
class ProducerUIView : public PlotUIView {
public:
    void DisableInteractions() override;

    Property<bool> IsInProgress;

protected:
    ProducerUIView();

    void Initialize(std::string_view kind, const std::string& symbol, ProduceBuildingView& building,
                    std::optional<int> areaPosition);
    void ShowLevel(int levelIndex) const;
    /// The marker shows while the account holds the cost, and never without one.
    void FollowUpgradeCost(const std::shared_ptr<ResourceModel>& cost);
    void ShowProgressBar(bool isShown) const;
    void ShowProgress(double progress, double remainingMilliseconds) const;
    void ShowBoosted(bool isBoosted) const;

    Injected<AccountModel> _accountModel;
    Ref<ProduceBuildingView> _produceBuildingView;

private:
    Injected<ResourceContainer<Sprite>> _iconContainer;
    Child<Image> _outputImage{this, "outputImage"};
    Child<Text> _levelText{this, "levelText"};
    Child<> _upgradeIndicator{this, "upgradeIndicator"};
    Child<ProgressWithLabelView> _factoryProgress{this, "factoryProgress"};
    Child<> _boosterIndication{this, "boosterIndication"};
    Setting<Color> _regularProgressBarColor{this, "regularProgressBarColor", {0.1725f, 0.8196f, 0.6941f, 1}};
    Setting<Color> _boostedProgressBarColor{this, "boostedProgressBarColor", {0.8117f, 0, 0.5568f, 1}};
    Lifetime _accountResourceSubscription{Life()};
};

} // namespace Trelk::Core::inline Views
