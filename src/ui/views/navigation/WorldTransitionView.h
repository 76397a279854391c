#pragma once

#include "platform/engine/Component.h"
#include "ui/models/CameraViewType.h"
#include "ui/models/Page.h"

namespace Trelk::Core::inline Views {

class IMapCamera;

/// The clouds and the zoom between two maps.
class WorldTransitionView : public Component {
public:
    explicit WorldTransitionView(IMapCamera& camera) : _camera(camera) {}

    /// Raises for a page that has no map.
    static CameraViewType PageToCameraType(Page page);

    /// Closes the clouds.
    Task<> GetWorldTransitionInEnumerator(Page newPage) { return Transition(newPage, true); }
    /// Opens them, arriving at the page's initial zoom.
    Task<> GetWorldTransitionOutEnumerator(Page newPage) { return Transition(newPage, false); }

private:
    Task<> Transition(Page newPage, bool transitionIn);

    IMapCamera& _camera;
    Child<Animator> _animator{this, "animator"};
    Setting<Ease> _inCurve{this, "cameraTransitionInCurve"};
    Setting<Ease> _outCurve{this, "cameraTransitionOutCurve"};
    Setting<float> _duration{this, "cameraTransitionDuration"};
    Setting<float> _sizeDelta{this, "cameraTransitionSizeDelta"};
    Setting<float> _cloudDelay{this, "cloudTransitionInNormalizedDelay"};
};

} // namespace Trelk::Core::inline Views
