#pragma once

namespace Trelk::Core::inline Views {

/// A component that a plot slot can host. The slot destroys its node when another one takes its place.
class IPlotUIView {
public:
    virtual ~IPlotUIView() = default;

    /// Whether the slot gives the overlay its own size.
    virtual bool FitSizeInPlotSlot() const = 0;
    /// The player tapped the slot.
    virtual void HandleBuildingClick() = 0;
};

} // namespace Trelk::Core::inline Views
