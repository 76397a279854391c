#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class RecipeTitleColorContainer;
}

namespace Trelk::Core::inline Views {

/// A resource's name in its own colours.
class RecipeTitleView : public Component {
public:
    explicit RecipeTitleView(const RecipeTitleColorContainer& colors) : _colors(colors) {}

    void Initialize(const std::string& title) const;

private:
    const RecipeTitleColorContainer& _colors;
    Child<Text> _recipeTitle{this, "recipeTitle"};
};

} // namespace Trelk::Core::inline Views
