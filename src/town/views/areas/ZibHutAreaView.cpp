/*
 * Places a creature hut on the first plot of its area as soon as the places exist. The hut comes
 * from the area, else from the player's town, else it is made anew, so there is one to show
 * whenever the area has a plot and a symbol.
 */
#include "town/views/areas/ZibHutAreaView.h"

#include "state/models/AreaModel.h"
#include "state/models/HalvoraModel.h"
#include "town/factories/ZibHutFactory.h"
#include "town/views/plots/PlotUISlotView.h"
#include "town/views/plots/PlotWorldView.h"

namespace Trelk::Core::inline Views {

void ZibHutAreaView::Populate() {
    if (_places.empty() || _areaModel->Symbol.Value().empty()) {
        return;
    }
    const auto hut = FindOrCreateHut();
    hut->IsInMyWorld = _areaModel->IsInMyWorld;

    const Place& place = _places.front();
    const PlotContent content = _factoryFactory->CreateHut(hut, *place.Plot, *place.Slot);
    place.Show(content);
    // The hit box comes from the collider of the building just created, which is why the content
    // is kept after Show.
    place.Slot->SetButtonHitBox(FindCollider(content.Building));
}

std::shared_ptr<ZibHutModel> ZibHutAreaView::FindOrCreateHut() const {
    if (_areaModel->ZibHut) {
        return _areaModel->ZibHut;
    }
    const std::string& symbol = _areaModel->Symbol.Value();
    const bool isInMyWorld = _areaModel->IsInMyWorld;
    if (const auto own = isInMyWorld ? _halvoraModel->GetZibHutBySymbol(symbol) : nullptr) {
        return own;
    }
    const auto hut = std::make_shared<ZibHutModel>(symbol, *_timeProvider, *_zibProductionCycleModel,
                                                   _zibHutFactory->GetDefinition(symbol));
    // A hut made for a friend's town is shown but must not join the player's own list.
    if (isInMyWorld) {
        _halvoraModel->ZibHuts.Add(hut);
    }
    return hut;
}

} // namespace Trelk::Core::inline Views
