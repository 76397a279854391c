/*
 * Shows a page by making it drawn and active, which undoes either of the two ways that Hide takes.
 */
#include "ui/views/navigation/PageView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PageView);

void PageView::Show() const {
    GetNode().SetDrawn(true);
    SetActive(true);
}

void PageView::Hide() const {
    if (*_hasCanvas) {
        GetNode().SetDrawn(false);
        SetActive(true);
    } else {
        SetActive(false);
    }
}

} // namespace Trelk::Core::inline Views
