#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A ring that fills in a second and empties in the next, always turning the same way.
class LoadingSpinner : public Component {
    void Update() override {
        _fill = std::clamp(_fill + (_isFilling ? Frame::DeltaTime() : -Frame::DeltaTime()), 0.0f, 1.0f);
        _isFilling = _isFilling ? _fill < 1 : _fill <= 0;
        _spinner.SetFill(_fill);
        _spinner.Set("mirror", !_isFilling);
    }

    Child<Image> _spinner{this, "spinner"};
    float _fill = 0;
    bool _isFilling = true;
};

HALVORA_COMPONENT(LoadingSpinner);

} // namespace Trelk::Core::inline Views
