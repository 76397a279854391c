#include "ui/factories/ModalFactory.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/GameView.h"

namespace Trelk::Core::inline Views {

/// A button that opens one page.
class PageSwitchView : public Component {
public:
    explicit PageSwitchView(PageModel& pageModel) : _pageModel(pageModel) {}

    void SwitchPage() { _pageModel.CurrentPage.Set(*_page); }

private:
    PageModel& _pageModel;
    Setting<Page> _page{this, "page"};
};

HALVORA_COMPONENT(PageSwitchView, SwitchPage);

/// The home button: it leads to the town, and in the town to the player's base.
class HalvoraButtonView : public Component {
public:
    HalvoraButtonView(PageModel& pageModel, GameView& gameView) : _pageModel(pageModel), _gameView(gameView) {}

    void OnButtonClicked() {
        if (_pageModel.CurrentPage.Value() == PageModel::HomePage) {
            _gameView.MoveToPlayerBase();
        } else {
            _pageModel.GoHome();
        }
    }

private:
    PageModel& _pageModel;
    GameView& _gameView;
};

HALVORA_COMPONENT(HalvoraButtonView, OnButtonClicked);

/// The button that explains the current page, on the pages that have an explanation.
class PageInfoButtonView : public Component {
public:
    PageInfoButtonView(ModalFactory& modalFactory, PageModel& pageModel)
        : _modalFactory(modalFactory), _pageModel(pageModel) {}

    void OnClick() { _modalFactory.CreatePageInfoOverlay(_pageModel.CurrentPage.Value()); }

private:
    void Awake() override {
        _pageModel.CurrentPage.Subscribe(Life(), [this](Page page) {
            // It is away for a frame, so that it pops in anew on each page.
            SetActive(false);
            _return.Dispose();
            if (_modalFactory.HasPageInfoOverlay(page)) {
                _return = After({}, Life(), [this] { SetActive(true); });
            }
        });
    }

    ModalFactory& _modalFactory;
    PageModel& _pageModel;
    Subscription _return;
};

HALVORA_COMPONENT(PageInfoButtonView, OnClick);

} // namespace Trelk::Core::inline Views
