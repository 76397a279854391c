#include "platform/world/Camera.h"

namespace Trelk {
namespace {

/// After the view moves, what it sees is looked at for this many frames, so that screen items that follow the world a
/// frame later are looked at where they come to rest.
constexpr int FramesAfterAMove = 3;

int lastLook = 0;

} // namespace

/// Leaves its node undrawn while `area` is off the screen, and says so in the node's `inView`. It looks when the view
/// has moved, and now and then in between.
class ViewCulling : public Component {
private:
    void Awake() override { _framesToLook = ++lastLook % Camera::FramesBetweenLooks; }

    void LateUpdate() override {
        const Camera::View view = Camera::MainView();
        if (view != _view) {
            _view = view;
            _framesSinceAMove = 0;
        } else if (_framesSinceAMove < FramesAfterAMove) {
            ++_framesSinceAMove;
        }
        if (_inView.has_value() && _framesSinceAMove >= FramesAfterAMove && --_framesToLook > 0) {
            return;
        }
        _framesToLook = Camera::FramesBetweenLooks;
        if (const bool inView = Camera::Sees(_area, *_margin); inView != _inView) {
            _inView = inView;
            GetNode().SetDrawn(inView);
            GetNode().Set("inView", inView);
        }
    }

    Child<> _area{this, "area"};
    Setting<float> _margin{this, "margin", 0};
    std::optional<bool> _inView;
    Camera::View _view;
    int _framesSinceAMove = 0;
    int _framesToLook = 0;
};

HALVORA_COMPONENT(ViewCulling);

} // namespace Trelk
