/*
 * Fills the choice of a flexible area's resource and carries out the pick. Initialize must come
 * first, since the other steps reach the area through _areaView. It fills both lists through
 * AddButtons, and a tapped button and UnassignSymbol both end in Select.
 */
#include "town/views/modals/SelectAreaResourceView.h"

#include "app/utils/Localization.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/text/Strings.h"
#include "state/controllers/AreaController.h"
#include "state/controllers/ResourceController.h"
#include "state/models/AreaModel.h"
#include "town/views/areas/AreaView.h"
#include "town/views/modals/AssignResourceButtonView.h"
#include "ui/factories/ResourceFactory.h"
#include "ui/views/controls/ButtonView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(SelectAreaResourceView, UnassignSymbol, Close);

SelectAreaResourceView::SelectAreaResourceView(ResourceFactory& factory, ResourceController& resourceController,
                                               AreaController& areaController)
    : _factory(factory), _resourceController(resourceController), _areaController(areaController) {}

void SelectAreaResourceView::Initialize(Ref<AreaView> areaView) {
    _areaView = std::move(areaView);
    const AreaModel& area = *_areaView->Area();
    // The factor is a fraction and is shown as a percentage with at most one decimal: 0.125 reads
    // 12.5 and 0.5 reads 50.
    _infoText.SetText(Localization::GetLocalizedString("select_area_resource_info",
                                                       FormatNumber(area.Definition->RefundFactor * 100, "0.#")));

    const AssignableSymbols symbols = _resourceController.GetSymbolsAssignableToFlexibleAreas();
    AddButtons(symbols.Researched, _assignableResourcesList);
    AddButtons(symbols.Researchable, _researchableResourcesList);
}

void SelectAreaResourceView::AddButtons(const std::vector<std::string>& symbols, const Node& list) {
    const std::string& current = _areaView->Area()->Symbol.Value();
    for (const std::string& symbol : symbols) {
        const bool isSelected = EqualsIgnoreCase(symbol, current);
        const auto button = _factory.CreateLandPlotSelectResourcesIcon(symbol, current, isSelected, list);
        // The area's current resource gets an icon but no click handler, so tapping it does not
        // start a change to the same resource.
        if (!isSelected) {
            button.GetNode().Require<ButtonView>()->OnClick.Subscribe(Life(), [this, symbol] { Select(symbol); });
        }
    }
}

// Takes the symbol by value because the coroutine still needs it after the animation; nullopt
// leaves the area without a resource.
Task<> SelectAreaResourceView::Select(std::optional<std::string> symbol) {
    const auto area = _areaView->Area();
    // The view is only hidden while the animation plays, and is destroyed when this scope ends,
    // even if the animation fails.
    const ScopeExit closed([modal = GetNode()] { modal.Destroy(); });
    SetActive(false);
    co_await _areaView->PlayChangeResourceAnimation();
    _areaController.AssignSymbolToArea(*area, symbol);
}

} // namespace Trelk::Core::inline Views
