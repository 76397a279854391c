/*
 * Shows an overlay that fades in and reports its closing once. Initialize starts the fade and, if
 * one is set, an extra effect with its own lifetime.
 */
#include "ui/views/effects/CelebrationModalView.h"

#include "ui/utils/UIExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(CelebrationModalView, Close);

void CelebrationModalView::Initialize(std::function<void()> onClose) {
    _onModalClose = std::move(onClose);
    FadeIn();
    if (*_tempPrefab) {
        // The effect hangs on the modal's parent, so closing the modal does not take it away.
        DestroyAfter(Instantiate(*_tempPrefab, GetNode().Parent()), Seconds(*_prefabLifetime));
    }
}

void CelebrationModalView::Close() {
    if (const auto onClose = std::exchange(_onModalClose, nullptr)) {
        onClose();
    }
    Destroy();
}

Routine CelebrationModalView::FadeIn() {
    ShowFade(0);
    // Whatever the button did before, a tap does nothing until the overlay has been seen.
    _closeButton.RemoveAllListeners();
    co_await Delay(Seconds(*_fadeDelay));
    // Taps count from the end of the delay, while the fade is still running.
    _closeButton.OnClick(Life(), [this] { Close(); });
    for (float time = 0; time < *_fadeDuration; time += Frame::DeltaTime()) {
        ShowFade(time / *_fadeDuration);
        co_await NextFrame();
    }
    // The loop stops short of 1, and a duration of 0 skips it.
    ShowFade(1);
}

void CelebrationModalView::ShowFade(float time) const {
    for (const Node& element : _elementsToFadeIn) {
        SetAlpha(element, *_maxOpacity * Evaluate(*_fadeCurve, time));
    }
}

} // namespace Trelk::Core::inline Views
