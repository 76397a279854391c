/*
 * Scans the entries in order, so the first of two equal titles wins.
 */
#include "ui/models/RecipeTitleColorContainer.h"

#include "platform/text/Strings.h"

namespace Trelk::Core::inline Models {

const RecipeTitleColor& RecipeTitleColorContainer::GetColors(std::string_view title) const {
    for (const auto& entry : _recipeTitleColors) {
        if (EqualsIgnoreCase(entry.Title, title)) {
            return entry;
        }
    }
    // Throws std::out_of_range if the container was built from an empty list.
    return _recipeTitleColors.at(0);
}

} // namespace Trelk::Core::inline Models
