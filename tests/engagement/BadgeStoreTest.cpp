#include "backend/models/Repository.h"
#include "engagement/clients/BadgeClient.h"
#include "engagement/models/BadgeModel.h"
#include "platform/numerics/Uuid.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Enum.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

// Every kind of red dot keeps a count of its own on the device: set side by side, none takes another's, and each
// reads back after a restart as it was left.
TEST(BadgeStore, EachKindKeepsItsOwnCountOnTheDevice) {
    const std::string path = testing::TempDir() + "halvora-badges-" + Uuid::V4() + ".json";
    {
        Preferences preferences(path);
        Repository<BadgeModel> badges;
        BadgeClient client(badges, preferences);
        int count = 0;
        for (const BadgeType type : EnumValues<BadgeType>()) {
            client.SetBadgeCount(type, "", ++count);
        }
        count = 0;
        for (const BadgeType type : EnumValues<BadgeType>()) {
            EXPECT_EQ(client.GetBadge(type)->Count.Value(), ++count) << EnumName(type);
        }
        EXPECT_EQ(count, 18);
    }
    Preferences preferences(path);
    Repository<BadgeModel> badges;
    BadgeClient client(badges, preferences);
    int count = 0;
    for (const BadgeType type : EnumValues<BadgeType>()) {
        EXPECT_EQ(client.GetBadge(type)->Count.Value(), ++count) << EnumName(type) << " after a restart";
    }
    std::filesystem::remove(path);
}

} // namespace
} // namespace Trelk::Core
