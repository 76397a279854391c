/*
 * Journals marketing events, whether or not initialisation has finished, and completes
 * initialisation through a posted callback.
 */
#include "platform/kits/SocialEventsKit.h"

#include "platform/async/Frame.h"
#include "platform/json/Records.h"

namespace Trelk {

void LocalSocialEventsKit::Initialize(std::function<void()> onInitialized) {
    Frame::Post(Life(), [this, onInitialized = std::move(onInitialized)] {
        // Set before the callback runs, so that code called from it already finds the kit
        // initialised.
        _isInitialized = true;
        onInitialized();
    });
}

void LocalSocialEventsKit::ActivateApp() {
    _journal.Write(Json::Object({{"event", "ActivateApp"}}));
}

void LocalSocialEventsKit::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                       const Json& parameters) {
    _journal.Write(Json::Object({{"event", name}, {"valueToSum", ToJson(valueToSum)}, {"parameters", parameters}}));
}

} // namespace Trelk
