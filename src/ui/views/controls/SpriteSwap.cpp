#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Shows a second picture for a moment, as a sign that a tap has worked.
class SpriteSwap : public Component {
public:
    void Swap() {
        if (_swapBack.IsActive()) {
            return;
        }
        const Image image = GetNode().Require<Image>();
        image.SetSprite(*_sprite2);
        _swapBack = After(Seconds(3), Life(), [this, image] { image.SetSprite(*_sprite1); });
    }

private:
    Setting<Sprite> _sprite1{this, "sprite1"};
    Setting<Sprite> _sprite2{this, "sprite2"};
    Subscription _swapBack;
};

HALVORA_COMPONENT(SpriteSwap, Swap);

} // namespace Trelk::Core::inline Views
