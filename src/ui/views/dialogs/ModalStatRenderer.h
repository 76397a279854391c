#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// One row of a modal: a value, what the next level adds to it, and a highlight that explains its bonuses.
/// Its template is `ModalStat` of assets/templates/town/modals.
class ModalStatRenderer : public Component {
public:
    /// A symbol puts that resource's icon before the value.
    void RenderCurrent(std::string_view currentValue, std::string_view resourceSymbol = {}) const;
    /// An increase that is empty or reads as zero is hidden.
    void RenderNext(std::string_view valueIncrease) const;
    void Render(std::string_view currentValue, std::string_view valueIncrease,
                std::string_view resourceSymbol = {}) const;

    // A highlight is never taken back: a modal is made anew each time it opens.
    void SetBoosted(const std::string& tooltipDescription) const;
    void SetBoostedLandPlot(const std::string& tooltipDescription) const;

private:
    Child<Text> _currentValueText{this, "currentValueText"};
    OptionalChild<Text> _valueIncreaseText{this, "valueIncreaseText"};
    Child<> _highlightOutline{this, "highlightOutline"};
    Child<> _highlightOutlineLandPlotBooster{this, "highlightOutlineLandPlotBooster"};
};

} // namespace Trelk::Core::inline Views
