#pragma once

#include "platform/di/Container.h"
#include "platform/kits/SocialEventsKit.h"

namespace Trelk::Core::inline Clients {

/// Sends marketing events to the social-events kit, and tells it at the start that the game was opened.
class FacebookClient : public Owner, public IInitializable {
public:
    explicit FacebookClient(ISocialEventsKit& kit) : _kit(kit) {}

    void Initialize() override;
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum = {}, const Json& parameters = {});

private:
    ISocialEventsKit& _kit;
};

} // namespace Trelk::Core::inline Clients
