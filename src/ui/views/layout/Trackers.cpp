#include "ui/views/layout/Trackers.h"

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
    if (Target) {
        const Vector3 position = WorldNode(Target).Position() + (*UseOffset ? *Offset : Vector3::Zero);
        GetNode().SetScreenPosition(_camera.GetCamera().WorldToScreenPoint(position));
    }
}

void ZoomTrackerUI::LateUpdate() {
    GetNode().SetScale(_camera.GetCraftMapUISize());
}

} // namespace Trelk::Core::inline Views
