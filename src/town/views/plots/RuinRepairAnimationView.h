#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class ParticleSystem;
class SignalBus;
}

namespace Trelk::Core::inline Models {
class PageModel;
}

namespace Trelk::Core::inline Views {

/// Shrinks a ruin under a hammer and lets the new building spring up.
class RuinRepairAnimationView : public Component {
public:
    RuinRepairAnimationView(PageModel& pageModel, SignalBus& signalBus);

    /// Each action runs exactly once, however the repair ends: `repairLogic` halfway, `callBack` last.
    void StartRepairAnimation(std::function<void()> repairLogic, std::function<void()> callBack);
    /// Does nothing when no repair is under way.
    void FinishRepairInstantly();

private:
    void Awake() override;
    void Step(float progress);

    PageModel& _pageModel;
    SignalBus& _signalBus;
    Child<Animator> _repairAnimation{this, "repairAnimation"};
    Child<ParticleSystem> _repairFX{this, "repairFX"};
    Child<> _plotVisual{this, "plotVisual"};
    Child<> _hammerVisual{this, "hammerVisual"};
    Setting<float> _duration{this, "duration"};
    Setting<Curve> _scaleCurve{this, "scaleCurve"};
    Setting<Curve> _hammerCurve{this, "hammerCurve"};

    float _baseScale = 1;
    Task<> _animation;
    std::function<void()> _repairLogic;
    std::function<void()> _callBack;
};

} // namespace Trelk::Core::inline Views
