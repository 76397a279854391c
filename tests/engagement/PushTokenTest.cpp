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

// A reminder is kept on the device under a number made from its id, so ids that differ only early on, however long
// the part they share, still get numbers of their own and do not replace each other's reminder.
TEST(LocalReminders, IdsThatShareALongEndingKeepNumbersOfTheirOwn) {
    const std::string ending(40, '7');
    for (const std::string_view first : {"a", "b", "areacleared", "minecomplete"}) {
        for (const std::string_view second : {"c", "d", "factorycomplete"}) {
            EXPECT_NE(AndroidNotificationClient::NumericId(std::string(first) + ending),
                      AndroidNotificationClient::NumericId(std::string(second) + ending))
                << first << " / " << second;
        }
    }
}

} // namespace
} // namespace Trelk::Core
