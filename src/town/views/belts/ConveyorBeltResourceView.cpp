/*
 * Carries one icon along a belt, either on the spline or on straight lines between its control
 * points. Initialize sets up the ride, Update moves it each frame through Advance, and EndRide
 * closes it. Arrival, a disabled spline and the icon's own hiding all lead to EndRide.
 */
#include "town/views/belts/ConveyorBeltResourceView.h"

#include "platform/numerics/Random.h"
#include "platform/world/Camera.h"
#include "platform/world/SplinePath.h"
#include "platform/world/WorldNode.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ConveyorBeltResourceView);

void ConveyorBeltResourceView::Initialize(SplinePath& spline, bool followSpline, float initialPercent,
                                          std::function<void()> callback, const ConveyorBeltResourceConfig& config,
                                          const Sprite& icon) {
    _spline = &spline;
    _progress = initialPercent;
    _followSpeed = config.Speed;
    _callback = std::move(callback);
    // A reused view may still hold the path of its last ride, and Advance prefers a path over the
    // spline.
    _path.reset();
    if (!followSpline) {
        _path.emplace(spline.ControlPoints()).EvaluatePosition(initialPercent);
    }

    // Seen from above, a point of the sphere lies more often near the rim than near the middle.
    const Vector3 scatter = Random::Shared().OnUnitSphere();
    _resourceRenderer.SetSprite(icon);
    _resourceRenderer.SetOffset(World::ToPlane({scatter.X * config.Spread, config.YOffset, scatter.Z * config.Spread}) -
                                _resourceRenderer.Pivot());
    WorldNode(GetNode()).SetPosition(Advance(0));
    _splineDisabledSubscription = spline.WhileEnabled().OnEnd(Life().Guard([this] { EndRide(); }));
}

void ConveyorBeltResourceView::Update() {
    // Tested before moving, so an icon that reaches the end is shown there until the next update.
    if (_progress >= 1) {
        EndRide();
    } else if (_spline) {
        WorldNode(GetNode()).SetPosition(Advance(Frame::DeltaTime() * _followSpeed));
    }
}

Vector3 ConveyorBeltResourceView::Advance(float distance) {
    if (_path) {
        const Vector3 position = _path->GetNextPositionAndProgress(distance);
        _progress = _path->CurrentProgress();
        return position;
    }
    // At speed 4 a frame of 0.1 seconds covers 0.4 units, or 0.05 of a spline 8 long.
    _progress += distance / _spline->Length();
    return _spline->Evaluate(_progress);
}

void ConveyorBeltResourceView::EndRide() {
    // The callback is taken out first because SetActive(false) can enter this method again through
    // OnDisable; that inner call then finds nothing to run.
    const auto callback = std::exchange(_callback, nullptr);
    _splineDisabledSubscription.Dispose();
    SetActive(false);
    if (callback) {
        callback();
    }
}

} // namespace Trelk::Core::inline Views
