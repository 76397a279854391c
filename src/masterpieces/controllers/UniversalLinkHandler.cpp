/*
 * Extracts access codes from deep links and raises them to subscribers. The opening link and later
 * ones both pass through HandleUniversalLink, which parses them and hands the code to SetCode; a
 * code given to SetCode directly joins the same path.
 */
#include "masterpieces/controllers/UniversalLinkHandler.h"

#include "platform/kits/Device.h"
#include "platform/log/Log.h"
#include "platform/text/Url.h"

namespace Trelk::Core::inline Controllers {

void UniversalLinkHandler::Initialize() {
    _device.LinkActivated.Subscribe(Life(), [this](const std::string& url) { HandleUniversalLink(url); });
    // The link that opened the game is read here rather than awaited from the event; an empty
    // address means there is none.
    if (!_device.CurrentUrl().empty()) {
        HandleUniversalLink(_device.CurrentUrl());
    }
}

Subscription UniversalLinkHandler::SubscribeToCode(const LifetimeToken& owner,
                                                   std::function<void(const std::string&)> callback) {
    return _onCodeReceived.Subscribe(owner, std::move(callback));
}

// A code opens an event to its holder, so neither it nor a link's query is logged.
void UniversalLinkHandler::SetCode(const std::string& code) {
    if (!code.empty()) {
        Log::Info("Universal link received: code: ***");
        _onCodeReceived.Raise(code);
    }
}

void UniversalLinkHandler::HandleUniversalLink(const std::string& url) {
    const auto link = Url::TryParse(url);
    if (!link) {
        Log::Error("Error parsing universal link: not an absolute address");
        return;
    }
    Log::Info("Universal link received: {}://{}{}", link->Scheme, link->Host, link->Path);
    // A link without a code yields an empty string, which SetCode drops.
    SetCode(link->Parameter("code").value_or(""));
}

} // namespace Trelk::Core::inline Controllers
