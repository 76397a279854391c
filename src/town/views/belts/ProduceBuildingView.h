#pragma once

#include "platform/engine/Component.h"
#include "state/models/ResourceModel.h"

namespace Trelk {
class ParticleSystem;
}

namespace Trelk::Core::inline Views {

class ConveyorBeltView;
class PlotWorldView;

/// The building of a factory, mine or creature hut: lit or dark, livelier with boosters, and the way to its belts.
class ProduceBuildingView : public Component {
public:
    void Initialize(Ref<PlotWorldView> plotView);

    /// Sends every whole unit out to the storage when `collectResources`, else in from it. `callback`, which may be
    /// empty, runs once for each unit: when it arrives, or when its belt is hidden. That can be after this building
    /// and its overlay are gone, so it must hold models only.
    void SendResourcesWithDelay(const ResourceList& resources, const std::function<void()>& callback,
                                bool collectResources) const;
    /// In seconds.
    float CalculateTravelDuration(bool collectResources, int inputIndex = 0) const;

    void SetRunning(bool running);
    void SetAreaBoosterLevel(int level);
    void SetLandPlotBoosterLevel(int level);

private:
    Ref<ConveyorBeltView> BeltFor(bool collectResources, std::size_t inputIndex) const;
    void ShowBoosters() const;

    Child<> _runningFactoryVisual{this, "runningFactoryVisual"};
    Child<> _pausedFactoryVisual{this, "pausedFactoryVisual"};
    Child<ParticleSystem> _areaBoosterParticles{this, "areaBoosterParticles"};
    Child<ParticleSystem> _landPlotBoosterParticles{this, "landPlotBoosterParticles"};
    Setting<float> _factoryAnimationSpeedIncrement{this, "factoryAnimationSpeedIncrement", 1};
    Setting<float> _boostedAnimationSpeedIncrement{this, "boostedAnimationSpeedIncrement", 1};
    Setting<float> _boostedParticlesBaseSpeed{this, "boostedParticlesBaseSpeed", 2};
    Setting<float> _boostedParticlesSpeedIncrement{this, "boostedParticlesSpeedIncrement", 1};

    Ref<PlotWorldView> _plotView;
    // Below any real level, so that the first setting always shows.
    int _areaBoosterLevel = -1;
    int _landPlotBoosterLevel = -1;
};

} // namespace Trelk::Core::inline Views
