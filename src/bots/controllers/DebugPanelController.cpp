/*
 * Fills the option registry at start and then polls F12 on each update to open or close the panel.
 * The configuration is asked once, in Initialize; when it refuses, no container is created and no
 * key is watched.
 */
#include "bots/controllers/DebugPanelController.h"

#include "bots/controllers/DebugPanelContainers.h"
#include "bots/factories/DebugPanelModals.h"
#include "bots/models/DebugPanelConfiguration.h"
#include "platform/async/Frame.h"
#include "platform/engine/Input.h"
#include "platform/reactive/ScopeExit.h"

namespace Trelk::Core::inline Controllers {

DebugPanelController::DebugPanelController(Container& container, DebugOptions& options,
                                           const DebugPanelConfiguration& configuration, ModalFactory& modals)
    : _container(container), _options(options), _configuration(configuration), _modals(modals) {}

void DebugPanelController::Initialize() {
    if (!_configuration.IsAllowed()) {
        return;
    }
    // In the order in which the panel lists them.
    _options.Add(_container.Create<DebugPanelCheats>());
    _options.Add(_container.Create<DebugPanelOptions>());
    _options.Add(_container.Create<DebugPanelDevelopment>());
    _options.Add(_container.Create<DebugPanelGameplayBot>());
    _options.Add(_container.Create<DebugPanelAds>());
    EveryUpdate(Life(), [this] {
        if (Input::WasPressed(Key::F12)) {
            Toggle();
        }
    });
}

Task<> DebugPanelController::Toggle() {
    if (_panel) {
        // _panel is not reset, so reopening relies on the Ref testing false once its node is gone.
        _panel.GetNode().Destroy();
        co_return;
    }
    // Opening takes time, and a second press meanwhile finds _panel still empty; without this flag
    // it would open another panel.
    if (std::exchange(_isOpening, true)) {
        co_return;
    }
    // Clears the flag on failure too, so that a later press can try again.
    const ScopeExit opened([this] { _isOpening = false; });
    _panel = co_await OpenDebugPanel(_modals);
}

} // namespace Trelk::Core::inline Controllers
