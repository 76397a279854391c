#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A view part that shows one value. For a model, `T` is its shared pointer.
template <class T>
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(const T& data) = 0;
};

inline namespace IRendererExtensions {

/// Hands the value to every renderer of its type on the node and below it.
template <class T>
void RenderData(const Node& node, const T& data, Inactive inactive = Inactive::Skip) {
    if (!node) {
        return;
    }
    for (const auto& renderer : node.GetComponentsInChildren<IRenderer<T>>(inactive)) {
        renderer->Render(data);
    }
}

} // namespace IRendererExtensions

} // namespace Trelk::Core::inline Views
