#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class ISocialEventsKit;
}

namespace Trelk::Core::inline Views {

/// Sends one standard event to the social-events service, on its own.
class TestFacebookEvents : public Component {
public:
    static constexpr auto CompleteRegistration = "fb_mobile_complete_registration";

    explicit TestFacebookEvents(ISocialEventsKit& socialEvents) : _socialEvents(socialEvents) {}

    void SendEvent() const;

private:
    void Awake() override;

    ISocialEventsKit& _socialEvents;
};

} // namespace Trelk::Core::inline Views
