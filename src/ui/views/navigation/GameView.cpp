/*
 * Turns each change of the model's current page into a queued run that hides the page on screen,
 * sets up the camera and shows the next page, under clouds for the pairs listed as needing a
 * transition. Awake gathers the page views and subscribes; QueuePageChange then lets one run end,
 * failed or not, before the next begins. The runs share _shownPage, the page really on screen, and
 * _inTransition, which tells the recovery whether the clouds still have to open.
 */
#include "ui/views/navigation/GameView.h"

#include "app/signals/Signals.h"
#include "app/utils/Utils.h"
#include "state/controllers/HalvoraController.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/BottomNavigationView.h"
#include "ui/views/navigation/IMapCamera.h"
#include "ui/views/navigation/PageView.h"
#include "ui/views/navigation/WorldTransitionView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(GameView, SwipeHalvoraLandPlot);

GameView::GameView(PageModel& pageModel, IMapCamera& camera, Lazy<HalvoraController> halvoraController,
                   SignalBus& signalBus)
    : _pageModel(pageModel), _camera(camera), _halvoraController(halvoraController), _signalBus(signalBus) {}

void GameView::Awake() {
    _signalBus.Subscribe<AnnouncementGoToClicked>(Life(), [this](const AnnouncementGoToClicked& signal) {
        if (signal.GoToType == AnnouncementGoType::TO_EVENT && _pageModel.CurrentPage.Value() == Page::HALVORA) {
            _camera.MoveCameraToEventLandPlot();
        }
    });
    // Pairwise gives nothing until it has two values, so a first value alone starts no change.
    _pageModel.CurrentPage.Observe().Pairwise().Subscribe(Life(), [this](const Pair<Page>& pages) {
        QueuePageChange({.Current = pages.Current, .Previous = pages.Previous});
    });
    // Inactive nodes are searched too, or a page that starts inactive would be missing from the
    // map.
    for (const auto& view : GetNode().GetComponentsInChildren<PageView>(Inactive::Include)) {
        if (!_pageViews.emplace(view->GetPage(), view).second) {
            throw TemplateError(fmt::format("Two views show the page {}", view->GetPage()));
        }
        if (view->GetPage() != PageModel::HomePage) {
            view->Hide();
        }
    }
    for (const auto& source : *_pageSources) {
        if (_pageViews.contains(source.Name) || !_pageParent) {
            throw TemplateError(fmt::format("The page {} is made on first use, and needs a pageParent and no view of "
                                            "its own in the scene",
                                            source.Name));
        }
    }
    _shownPage = GetPageViewForPage(PageModel::HomePage);
    _camera.OnSwipeToPosition.Subscribe(Life(), [this](int index, int count) { ShowSwipeButtons(index, count); });
    _camera.PanEnabled = true;
}

void GameView::Start() {
    _swipeLandplotLeftButton.SetInteractable(false);
    _swipeLandplotRightButton.SetInteractable(true);
    _camera.SetCameraType(CameraViewType::CraftMap, false, false);
}

void GameView::SetOpenModalCount(int count) {
    // Kept from going below 0, so that one close too many cannot cancel out a later open.
    _openModalCount = std::max(0, count);
    _camera.PanEnabled = _openModalCount == 0;
}

void GameView::SetCanvasBackgroundActive(bool active) const {
    _canvasBackground.SetActive(active);
}

void GameView::SwipeHalvoraLandPlot(int direction) {
    _camera.SwipeToDirection(direction);
}

void GameView::MoveToPlayerBase() {
    _camera.MoveCameraToPlayerBase();
}

// With 3 anchors, index 0 turns the left button off and index 2 the right one; at index 0 of 1
// both are off.
void GameView::ShowSwipeButtons(int index, int count) const {
    _swipeLandplotLeftButton.SetInteractable(index > 0);
    _swipeLandplotRightButton.SetInteractable(index < count - 1);
}

// Each change leaves its own gate as the tail of the queue and waits for the one before it: of
// three quick changes, the second waits on the first's gate and the third on the second's. The
// swap happens before the wait, so a change that arrives meanwhile lines up behind this one.
Task<> GameView::QueuePageChange(PageTuple change) {
    const TaskSource<> gate;
    co_await std::exchange(_pageChangeTask, gate.GetTask());

    const Task<> steps = LogExceptionIfFaulted(RunPageChange(change));
    co_await WhenDone(steps);
    // The failure is read from the task, not thrown, so that the gate below still opens; a closed
    // gate would hold up every later change.
    if (!steps.IsSucceeded()) {
        co_await WhenDone(LogExceptionIfFaulted(RecoverFromFault()));
    }
    gate.SetResult();
}

