/*
 * Shows the sort direction through opacity: the matching arrow is drawn at full alpha, the other
 * at 0.2, so both stay visible.
 */
#include "ui/views/controls/SortArrowView.h"

#include "ui/utils/UIExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(SortArrowView, SetSortDirection);

void SortArrowView::SetSortDirection(SortDirection direction) const {
    constexpr float faint = 0.2f;
    SetAlpha(_upArrow, direction == SortDirection::ASCENDING ? 1 : faint);
    SetAlpha(_downArrow, direction == SortDirection::DESCENDING ? 1 : faint);
}

} // namespace Trelk::Core::inline Views
