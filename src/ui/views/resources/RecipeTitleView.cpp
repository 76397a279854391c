/*
 * Writes a title as text and gives it an upper and a lower colour, which the container looks up by
 * that same title.
 */
#include "ui/views/resources/RecipeTitleView.h"

#include "ui/models/RecipeTitleColorContainer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(RecipeTitleView);

void RecipeTitleView::Initialize(const std::string& title) const {
    const RecipeTitleColor& colors = _colors.GetColors(title);
    _recipeTitle.SetText(title);
    _recipeTitle.Set("topColor", colors.UpperColor);
    _recipeTitle.Set("bottomColor", colors.LowerColor);
}

} // namespace Trelk::Core::inline Views
