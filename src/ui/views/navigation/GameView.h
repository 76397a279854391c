#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Stream.h"
#include "ui/models/Page.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class PageModel;
}

namespace Trelk::Core::inline Controllers {
class HalvoraController;
}

namespace Trelk::Core::inline Views {

class BottomNavigationView;
class IMapCamera;
class PageView;
class WorldTransitionView;

/// A change of page.
struct PageTuple {
    Page Current;
    Page Previous;

    bool operator==(const PageTuple&) const = default;
};
BOOST_DESCRIBE_STRUCT(PageTuple, (), (Current, Previous))

/// A page that is made from its template the first time it is shown, rather than with the scene.
struct PageSource {
    Page Name;
    Template Source;
};
BOOST_DESCRIBE_STRUCT(PageSource, (), (Name, Source))

/// Carries out the changes of the current page, one at a time, and keeps the map still while a modal is open.
class GameView : public Component {
public:
    GameView(PageModel& pageModel, IMapCamera& camera, Lazy<HalvoraController> halvoraController, SignalBus& signalBus);

    int OpenModalCount() const { return _openModalCount; }
    void SetOpenModalCount(int count);

    Node OffscreenIndicatorParent() const { return _offscreenIndicatorParent; }
    void SetCanvasBackgroundActive(bool active) const;
    void SwipeHalvoraLandPlot(int direction);
    void MoveToPlayerBase();

    /// Closes the clouds.
    Task<> StartTransition(Page page);
    /// Opens them, and tells the page.
    Task<> FinishTransition(Page page);

private:
    void Awake() override;
    void Start() override;

    Task<> QueuePageChange(PageTuple change);
    Task<> RunPageChange(PageTuple change);
    Task<> ChangePage(Ref<PageView> current, Ref<PageView> previous);
    Task<> RecoverFromFault();
    /// Makes the page when it has not been made yet.
    Ref<PageView> GetPageViewForPage(Page page);
    bool IsTransitionRequired(PageTuple change) const;
    void ShowSwipeButtons(int index, int count) const;

    PageModel& _pageModel;
    IMapCamera& _camera;
    Lazy<HalvoraController> _halvoraController;
    SignalBus& _signalBus;

    Child<> _canvasBackground{this, "canvasBackground"};
    Child<WorldTransitionView> _worldTransitionView{this, "worldTransitionView"};
    Child<BottomNavigationView> _bottomNav{this, "bottomNav"};
    Child<> _swipeLandplotLeftButton{this, "swipeLandplotLeftButton"};
    Child<> _swipeLandplotRightButton{this, "swipeLandplotRightButton"};
    Child<> _offscreenIndicatorParent{this, "offscreenIndicatorParent"};
    Setting<std::vector<PageTuple>> _requiredTransitionPages{this, "requiredTransitionPages"};
    Setting<std::vector<PageSource>> _pageSources{this, "pageSources", {}};
    /// Where the pages made on first use go, in front of the scene's own pages and behind the clouds.
    OptionalChild<> _pageParent{this, "pageParent"};

    std::map<Page, Ref<PageView>> _pageViews;
    /// After a failed change this is not the model's current page.
    Ref<PageView> _shownPage;
    bool _inTransition = false;
    int _openModalCount = 0;
    Task<> _pageChangeTask;
};

} // namespace Trelk::Core::inline Views
