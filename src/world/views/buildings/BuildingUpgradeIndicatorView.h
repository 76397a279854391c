#pragma once

#include "world/views/buildings/AbstractBuildingReactiveView.h"

namespace Trelk::Core::inline Views {

class WorldTrackerUI;

/// A mark that shows while a standing building may be upgraded.
class BuildingUpgradeIndicatorView : public AbstractBuildingReactiveView {
public:
    using AbstractBuildingReactiveView::Initialize;
    /// Keeps the mark over an object of the world; `onClick`, which may be empty, goes to its first button.
    void Initialize(const Node& worldPositionHook, std::function<void()> onClick);

private:
    void Start() override;
    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) override;

    OptionalChild<WorldTrackerUI> _worldTrackerUI{this, "worldTrackerUI"};
};

} // namespace Trelk::Core::inline Views
