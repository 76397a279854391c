#pragma once

#include "ui/models/Page.h"
#include "world/views/buildings/AbstractBuildingReactiveView.h"

namespace Trelk::Core::inline Models {
class BuildingSpritesContainer;
class PageModel;
class PlayerBaseDefinitionModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class PlayerBaseController;
}

namespace Trelk::Core::inline Views {

/// A building of the base as it stands in the world: it grows with its level, and a tap opens its page.
class BuildingView : public AbstractBuildingReactiveView {
public:
    void OnBuildingClick() override { NavigateToBuildingFeature(); }
    void Initialize() override;
    void InitializeOther(const std::shared_ptr<BuildingModel>& model) override;

    virtual void NavigateToBuildingFeature();
    bool CanInteractWithBuilding() const;
    /// The "Upgrade" clip calls it at the moment when the new look is to show.
    void SwapBuildingSprites() const;

protected:
    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) override;

    Injected<PageModel> _pageModel;

private:
    void HideUnlessDefined() const;
    void OnBuildingDefinitionChanged();
    Task<> PlayUpgradeAnimation();

    Injected<BuildingSpritesContainer> _buildingSpritesContainer;
    Injected<PlayerBaseController> _controller;
    Injected<PlayerBaseDefinitionModel> _playerBaseDefinition;

    Setting<Page> _pageToOpen{this, "pageToOpen", Page::HALVORA};
    Child<Image> _buildingSpriteRenderer{this, "buildingSpriteRenderer"};
    Setting<bool> _notSwapBuildingSprites{this, "notSwapBuildingSprites", false};
    Lifetime _shownBuilding{Life()};
    bool _isInitialized = false;
};

} // namespace Trelk::Core::inline Views
