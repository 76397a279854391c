/*
 * Shows a building's sprite for its current definition and opens its page on a tap. Each model's
 * definition is watched under _shownBuilding, so a new model replaces the watch on the old one. A
 * change either swaps the sprite at once or plays a clip that swaps it midway, and the controller
 * is told while that clip runs.
 */
#include "world/views/buildings/BuildingView.h"

#include "ui/models/PageModel.h"
#include "ui/views/BuildingDecorators.h"
#include "world/controllers/PlayerBaseController.h"
#include "world/models/BuildingSpritesContainer.h"
#include "world/models/PlayerBaseDefinitionModel.h"
#include "world/views/buildings/BuildingLevelDependentDecorator.h"

namespace Trelk::Core::inline Views {
namespace {

constexpr std::string_view UpgradeClip = "Upgrade";
/// How far the clip is when the overlays come back.
constexpr float UpgradeDoneAt = 0.95f;

} // namespace

HALVORA_COMPONENT(BuildingView, SwapBuildingSprites);

void BuildingView::Initialize() {
    HideUnlessDefined();
}

void BuildingView::InitializeOther(const std::shared_ptr<BuildingModel>& model) {
    HideUnlessDefined();
    Model = model;
    if (model) {
        // The new model's first definition is its starting look, not an upgrade, so it must not
        // play the clip.
        _isInitialized = false;
        OnBuildingAvailable(model);
    } else {
        // Ends the watch on the former model, whose changes would otherwise still reach this
        // hidden building.
        _shownBuilding.Reset();
        SetActive(false);
    }
}

void BuildingView::HideUnlessDefined() const {
    const auto isOurs = [this](const auto& definition) { return definition->Type == GetBuildingType(); };
    if (std::ranges::none_of(_playerBaseDefinition->BuildingDefinitions.Values(), isOurs)) {
        Log::Warning("Hiding Building of type {0} because it is not defined in the player base definition.",
                     EnumName(GetBuildingType()));
        SetActive(false);
    }
}

void BuildingView::OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) {
    _shownBuilding.Reset();
    model->Definition.Subscribe(_shownBuilding, [this] { OnBuildingDefinitionChanged(); });
    for (const auto& decorator :
         GetNode().GetComponentsInChildren<BuildingLevelDependentDecorator>(Inactive::Include)) {
        decorator->BuildingModel(*model);
    }
}

void BuildingView::OnBuildingDefinitionChanged() {
    // The exchange runs only while Page::HALVORA is open. The first definition seen there swaps
    // the sprite quietly and the second plays the clip; changes on other pages swap quietly and
    // leave the flag as it was.
    if (_pageModel->CurrentPage.Value() == Page::HALVORA && std::exchange(_isInitialized, true)) {
        PlayUpgradeAnimation();
    } else {
        SwapBuildingSprites();
    }
}

Task<> BuildingView::PlayUpgradeAnimation() {
    const Animator animator(GetNode());
    animator.Play(UpgradeClip);
    _controller->SetBuildingUpgradeAnimationIsRunning(true);
    // The wait also ends when the animator is gone, so the running flag is lowered even if the
    // clip never gets that far.
    co_await WaitUntil([animator] { return !animator || animator.NormalizedTime(UpgradeClip) >= UpgradeDoneAt; });
    _controller->SetBuildingUpgradeAnimationIsRunning(false);
}

void BuildingView::SwapBuildingSprites() const {
    if (!*_notSwapBuildingSprites) {
        _buildingSpriteRenderer.SetSprite(_buildingSpritesContainer->GetSprite(*Model->Definition.Value()));
    }
}

bool BuildingView::CanInteractWithBuilding() const {
    if (!Model) {
        Log::Warning("Tapping a building not existing in the player base.");
    }
    // A null model gives false after the warning, which keeps NavigateToBuildingFeature on the
    // current page.
    return Model && Model->IsInteractable();
}

void BuildingView::NavigateToBuildingFeature() {
    if (CanInteractWithBuilding()) {
        _pageModel->CurrentPage.Set(*_pageToOpen);
    }
}

} // namespace Trelk::Core::inline Views
