/*
 * Closing this modal also logs the player out and then disconnects the web socket.
 */
#include "auth/views/session/AccountDeletedModalView.h"

#include "auth/controllers/AuthController.h"
#include "backend/clients/IWebSocketClient.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AccountDeletedModalView, OnCloseButtonClicked);

void AccountDeletedModalView::OnCloseButtonClicked() {
    Destroy();
    _auth.Logout();
    _webSocket.Disconnect();
}

} // namespace Trelk::Core::inline Views
