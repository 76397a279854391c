#pragma once

#include "platform/reactive/Lifetime.h"
#include "services/clients/IAnalyticsClient.h"

namespace Trelk {
class IAnalyticsKit;
}

namespace Trelk::Core::inline Utils {
class ServiceKitDependencyInitializer;
}

namespace Trelk::Core::inline Clients {

/// Passes events to the analytics kit once its dependency check has succeeded. If that fails, they are dropped.
class StandardFirebaseAnalyticsClient : public IAnalyticsClient, public Owner {
public:
    StandardFirebaseAnalyticsClient(IAnalyticsKit& kit, ServiceKitDependencyInitializer& dependencies)
        : _kit(kit), _dependencies(dependencies) {}

    void SetUserId(const std::string& userId) override;
    void TrackEvent(const std::string& eventName) override { TrackEvent(eventName, {}); }
    void TrackEvent(const std::string& eventName, const std::vector<Parameter>& parameters) override;

private:
    void AfterDependencyCheck(std::function<void()> call);

    IAnalyticsKit& _kit;
    ServiceKitDependencyInitializer& _dependencies;
};

} // namespace Trelk::Core::inline Clients
