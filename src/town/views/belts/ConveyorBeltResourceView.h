#pragma once

#include "platform/engine/Component.h"
#include "town/views/belts/ConveyorBeltAnimationPath.h"
#include "town/views/belts/ConveyorBeltResourceConfig.h"

namespace Trelk {
class SplinePath;
}

namespace Trelk::Core::inline Views {

/// One unit on a belt. It hides itself, and so returns to its pool, when its ride is over.
class ConveyorBeltResourceView : public Component {
public:
    /// `callback` runs exactly once: on arrival, or when the icon or the spline is hidden first, so that the unit
    /// is never lost. With `followSpline` off it goes straight from one control point to the next.
    void Initialize(SplinePath& spline, bool followSpline, float initialPercent, std::function<void()> callback,
                    const ConveyorBeltResourceConfig& config, const Sprite& icon);

private:
    void Update() override;
    void OnDisable() override { EndRide(); }

    Vector3 Advance(float distance);
    void EndRide();

    Child<Image> _resourceRenderer{this, "resourceRenderer"};
    Ref<SplinePath> _spline;
    std::optional<ConveyorBeltAnimationPath> _path;
    float _progress = 0;
    float _followSpeed = 0;
    std::function<void()> _callback;
    Subscription _splineDisabledSubscription;
};

} // namespace Trelk::Core::inline Views
