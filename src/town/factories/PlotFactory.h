/*
 * Instantiates the slot template under a UI parent and ties the new slot to its world node before
 * handing it out, so callers receive it already initialised.
 */
#pragma once

#include "town/views/plots/PlotUISlotView.h"

namespace Trelk::Core::inline Factories {

/// Makes the screen slots of world objects.
class PlotFactory {
public:
    explicit PlotFactory(Container& container) : _container(container) {}

    Ref<PlotUISlotView> CreatePlotUI(const Node& worldTarget, const Node& uiParent) const {
        const auto slot = Template("town/plots/PlotUISlot").Instantiate<PlotUISlotView>(_container, uiParent);
        slot->Initialize(worldTarget);
        return slot;
    }

private:
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
