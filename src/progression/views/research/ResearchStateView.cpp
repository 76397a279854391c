/*
 * Waits for a card's research and for the research centre, which may arrive in either order, and
 * then passes them down to the views below the card. Each arrival stores its model and calls Fill,
 * which does nothing until both are present.
 */
#include "progression/views/research/ResearchStateView.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/models/ResourceModel.h"
#include "ui/views/IInitializer.h"
#include "ui/views/IRenderer.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResearchStateView);

void ResearchStateView::Start() {
    // The symbol is the key of the tree lookup below, so a card without one stops here.
    if (Symbol().empty()) {
        throw MissingReferenceException("Missing symbol");
    }
    const auto researchArrived = [this](const std::shared_ptr<ResearchModel>& research) {
        _research = research;
        Fill();
    };
    const auto centreArrived = [this](const std::shared_ptr<BuildingModel>& centre) {
        _centre = centre;
        Fill();
    };
    WhenItemAvailable(_tree, Symbol(), researchArrived, Life());
    WhenItemAvailable(Life(), _playerBase.BuildingInstances, EnumName(BuildingType::RESEARCH_CENTER), centreArrived);
}

void ResearchStateView::Fill() const {
    if (!_research || !_centre) {
        return;
    }
    // Inactive views are included because a face that has hidden itself still needs its models to
    // decide when to show again.
    RenderData(GetNode(), MakeResource(_research->Symbol, 0), Inactive::Include);
    RenderData(GetNode(), _research, Inactive::Include);
    InitData(GetNode(), _research, Inactive::Include);
    InitData(GetNode(), _centre, Inactive::Include);
    InitData(GetNode(), _running, Inactive::Include);
}

} // namespace Trelk::Core::inline Views
