/*
 * Connects a building model to the parts of its page that show its level and offer its upgrade.
 * The page view receives the building and passes it down its node tree, where the upgrade button
 * is one of the components that can take it. The button then follows both the building's
 * definition and the account's level, while the level view finds its building by itself, through
 * the player's base. Subscriptions are tied to each component's life.
 */
#include "app/utils/ReactiveExtensionMethods.h"
#include "platform/text/Enum.h"
#include "state/models/AccountModel.h"
#include "ui/views/IInitializer.h"
#include "ui/views/NumberRenderers.h"
#include "world/factories/BuildingModals.h"
#include "world/models/PlayerBaseModel.h"
#include "world/views/buildings/AbstractBuildingReactiveView.h"

namespace Trelk::Core::inline Views {

/// The header of a building's feature page: it hands the building to the views below it.
class BuildingPageView : public AbstractBuildingReactiveView {
public:
    explicit BuildingPageView(ModalFactory& modalFactory) : _modalFactory(modalFactory) {}

    // Passes on the building stored by OnBuildingAvailable, which therefore has to have run before
    // the modal is opened.
    Task<> OpenUpgradeModal() { co_await CreateUpgradeBuildingModal(_modalFactory, _buildingModel); }

private:
    // Stores the building first, then initializes the views below and only afterwards renders
    // them. Inactive nodes are included in both passes, so hidden parts get their data too.
    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) override {
        _buildingModel = model;
        InitData(GetNode(), model, Inactive::Include);
        // The page is usually hidden when its building arrives.
        RenderData(GetNode(), model, Inactive::Include);
    }

    ModalFactory& _modalFactory;
    std::shared_ptr<BuildingModel> _buildingModel;
};

/// The button that opens a building's upgrade modal, shown once the account's level allows the next level.
class BuildingUpgradeButtonRenderer : public Component, public IInitializer<std::shared_ptr<BuildingModel>> {
public:
    BuildingUpgradeButtonRenderer(AccountModel& accountModel, ModalFactory& modalFactory)
        : _accountModel(accountModel), _modalFactory(modalFactory) {}

    bool IsInitialized() const override { return _buildingModel != nullptr; }

    // The building is stored before the subscription is made, because UpdateState takes no
    // argument and reads the stored model.
    void Initialize(const std::shared_ptr<BuildingModel>& building) override {
        _buildingModel = building;
        building->Definition.Subscribe(Life(), [this] { UpdateState(); });
    }

private:
    void Awake() override {
        _accountModel.LevelIndex.Subscribe(Life(), [this] { UpdateState(); });
        _upgradeButton.OnClick(Life(), [this] { CreateUpgradeBuildingModal(_modalFactory, _buildingModel); });
    }

    // Runs on a change of either the account's level or the building's definition, and reads both
    // afresh, so their order does not matter. Without a building or a next definition the button
    // hides. With a required level of 4, a level index of 3 hides it and 4 shows it.
    void UpdateState() const {
        const auto next = _buildingModel ? _buildingModel->UpgradeDefinition() : nullptr;
        SetActive(next && _accountModel.LevelIndex.Value() >= next->RequiredAccountLevel.Value());
    }

    AccountModel& _accountModel;
    ModalFactory& _modalFactory;
    Child<Button> _upgradeButton{this, "upgradeButton"};
    std::shared_ptr<BuildingModel> _buildingModel;
};

/// The level of one of the player's buildings.
class BuildingLevelView : public Component {
public:
    explicit BuildingLevelView(PlayerBaseModel& playerBaseModel) : _playerBaseModel(playerBaseModel) {}

private:
    void Start() override {
        const Ref<LevelRenderer> renderer =
            _levelRenderer ? Ref<LevelRenderer>(_levelRenderer) : GetNode().Require<LevelRenderer>();
        // The renderer is captured by value because the subscription outlives this method's local
        // variables. Each new definition, as after an upgrade, renders its level again.
        const auto follow = [this, renderer](const std::shared_ptr<BuildingModel>& building) {
            building->Definition.Subscribe(Life(),
                                           [renderer](const auto& definition) { renderer->Render(definition->Level); });
        };
        // The building is looked up by the name of its enum value, and may arrive after this view
        // has started.
        WhenItemAvailable(Life(), _playerBaseModel.BuildingInstances, EnumName(*_buildingType), follow);
    }

    PlayerBaseModel& _playerBaseModel;
    Setting<BuildingType> _buildingType{this, "buildingType", BuildingType::RESEARCH_CENTER};
    OptionalChild<LevelRenderer> _levelRenderer{this, "levelRenderer"};
};

HALVORA_COMPONENT(BuildingPageView, OpenUpgradeModal);
HALVORA_COMPONENT(BuildingUpgradeButtonRenderer);
HALVORA_COMPONENT(BuildingLevelView);

} // namespace Trelk::Core::inline Views
