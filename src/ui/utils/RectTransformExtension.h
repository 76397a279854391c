#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Utils::inline RectTransformExtension {

/// A new, empty node that is stretched over its parent.
inline Node CreateUIChild(const Component& maker, const Node& parent, std::string_view name = {}) {
    const Node child = maker.Instantiate(Template("ui/UIChild"), parent);
    child.SetName(name);
    return child;
}

} // namespace Trelk::Core::inline Utils::inline RectTransformExtension
