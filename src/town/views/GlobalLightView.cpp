#include "platform/engine/Component.h"
#include "platform/world/WorldNode.h"

namespace Trelk::Core::inline Views {

/// The light over a whole map. It comes on one frame after it is shown, when the last map's light has gone out.
class GlobalLightView : public Component {
    void Awake() override {
        _light = GetNode().Require<Light2D>();
        _light.SetLit(false);
    }

    void OnEnable() override {
        Frame::Post(WhileEnabled(), [this] { _light.SetLit(true); });
    }

    void OnDisable() override { _light.SetLit(false); }

    Light2D _light;
};

HALVORA_COMPONENT(GlobalLightView);

} // namespace Trelk::Core::inline Views
