#include "world/views/buildings/AbstractBuildingReactiveView.h"

namespace Trelk::Core::inline Views {

/// Shows its node only while the building is a ruin, or only once it stands.
class ReactToBuildingRuins : public AbstractBuildingReactiveView {
private:
    void Start() override {
        if (!Model) {
            SetActive(false);
        }
    }

    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) override {
        model->Definition.Subscribe(
            Life(), [this](const auto& definition) { SetActive(*_showWhenRuins == (definition->Level == 0)); });
    }

    Setting<bool> _showWhenRuins{this, "showWhenRuins"};
};

/// Shows or hides its node for good as soon as the building stands, or is the next to be restored.
class BoundToRestorableBuildingView : public AbstractBuildingReactiveView {
private:
    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) override {
        if (model->Level() >= 1) {
            SetActive(*_showWhenRestorable);
        }
        _playerBaseViewModel->NextBuildingToRestore.Subscribe(Life(), [this](const auto& next) {
            if (next && next->Type() == GetBuildingType()) {
                SetActive(*_showWhenRestorable);
            }
        });
    }

    Injected<PlayerBaseViewModel> _playerBaseViewModel;
    Setting<bool> _showWhenRestorable{this, "showWhenRestorable"};
};

/// Hides the buildings' overlays while one of them plays its upgrade.
class BuildingIndicatorsContainer : public Component {
private:
    void Start() override {
        _playerBaseViewModel->IsBuildingUpgradeAnimationRunning.Subscribe(
            Life(), [this](bool isRunning) { SetActive(!isRunning); });
    }

    Injected<PlayerBaseViewModel> _playerBaseViewModel;
};

/// Confetti, then a cheering zib; then it goes.
class PlayerBaseUnlockAnimationView : public Component {
public:
    Routine StartUnlockAnimation() {
        _konfetti.SetActive(true);
        co_await Delay(Seconds(*_zibDelay));
        _zib.SetActive(true);
        co_await Delay(Seconds(*_destroyDelay));
        Destroy();
    }

private:
    void OnDisable() override {
        if (_konfetti.IsActive()) {
            Destroy();
        }
    }

    Child<> _konfetti{this, "konfetti"};
    Child<> _zib{this, "zib"};
    Setting<float> _zibDelay{this, "zibDelay"};
    Setting<float> _destroyDelay{this, "destroyDelay"};
};

HALVORA_COMPONENT(ReactToBuildingRuins);
HALVORA_COMPONENT(BoundToRestorableBuildingView);
HALVORA_COMPONENT(BuildingIndicatorsContainer);
HALVORA_COMPONENT(PlayerBaseUnlockAnimationView, StartUnlockAnimation);

} // namespace Trelk::Core::inline Views
