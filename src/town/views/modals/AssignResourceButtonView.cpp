/*
 * Draws one resource choice and decides whether it can be picked. Initialize reads the research
 * state once and sets up the picture, bars and button from it; Update then calls
 * ShowRunningResearch, which follows the countdown through _runningResearchModel until it reaches
 * zero. The button's enabled state and opacity are settled in Initialize alone, so the end of a
 * countdown changes just the bar and the indicator.
 */
#include "town/views/modals/AssignResourceButtonView.h"

#include "app/utils/Utils.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/LandPlotRepository.h"
#include "ui/views/IHighlightable.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/resources/ResourceRenderer.h"
#include "ui/views/resources/ResourceWidgets.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AssignResourceButtonView);

AssignResourceButtonView::AssignResourceButtonView(ResearchTreeModel& researchTreeModel,
                                                   GameResourcesMetadataModel& metadata,
                                                   LandPlotRepository& landPlotRepository)
    : _researchTreeModel(researchTreeModel), _metadata(metadata), _landPlotRepository(landPlotRepository) {}

void AssignResourceButtonView::Initialize(std::string symbol, std::string currentAreaSymbol, bool isSelected) {
    _symbol = std::move(symbol);
    _currentAreaSymbol = std::move(currentAreaSymbol);
    const Node& node = GetNode();
    node.SetName("AssignResource_" + _symbol);
    node.Require<ResourceRenderer>()->RenderSymbol(_symbol);
    node.Require<ResourceNameRenderer>()->RenderSymbol(_symbol);
    node.Require<IHighlightable>()->SetHighlight(isSelected);

    // The research is looked up by the upper-case symbol. A resource without an entry counts as
    // ACTIVE, so it is enabled and shows neither bar.
    const auto research = _researchTreeModel.GetById(ToUpper(_symbol));
    const ResearchState state = research ? research->State.Value() : ResearchState::ACTIVE;
    const bool isRunning = state == ResearchState::RUNNING;
    _staticResearchTimeWithNoProgress->SetActive(state == ResearchState::LOCKED);
    _researchingProgress->SetActive(isRunning);
    _researchInProgressIndicator.SetActive(isRunning);
    if (state == ResearchState::LOCKED) {
        // LOCKED can only come from an existing entry, so research is not null here.
        _staticResearchTimeWithNoProgress->SetLabel(ToHumanReadableTime(research->Duration));
    } else if (isRunning) {
        // Must be set before ShowRunningResearch, which returns at once on null.
        _runningResearchModel = _researchTreeModel.GetRunningResearchModel(ResearchTreeModel::HALVORA_WORLD_NAME);
        _researchingProgress->SetProgressbarColor(*_researchInProgressColor);
        ShowRunningResearch();
    }

    const bool isEnabled = state == ResearchState::ACTIVE || CanBeResearchedHere();
    node.Require<ButtonView>()->SetEnabled(isEnabled);
    // A running or selected resource stays at full opacity even when its button is disabled.
    node.SetOpacity(isEnabled || isRunning || isSelected ? 1 : *_disabledOpacity);
}

bool AssignResourceButtonView::CanBeResearchedHere() const {
    // Symbols from fixed areas are ruled out first, whatever is being researched.
    if (std::ranges::count(_metadata.GetSymbolsFromFixedAreas(), _symbol) > 0) {
        return false;
    }
    const auto running = _researchTreeModel.GetRunningResearchModel(ResearchTreeModel::HALVORA_WORLD_NAME);
    const bool isResearchingHere =
        !_currentAreaSymbol.empty() && EqualsIgnoreCase(_currentAreaSymbol, running->Symbol.Value());
    // Either this area's symbol is the one being researched, compared without regard to case, or
    // no area of this resource's type exists yet.
    return isResearchingHere || !_landPlotRepository.HasAnyAreaOfType(_symbol);
}

void AssignResourceButtonView::ShowRunningResearch() {
    if (!_runningResearchModel) {
        return;
    }
    if (const float left = _runningResearchModel->Countdown.Value(); left > 0) {
        // The bar shows the share done: with a Duration of 200 and 50 left, 1 - 50 / 200 gives
        // 0.75.
        _researchingProgress->SetProgress(1 - left / static_cast<float>(_runningResearchModel->Duration.Value()));
        _researchingProgress->SetLabel(ToHumanReadableTime(left));
        return;
    }
    // Letting the model go makes later Updates return at the top, so the finished look is set
    // once.
    _runningResearchModel = nullptr;
    _researchingProgress->SetProgress(1);
    _researchingProgress->SetProgressbarColor(*_researchCompletedColor);
    _researchingProgress->SetLabel(*_researchCompletedText);
    _researchInProgressIndicator.SetActive(false);
}

} // namespace Trelk::Core::inline Views
