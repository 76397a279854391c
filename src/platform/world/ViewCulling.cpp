#include "platform/world/Camera.h"

namespace Trelk {

/// Leaves its node undrawn while `area` is off the screen, and says so in the node's `inView`.
class ViewCulling : public Component {
private:
    void LateUpdate() override {
        if (const bool inView = Camera::Sees(_area, *_margin); inView != _inView) {
            _inView = inView;
            GetNode().SetDrawn(inView);
            GetNode().Set("inView", inView);
        }
    }

    Child<> _area{this, "area"};
    Setting<float> _margin{this, "margin", 0};
    std::optional<bool> _inView;
};

HALVORA_COMPONENT(ViewCulling);

} // namespace Trelk
