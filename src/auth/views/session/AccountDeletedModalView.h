#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Clients {
class IWebSocketClient;
}

namespace Trelk::Core::inline Controllers {
class AuthController;
}

namespace Trelk::Core::inline Views {

/// Tells the player that this account is deleted. The only way on is out.
class AccountDeletedModalView : public Component {
public:
    AccountDeletedModalView(AuthController& auth, IWebSocketClient& webSocket) : _auth(auth), _webSocket(webSocket) {}

    void OnCloseButtonClicked();

private:
    AuthController& _auth;
    IWebSocketClient& _webSocket;
};

} // namespace Trelk::Core::inline Views
