/*
 * Keeps the sign's sprite in step with the area's resource symbol and switches between the ruin
 * and the rebuilt storage.
 */
#include "town/views/plots/StoragePlotView.h"

#include "state/models/AreaModel.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(StoragePlotView);

void StoragePlotView::Initialize(const AreaModel& areaModel) {
    areaModel.Symbol.Subscribe(Life(), [this](const std::string& symbol) {
        // An empty symbol clears the sprite without a lookup.
        _resourceSprite.SetSprite(symbol.empty() ? Sprite() : _resourceContainer.GetResource(symbol));
    });
}

void StoragePlotView::SetRebuild(bool isRebuild) const {
    _ruinObject.SetActive(!isRebuild);
    _rebuildObject.SetActive(isRebuild);
}

} // namespace Trelk::Core::inline Views
