#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

class ConveyorBeltView;
class PlotUISlotView;
class RuinRepairAnimationView;

/// The ground of one producer: it carries one building at a time, and the belts to and from it.
class PlotWorldView : public Component {
public:
    void Initialize(std::string symbol, Ref<PlotUISlotView> uiView);
    void InitializeSymbol(std::string symbol) { Symbol = std::move(symbol); }

    Node VisualParent() const { return _visualParent; }
    const std::vector<Ref<ConveyorBeltView>>& InputConveyorBeltViews() const { return _inputConveyorBeltViews; }
    Ref<ConveyorBeltView> OutputConveyorBeltView() const { return _outputConveyorBeltView; }

    /// Destroys the building that stood here.
    void SetBuilding(const Node& building, bool showConveyorBelt);
    void ShowConveyorBelt(bool show) const;

    /// Hides the overlay and hammers. `repairLogic` runs halfway, and `callBack`, which may be empty, at the end.
    /// Both outlive the overlay that gave them.
    void TriggerRepairAnimation(std::function<void()> repairLogic, std::function<void()> callBack = {});
    void SetPlotUIState(bool state) const;
    /// While the hammers play, the overlay stays hidden even when a new building takes the plot.
    bool IsRepairing() const { return _repairing; }

    std::string Symbol;

private:
    void Awake() override;

    Child<> _visualParent{this, "visualParent"};
    Child<> _conveyorBeltParent{this, "conveyorBeltParent"};
    Children<ConveyorBeltView> _inputConveyorBeltViews{this, "inputConveyorBeltViews"};
    Child<ConveyorBeltView> _outputConveyorBeltView{this, "outputConveyorBeltView"};
    Ref<RuinRepairAnimationView> _ruinRepairAnimation;
    Ref<PlotUISlotView> _uiView;
    Node _currentBuilding;
    bool _repairing = false;
};

} // namespace Trelk::Core::inline Views
