/*
 * Drives the world map button from the account's spot and the current page, and opens the
 * celebration for a claimed spot. A press first switches to the map page; only a press made on
 * that page fires the signal that leads to the spot.
 */
#include "world/views/worldmap/WorldMapButtonView.h"

#include "app/signals/Signals.h"
#include "platform/di/SignalBus.h"
#include "state/models/AccountModel.h"
#include "ui/models/PageModel.h"
#include "ui/views/NumberRenderers.h"
#include "ui/views/controls/ButtonView.h"
#include "ui/views/effects/CelebrationModalView.h"
#include "world/models/WorldMapModels.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorldMapButtonView, OnButtonClicked);
HALVORA_COMPONENT(ClaimWorldMapSpotModal);

WorldMapButtonView::WorldMapButtonView(PageModel& pages, const AccountModel& account,
                                       WorldMapConfigurationModel& configuration, SignalBus& signalBus)
    : _pages(pages), _account(account), _configuration(configuration), _signalBus(signalBus) {}

void WorldMapButtonView::Start() {
    // Having a spot is what enables the button, and losing it disables the button again.
    _account.GlobalCoordinate.Subscribe(
        Life(), [this](const std::optional<CoordinateModel>& spot) { _button->SetEnabled(spot.has_value()); });
    // Only the first initialized configuration is rendered, so a later change of the unlock level
    // does not reach the label. A stored level of 4 is shown as 5.
    WhenInitialized(_configuration).First().Subscribe(Life(), [this](WorldMapConfigurationModel* configuration) {
        _levelRenderer->Render(configuration->UnlockLevel + 1);
    });
}

void WorldMapButtonView::OnButtonClicked() {
    if (_pages.CurrentPage.Value() != Page::GLOBAL_WORLD_MAP) {
        _pages.CurrentPage.Set(Page::GLOBAL_WORLD_MAP);
    } else if (const auto& spot = _account.GlobalCoordinate.Value()) {
        _signalBus.Fire(GlobalWorldMapNavigateSignal{spot->ToVector2Int()});
    }
}

void ClaimWorldMapSpotModal::Initialize(std::function<void()> onClose) const {
    // The template must carry the celebration view on this same node, which then owns the
    // callback.
    GetNode().Require<CelebrationModalView>()->Initialize(std::move(onClose));
}

} // namespace Trelk::Core::inline Views
