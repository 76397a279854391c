#include "platform/engine/Input.h"
#include "platform/world/Camera.h"

namespace Trelk {
namespace {

/// While the view stands still, what it sees is looked at again every this many frames, for what moves by itself.
constexpr int FramesBetweenLooks = 8;
/// After the view moves, what it sees is looked at for this many frames, so that screen items that follow the world a
/// frame later are looked at where they come to rest.
constexpr int FramesAfterAMove = 3;

/// What the screen shows of the world: where the camera stands, how far it sees and the size of the screen.
struct View {
    Vector3 Position;
    float Size = 0;
    Vector2 Screen;

    bool operator==(const View&) const = default;

    static View Now() {
        const Ref<Camera> camera = Camera::TryMain();
        return camera ? View{camera->Position(), camera->OrthographicSize(), Screen::Size()}
                      : View{{}, 0, Screen::Size()};
    }
};

int lastLook = 0;

} // namespace

/// Leaves its node undrawn while `area` is off the screen, and says so in the node's `inView`. Finding an item on the
/// screen walks all its ancestors, so it is done when the view has moved, and now and then in between.
class ViewCulling : public Component {
private:
    void Awake() override { _framesToLook = ++lastLook % FramesBetweenLooks; }

    void LateUpdate() override {
        const View view = View::Now();
        if (view != _view) {
            _view = view;
            _framesSinceAMove = 0;
        } else if (_framesSinceAMove < FramesAfterAMove) {
            ++_framesSinceAMove;
        }
        if (_inView.has_value() && _framesSinceAMove >= FramesAfterAMove && --_framesToLook > 0) {
            return;
        }
        _framesToLook = FramesBetweenLooks;
        if (const bool inView = Camera::Sees(_area, *_margin); inView != _inView) {
            _inView = inView;
            GetNode().SetDrawn(inView);
            GetNode().Set("inView", inView);
        }
    }

    Child<> _area{this, "area"};
    Setting<float> _margin{this, "margin", 0};
    std::optional<bool> _inView;
    View _view;
    int _framesSinceAMove = 0;
    int _framesToLook = 0;
};

HALVORA_COMPONENT(ViewCulling);

} // namespace Trelk
