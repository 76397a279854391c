#pragma once

#include "platform/engine/Component.h"
#include "town/views/plots/IPlotUIView.h"

namespace Trelk::Core::inline Views {

/// The base of the overlays that float over an area's buildings.
class PlotUIView : public Component, public IPlotUIView {
public:
    bool FitSizeInPlotSlot() const override { return false; }
    virtual void DisableInteractions() { IsInteractable = false; }

    const Node& Building() const { return _building; }

    /// The producer's place in its area, if it has one.
    std::optional<int> AreaPosition;
    bool IsInteractable = true;

protected:
    void Initialize(const Node& building, std::optional<int> areaPosition = {}) {
        _building = building;
        AreaPosition = areaPosition;
    }

private:
    Node _building;
};

} // namespace Trelk::Core::inline Views
