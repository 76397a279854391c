#include "ui/views/layout/Trackers.h"

#include "platform/engine/Drawn.h"
#include "platform/world/WorldNode.h"
#include "ui/views/navigation/IMapCamera.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorldTrackerUI);
HALVORA_COMPONENT(ZoomTrackerUI);

void WorldTrackerUI::Awake() {
    if (_initialTarget) {
        Target = _initialTarget;
    }
}

void WorldTrackerUI::LateUpdate() {
    if (!Target) {
        return;
    }
    const Camera& camera = _camera.GetCamera();
    // Nobody sees where an undrawn node stands: it follows when the view moves, and now and then in between, so that
    // what culls it finds it in place, without the walk over its target's ancestors in every frame.
    if (!IsDrawnInHierarchy(GetNode())) {
        const Camera::View view = camera.Shown();
        if (view == _viewFollowed && --_framesToLook > 0) {
            return;
        }
        _viewFollowed = view;
        _framesToLook = Camera::FramesBetweenLooks;
    }
    const Vector3 position = WorldNode(Target).Position() + (*UseOffset ? *Offset : Vector3::Zero);
    GetNode().SetScreenPosition(camera.WorldToScreenPoint(position));
}

void ZoomTrackerUI::LateUpdate() {
    GetNode().SetScale(_camera.GetCraftMapUISize());
}

} // namespace Trelk::Core::inline Views
