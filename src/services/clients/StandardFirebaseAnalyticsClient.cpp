/*
 * Holds calls to the analytics kit back until the dependency check has completed, and drops them
 * if it failed. Each call is packed into a closure that AfterDependencyCheck runs.
 */
#include "services/clients/StandardFirebaseAnalyticsClient.h"

#include "app/utils/ServiceKitDependencyInitializer.h"
#include "platform/kits/AnalyticsKit.h"

namespace Trelk::Core::inline Clients {

void StandardFirebaseAnalyticsClient::SetUserId(const std::string& userId) {
    // The id is captured by value, since the call may run after the caller's string is gone.
    AfterDependencyCheck([this, userId] { _kit.SetUserId(userId); });
}

void StandardFirebaseAnalyticsClient::TrackEvent(const std::string& eventName,
                                                 const std::vector<Parameter>& parameters) {
    IAnalyticsKit::Parameters converted;
    for (const Parameter& parameter : parameters) {
        converted.emplace_back(parameter.Key, parameter.Value);
    }
    AfterDependencyCheck([this, eventName, converted] { _kit.LogEvent(eventName, converted); });
}

void StandardFirebaseAnalyticsClient::AfterDependencyCheck(std::function<void()> call) {
    const Task<> check = _dependencies.AwaitForDependencyCheck();
    // The callback keeps the task to read its outcome. Life() ties it to this client, which the
    // packed calls reach through `this`.
    check.OnCompleted(Life(), [check, call = std::move(call)] {
        if (check.IsSucceeded()) {
            call();
        }
    });
}

} // namespace Trelk::Core::inline Clients
