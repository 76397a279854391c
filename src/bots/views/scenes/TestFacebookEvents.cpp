/*
 * Initializes the social-events kit on waking and, on request, logs a completed registration with
 * an empty set of extra data.
 */
#include "bots/views/scenes/TestFacebookEvents.h"

#include "platform/kits/SocialEventsKit.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TestFacebookEvents, SendEvent);

void TestFacebookEvents::Awake() {
    _socialEvents.Initialize([] { Log::Info("Facebook Initialized"); });
}

void TestFacebookEvents::SendEvent() const {
    _socialEvents.LogAppEvent(CompleteRegistration, std::nullopt, Json());
}

} // namespace Trelk::Core::inline Views
