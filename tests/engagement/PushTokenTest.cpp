#include "engagement/clients/NotificationClient.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

/// A device's push service, fed by hand.
class PushService : public BaseNativeFirebaseNotificationClient {
public:
    using BaseNativeFirebaseNotificationClient::TakeToken;

    void Initialize() override {}
    void Dispose() override {}
    void ScheduleLocalNotification(const std::string&, const std::string&, const std::string&, int) override {}
    void RemoveScheduledLocalNotification(const std::string&) override {}
};

// The device's first answer decides the permission: a token grants it, an empty one refuses it, and what comes
// after changes neither.
TEST(PushToken, TheFirstAnswerDecidesThePermission) {
    const struct {
        std::vector<std::string> Tokens;
        NotificationPermissionStatus Status;
    } cases[] = {
        {{}, NotificationPermissionStatus::DEFAULT},
        {{"token"}, NotificationPermissionStatus::GRANTED},
        {{""}, NotificationPermissionStatus::DENIED},
        {{"", "token"}, NotificationPermissionStatus::DENIED},
        {{"token", ""}, NotificationPermissionStatus::GRANTED},
    };
    for (const auto& [tokens, status] : cases) {
        PushService service;
        for (const auto& token : tokens) {
            service.TakeToken(token);
        }
        EXPECT_EQ(service.GetPermissionStatus(), status) << testing::PrintToString(tokens);
    }
}

} // namespace
} // namespace Trelk::Core
