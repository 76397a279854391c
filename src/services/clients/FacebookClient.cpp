/*
 * Opens the social-events kit at startup, or only reports the activation when the kit is already
 * initialized, and hands events through to it unchanged.
 */
#include "services/clients/FacebookClient.h"

namespace Trelk::Core::inline Clients {

void FacebookClient::Initialize() {
    if (_kit.IsInitialized()) {
        _kit.ActivateApp();
    } else {
        _kit.Initialize(Life().Guard([this] { _kit.ActivateApp(); }));
    }
}

void FacebookClient::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum, const Json& parameters) {
    _kit.LogAppEvent(logEvent, valueToSum, parameters);
}

} // namespace Trelk::Core::inline Clients
