/*
 * Clones the indicator prefab under the given parent and gives the new view its target and size.
 */
#include "ui/factories/OffscreenIndicatorsFactory.h"

#include "ui/views/layout/OffScreenIndicatorView.h"

namespace Trelk::Core::inline Factories {

Ref<OffScreenIndicatorView> OffscreenIndicatorsFactory::CreateOffscreenIndicator(const Node& target, const Node& parent,
                                                                                 Vector2 size) {
    const auto view = _offScreenIndicatorViewPrefab.Instantiate<OffScreenIndicatorView>(_container, parent);
    // Only this call tells the view what to point at, so it comes before the return.
    view->Initialize(target, size);
    return view;
}

} // namespace Trelk::Core::inline Factories
