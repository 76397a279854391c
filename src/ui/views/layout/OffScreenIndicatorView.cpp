/*
 * Checks the target's box against its own rectangle on each update, and shows an arrow on the
 * border while the box is out of view. A click moves the camera to the target.
 */
#include "ui/views/layout/OffScreenIndicatorView.h"

#include "platform/engine/Input.h"
#include "platform/world/WorldNode.h"
#include "ui/views/navigation/IMapCamera.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(OffScreenIndicatorView, OnClick);

void OffScreenIndicatorView::Initialize(const Node& target, Vector2 size) {
    _isTargetSet = true;
    _target = target;
    _targetSize = size;
}

void OffScreenIndicatorView::OnClick() const {
    if (_target) {
        _camera.MoveCamera(WorldNode(_target).Position(), true, false, true);
    }
}

void OffScreenIndicatorView::Update() {
    // The flag tells a target not yet given, which only hides the arrow, from one that has been
    // destroyed, which ends this view.
    if (!_isTargetSet) {
        _indicator.SetActive(false);
    } else if (_target) {
        PointAtTarget();
    } else {
        _isTargetSet = false;
        Destroy();
    }
}

void OffScreenIndicatorView::PointAtTarget() const {
    const Vector3 position = WorldNode(_target).Position();
    const Vector3 extents{_targetSize.X / 2, _targetSize.Y / 2, 0};
    const Vector2 min = _camera.GetCamera().WorldToScreenPoint(position - extents);
    const Vector2 max = _camera.GetCamera().WorldToScreenPoint(position + extents);

    const Rect limit = GetNode().ScreenRect();
    const auto clamped = [&](Vector2 point) { return Vector2::Min(Vector2::Max(point, limit.Min()), limit.Max()); };
    // A corner that clamping leaves unchanged lies inside, and one such corner is enough to hide
    // the arrow.
    const bool offScreen = clamped(min) != min && clamped(max) != max;
    _indicator.SetActive(offScreen);
    if (offScreen) {
        const Vector2 centre = (min + max) / 2;
        const Vector2 direction = centre - Screen::Size() / 2;
        // A direction of (100, 100) from the screen's centre gives 45 degrees.
        _indicator.SetRotation(std::atan2(direction.Y, direction.X) * Math::Rad2Deg);
        _indicator.SetScreenPosition(clamped(centre));
    }
}

} // namespace Trelk::Core::inline Views
