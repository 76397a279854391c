/*
 * Links a producing building to the belts of its plot and shows its running state and boosters.
 * Sending and timing both choose their belt through BeltFor, so a computed duration fits the belt
 * that the units take. The two booster levels and the running visual are shared state, from which
 * ShowBoosters derives the particles and animation speeds anew.
 */
#include "town/views/belts/ProduceBuildingView.h"

#include "platform/world/ParticleSystem.h"
#include "town/utils/SplineUtil.h"
#include "town/views/belts/ConveyorBeltView.h"
#include "town/views/plots/PlotWorldView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProduceBuildingView);

void ProduceBuildingView::Initialize(Ref<PlotWorldView> plotView) {
    _plotView = std::move(plotView);
    SetAreaBoosterLevel(0);
    SetLandPlotBoosterLevel(0);
}

Ref<ConveyorBeltView> ProduceBuildingView::BeltFor(bool collectResources, std::size_t inputIndex) const {
    const auto& inputs = _plotView->InputConveyorBeltViews();
    // Resources beyond the last input belt share it: with 2 belts, index 3 uses belt 1. Without
    // input belts the subtraction wraps around and at() throws.
    return collectResources ? _plotView->OutputConveyorBeltView() : inputs.at(std::min(inputIndex, inputs.size() - 1));
}

void ProduceBuildingView::SendResourcesWithDelay(const ResourceList& resources, const std::function<void()>& callback,
                                                 bool collectResources) const {
    // Each resource gets its own coroutine, so all of them set off together, and the callback runs
    // once for each unit.
    for (std::size_t index = 0; index < resources.size(); ++index) {
        // A hidden building has no routines, but its units must still be credited.
        const LifetimeToken owner = IsActiveAndEnabled() ? RoutineLife() : Life();
        BeltFor(collectResources, index)->SendResourcesCoroutine(owner, resources[index], callback);
    }
}

float ProduceBuildingView::CalculateTravelDuration(bool collectResources, int inputIndex) const {
    const auto belt = BeltFor(collectResources, inputIndex);
    return SplineUtil::CalculateDuration(belt->SplineComputer(), belt->Speed());
}

void ProduceBuildingView::SetRunning(bool running) {
    _runningFactoryVisual.SetActive(running);
    _pausedFactoryVisual.SetActive(!running);
    GetNode().Set("running", running);
    // Comes after the visuals are switched, because the land plot particles depend on whether the
    // running one is active.
    ShowBoosters();
}

void ProduceBuildingView::SetAreaBoosterLevel(int level) {
    // The exchange returns the old level, so setting the same level again refreshes nothing.
    if (std::exchange(_areaBoosterLevel, level) != level) {
        ShowBoosters();
    }
}

void ProduceBuildingView::SetLandPlotBoosterLevel(int level) {
    if (std::exchange(_landPlotBoosterLevel, level) != level) {
        ShowBoosters();
    }
}

void ProduceBuildingView::ShowBoosters() const {
    const auto total = static_cast<float>(_areaBoosterLevel + _landPlotBoosterLevel);
    // The first level runs at base speed: area level 2 and land plot level 1 make 3, which adds
    // two increments. At 0 the value falls below the base, but then both particle systems are
    // hidden.
    const float particleSpeed = *_boostedParticlesBaseSpeed + *_boostedParticlesSpeedIncrement * (total - 1);
    _areaBoosterParticles->SetSimulationSpeed(particleSpeed);
    _areaBoosterParticles->SetActive(_areaBoosterLevel > 0);
    _landPlotBoosterParticles->SetSimulationSpeed(particleSpeed);
    _landPlotBoosterParticles->SetActive(_landPlotBoosterLevel > 0 && _runningFactoryVisual.IsActive());

    GetNode().Set("isBoosted", total > 0);
    // Unlike the particles, the animations count every level, and play at speed 1 without
    // boosters.
    GetNode().Set("boostedSpeed", *_boostedAnimationSpeedIncrement * total + 1);
    GetNode().Set("runningSpeed", *_factoryAnimationSpeedIncrement * total + 1);
}

} // namespace Trelk::Core::inline Views
