/*
 * Both prompts open the link modal and close with true once something is linked; the trophy one
 * also signals when it is enabled and disabled.
 */
#include "auth/views/session/SaveAccountView.h"

#include "app/signals/Signals.h"
#include "auth/factories/AuthModals.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(SaveAccountView, OpenWalletConnectModal, Close);
HALVORA_COMPONENT(TrophyConnectModalView, OpenWalletConnectModal, Close);

void SaveAccountView::OpenWalletConnectModal() {
    CreateLinkWalletModal(_modals, Life().Guard([this](const std::string&) { Close(true); }));
}

void SaveAccountView::Close(bool closedAfterConnected) {
    // The callback runs before Destroy, while the view that holds it still stands, and may be
    // empty.
    if (_onCloseCallback) {
        _onCloseCallback(closedAfterConnected);
    }
    Destroy();
}

void TrophyConnectModalView::OnEnable() {
    _signalBus.TryFire(TrophyConnectModalSignal{.IsOpening = true});
}

void TrophyConnectModalView::OnDisable() {
    _signalBus.TryFire(TrophyConnectModalSignal{.IsOpening = false});
}

} // namespace Trelk::Core::inline Views
