#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// An overlay that celebrates or explains. For its first moment it ignores taps, so that it is not dismissed unseen.
class CelebrationModalView : public Component {
public:
    void Initialize(std::function<void()> onClose);
    void Close();

private:
    Routine FadeIn();
    void ShowFade(float time) const;

    Child<Button> _closeButton{this, "closeButton"};
    Children<> _elementsToFadeIn{this, "elementsToFadeIn"};
    Setting<Ease> _fadeCurve{this, "fadeCurve", Ease::OutCubic};
    Setting<float> _fadeDuration{this, "fadeDuration", 2};
    Setting<float> _fadeDelay{this, "fadeDelay", 1};
    Setting<float> _maxOpacity{this, "maxOpacity", 0.8f};
    Setting<Template> _tempPrefab{this, "tempPrefab", {}};
    Setting<float> _prefabLifetime{this, "prefabLifetime", 8};
    std::function<void()> _onModalClose;
};

} // namespace Trelk::Core::inline Views
