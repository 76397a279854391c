/*
 * Switches the bars and arrows at the foot of the screen to suit a page, and passes Return on to
 * the page model. GameView calls Hide as a page change begins and Show once the new page is up.
 */
#include "ui/views/navigation/BottomNavigationView.h"

#include "platform/text/Enum.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/PageView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BottomNavigationView, Return);

void BottomNavigationView::Show(const PageView& pageView) const {
    SetActive(true);
    GetNode().Set("page", EnumName(pageView.GetPage()));
    // One bar replaces the other: PageView's defaults give the feature bar without arrows.
    SetShown(!pageView.UseFeatureBottomNav(), pageView.UseFeatureBottomNav(), pageView.ShowNavigationArrows());
}

void BottomNavigationView::Hide() const {
    // The component's own node stays active.
    SetShown(false, false, false);
}

void BottomNavigationView::Return() {
    _pageModel.Return();
}

void BottomNavigationView::SetShown(bool world, bool feature, bool arrows) const {
    _worldBottomNav.SetActive(world);
    _featureBottomNav.SetActive(feature);
    for (const Node& arrow : _arrowButtons) {
        arrow.SetActive(arrows);
    }
}

} // namespace Trelk::Core::inline Views