Task<> GameView::RunPageChange(PageTuple change) {
    _bottomNav->Hide();
    // Looked up before the clouds close, so a page that cannot be found or made fails while the
    // old one is still shown.
    const auto current = GetPageViewForPage(change.Current);
    const bool transition = IsTransitionRequired(change);

    // Started before the clouds close and awaited afterwards, so that the two waits overlap.
    const auto sync = _halvoraController->SyncHalvora();
    if (transition) {
        co_await StartTransition(change.Current);
    }
    co_await sync;
    // This is not change.Previous, because after a failed change the page on screen can be another
    // one.
    co_await ChangePage(current, _shownPage);
    if (transition) {
        co_await FinishTransition(change.Current);
    }
}

Task<> GameView::ChangePage(Ref<PageView> current, Ref<PageView> previous) {
    // Hidden before the new page is shown, so that a change to the page already on screen ends
    // with it visible.
    previous->Hide();
    const bool visits = current->GetPage() == Page::FRIENDS_HALVORA;
    const bool visited = previous->GetPage() == Page::FRIENDS_HALVORA;
    // Going from one visit to another takes neither this step nor the one below, so the own town
    // set aside is not overwritten.
    if (visited && !visits) {
        _camera.PutBackOwnTown();
    }
    _camera.SetCameraType(current->CameraType(), previous->RestoreCameraPositionWhenHidden(), true);
    if (visits && !visited) {
        _camera.SetOwnTownAside();
    }
    // Recorded before Show and InitializeTask, so that after a failure in either the recovery
    // shows the new page and not the hidden old one.
    _shownPage = current;
    _camera.PanEnabled = current->EnablePan();
    current->Show();
    _bottomNav->Show(*current);
    if (const auto initializer = current.GetNode().GetComponent<IPageViewInitializer>()) {
        co_await initializer->InitializeTask();
    }
    SetCanvasBackgroundActive(current->UseBackground());
}

/// Leaves the player on a page that they can see and navigate away from.
Task<> GameView::RecoverFromFault() {
    _shownPage->Show();
    _bottomNav->Show(*_shownPage);
    SetCanvasBackgroundActive(_shownPage->UseBackground());
    if (_inTransition) {
        const Page shown = _shownPage->GetPage();
        // The way out needs a camera type, and looking one up throws for a page without a map,
        // hence the fallback to the home page.
        co_await FinishTransition(PageModel::IsWorldPage(shown) ? shown : PageModel::HomePage);
    }
}

Task<> GameView::StartTransition(Page page) {
    // Set first, so that a failure while the clouds close still leaves a transition for the
    // recovery to finish.
    _inTransition = true;
    _camera.PanEnabled = false;
    co_await _worldTransitionView->GetWorldTransitionInEnumerator(page);
    co_await NextFrame();
}

Task<> GameView::FinishTransition(Page page) {
    const auto view = GetPageViewForPage(page);
    co_await _worldTransitionView->GetWorldTransitionOutEnumerator(page);
    // Cleared only after the way out has run; if that throws, the recovery tries it again.
    _inTransition = false;
    _camera.PanEnabled = true;
    if (const auto initializer = view.GetNode().GetComponent<IPageViewInitializer>()) {
        initializer->OnTransitionEnded();
    }
}

Ref<PageView> GameView::GetPageViewForPage(Page page) {
    if (const auto view = _pageViews.find(page); view != _pageViews.end()) {
        // An entry without a view is an error and does not fall through to the templates.
        if (!view->second) {
            throw std::invalid_argument(fmt::format("Page not found {}", page));
        }
        return view->second;
    }
    const auto source = std::ranges::find(*_pageSources, page, &PageSource::Name);
    if (source == _pageSources->end()) {
        throw std::invalid_argument(fmt::format("Page not found {}", page));
    }
    // A page is made hidden, as the scene's own pages are, and keeps the name that its template gives it.
    const Node made = Instantiate(source->Source, _pageParent);
    // Without the suffix, rfind gives npos and substr keeps the whole name.
    made.SetName(made.Name().substr(0, made.Name().rfind("(Clone)")));
    const auto view = made.GetComponent<PageView>();
    // Checked before the view enters the map, so a template for the wrong page leaves neither a
    // node nor an entry behind.
    if (!view || view->GetPage() != page) {
        made.Destroy();
        throw TemplateError(fmt::format("The template of the page {} does not show it", page));
    }
    _pageViews.emplace(page, view);
    return view;
}

bool GameView::IsTransitionRequired(PageTuple change) const {
    // The direction counts: a listed change from one page to another does not cover the way back.
    return std::ranges::count(*_requiredTransitionPages, change) > 0;
}

} // namespace Trelk::Core::inline Views
