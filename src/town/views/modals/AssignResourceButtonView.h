/*
 * Declares the button for one resource choice: Initialize, an override from IAssignResourceButton,
 * fills it in, and Update repeats ShowRunningResearch to move the progress bar while the countdown
 * lasts.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/views/resources/IAssignResourceButton.h"

namespace Trelk::Core::inline Models {
class GameResourcesMetadataModel;
class LandPlotRepository;
class ResearchModel;
class ResearchTreeModel;
class RunningResearchModel;
}

namespace Trelk::Core::inline Views {

class ProgressWithLabelView;

/// One resource that a flexible area could make, with the state of its research.
class AssignResourceButtonView : public Component, public IAssignResourceButton {
public:
    AssignResourceButtonView(ResearchTreeModel& researchTreeModel, GameResourcesMetadataModel& metadata,
                             LandPlotRepository& landPlotRepository);

    void Initialize(std::string symbol, std::string currentAreaSymbol, bool isSelected) override;

private:
    // Without a running model the call returns at once.
    void Update() override { ShowRunningResearch(); }
    void ShowRunningResearch();
    // False for a resource of the fixed areas; otherwise true when the current area's symbol is
    // the one being researched, or when no area of this type exists.
    bool CanBeResearchedHere() const;

    // Held by reference and not owned, so the models must outlive the button.
    ResearchTreeModel& _researchTreeModel;
    GameResourcesMetadataModel& _metadata;
    LandPlotRepository& _landPlotRepository;

    // Active if the research was RUNNING at Initialize; it stays, filled and with the completed
    // text, once the countdown ends.
    Child<ProgressWithLabelView> _researchingProgress{this, "researchingProgress"};
    // Active if the research was LOCKED, with its whole duration as the label.
    Child<ProgressWithLabelView> _staticResearchTimeWithNoProgress{this, "staticResearchTimeWithNoProgress"};
    Child<> _researchInProgressIndicator{this, "researchInProgressIndicator"};
    // Applies when the button is disabled and the resource is neither running nor selected.
    Setting<float> _disabledOpacity{this, "disabledOpacity", 0.5f};
    Setting<Color> _researchInProgressColor{this, "researchInProgressColor"};
    Setting<Color> _researchCompletedColor{this, "researchCompletedColor"};
    Setting<std::string> _researchCompletedText{this, "researchCompletedText", "Done"};

    std::string _symbol;
    // May be empty, and then it matches no running research.
    std::string _currentAreaSymbol;
    /// Only while this resource's research counts down.
    std::shared_ptr<RunningResearchModel> _runningResearchModel;
};

} // namespace Trelk::Core::inline Views
