#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {
class OffScreenIndicatorView;
}

namespace Trelk::Core::inline Factories {

/// Makes the arrows that point at what is out of view.
class OffscreenIndicatorsFactory {
public:
    OffscreenIndicatorsFactory(Template indicator, Container& container)
        : _offScreenIndicatorViewPrefab(std::move(indicator)), _container(container) {}

    /// For a target with a collider, `size` is the collider's.
    Ref<OffScreenIndicatorView> CreateOffscreenIndicator(const Node& target, const Node& parent,
                                                         Vector2 size = Vector2::One);

private:
    Template _offScreenIndicatorViewPrefab;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
