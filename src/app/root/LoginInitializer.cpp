#include "platform/engine/Component.h"
#include "services/clients/IAnalyticsClient.h"

namespace Trelk::Core::inline Views {

/// Reports that the login screen is ready.
class LoginInitializer : public Component {
public:
    explicit LoginInitializer(IAnalyticsClient& analyticsClient) : _analyticsClient(analyticsClient) {}

private:
    void Start() override { _analyticsClient.TrackEvent("login_ready"); }

    IAnalyticsClient& _analyticsClient;
};

HALVORA_COMPONENT(LoginInitializer);

} // namespace Trelk::Core::inline Views
