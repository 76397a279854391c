#pragma once

#include "platform/engine/Value.h"

namespace Trelk::Core::inline Models {

/// The two colours between which a resource's title is shaded.
struct RecipeTitleColor {
    std::string Title;
    Color UpperColor;
    Color LowerColor;
};

/// The title colours of the resources.
class RecipeTitleColorContainer {
public:
    explicit RecipeTitleColorContainer(std::vector<RecipeTitleColor> colors) : _recipeTitleColors(std::move(colors)) {}

    /// Ignores case. A title without colours of its own takes the first entry's.
    const RecipeTitleColor& GetColors(std::string_view title) const;

private:
    std::vector<RecipeTitleColor> _recipeTitleColors;
};

} // namespace Trelk::Core::inline Models
