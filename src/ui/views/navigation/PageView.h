#pragma once

#include "platform/engine/Component.h"
#include "ui/models/CameraViewType.h"
#include "ui/models/Page.h"

namespace Trelk::Core::inline Views {

/// A component beside a PageView that prepares the page's content.
class IPageViewInitializer {
public:
    virtual ~IPageViewInitializer() = default;

    /// Awaited after the page has been shown, while the clouds are still closed.
    virtual Task<> InitializeTask() = 0;
    virtual void OnTransitionEnded() = 0;
};

/// The root of one page, with what the page asks of the scene around it.
class PageView : public Component {
public:
    void Show() const;
    void Hide() const;

    Page GetPage() const { return *_page; }
    bool UseBackground() const { return *_useBackground; }
    bool UseFeatureBottomNav() const { return *_useFeatureBottomNav; }
    bool ShowNavigationArrows() const { return *_showNavigationArrows; }
    CameraViewType CameraType() const { return *_cameraType; }
    bool EnablePan() const { return *_enablePan; }
    bool RestoreCameraPositionWhenHidden() const { return *_restoreCameraPositionWhenHidden; }

private:
    Setting<Page> _page{this, "page"};
    Setting<bool> _useBackground{this, "useBackground", true};
    Setting<bool> _useFeatureBottomNav{this, "useFeatureBottomNav", true};
    Setting<bool> _showNavigationArrows{this, "showNavigationArrows", false};
    Setting<CameraViewType> _cameraType{this, "cameraType", CameraViewType::UI};
    Setting<bool> _enablePan{this, "enablePan", false};
    Setting<bool> _restoreCameraPositionWhenHidden{this, "restoreCameraPositionWhenHidden", true};
    /// Such a page is only left undrawn while it is away, and its components keep running from the start.
    Setting<bool> _hasCanvas{this, "hasCanvas", false};
};

} // namespace Trelk::Core::inline Views
