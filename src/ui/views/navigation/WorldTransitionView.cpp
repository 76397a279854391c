/*
 * Changes the camera's zoom while a cloud clip plays, once to close the clouds and once to open
 * them. Both directions run through Transition, which differs only in its start size, curve, delay
 * and clip.
 */
#include "ui/views/navigation/WorldTransitionView.h"

#include "ui/views/navigation/IMapCamera.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorldTransitionView);

CameraViewType WorldTransitionView::PageToCameraType(Page page) {
    switch (page) {
    case Page::HALVORA:
    case Page::LAND_PLOTS:
    case Page::FRIENDS_HALVORA:
        return CameraViewType::CraftMap;
    case Page::MASTERPIECE_MAP:
        return CameraViewType::MasterpieceMap;
    case Page::GLOBAL_WORLD_MAP:
        return CameraViewType::GlobalWorldMap;
    default:
        throw std::out_of_range("Invalid page type to world transition.");
    }
}

Task<> WorldTransitionView::Transition(Page newPage, bool transitionIn) {
    const float delta = newPage == Page::HALVORA ? -*_sizeDelta : *_sizeDelta;
    // Looked up on the way in as well, so a page without a map throws before the clouds move.
    const float initialSize = _camera.GetInitialOrthographicSize(PageToCameraType(newPage));
    // With an initial size of 10 and a _sizeDelta of 2, the way out starts from 12 for HALVORA and
    // from 8 for the other maps. The way in starts from the present zoom.
    const float startSize = transitionIn ? _camera.GetCamera().OrthographicSize() : initialSize - delta;
    const float cloudDelay = transitionIn ? *_cloudDelay : 0;
    const auto clip = transitionIn ? "TransitionIn" : "TransitionOut";

    bool cloudsMoving = false;
    for (float t = 0; t < 1;) {
        if (t > cloudDelay && !std::exchange(cloudsMoving, true)) {
            _animator.Play(clip);
        }
        _camera.GetCamera().SetOrthographicSize(startSize + Evaluate(transitionIn ? *_inCurve : *_outCurve, t) * delta);
        t += Frame::DeltaTime() / *_duration;
        co_await NextFrame();
    }
    // One long frame can pass over the whole transition, and the clouds would stay closed.
    if (!cloudsMoving) {
        _animator.Play(clip);
    }
}

} // namespace Trelk::Core::inline Views
