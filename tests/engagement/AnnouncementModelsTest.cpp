#include "engagement/models/AnnouncementModels.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

// An announcement is for every level from its own on; one that names no level is for everyone, even below the first
// level, and one without a number is marked read as number 0.
TEST(Announcement, ItIsForEveryLevelFromItsOwnOn) {
    const auto collection = AnnouncementConvertor().Convert(FromJson<AnnouncementCollectionDTO>(Json::Parse(
        R"({"announcements": [{"id": 3, "title": "The market square opens", "minLevel": 3}, {"title": "For all"}]})")));
    ASSERT_EQ(collection->Announcements.size(), 2U);
    const auto& market = *collection->Announcements[0];
    EXPECT_FALSE(market.IsActiveForLevel(2));
    EXPECT_TRUE(market.IsActiveForLevel(3));
    EXPECT_TRUE(market.IsActiveForLevel(4));
    const auto& everyone = *collection->Announcements[1];
    EXPECT_TRUE(everyone.IsActiveForLevel(0));
    EXPECT_EQ(everyone.Id, 0);
    EXPECT_TRUE(
        AnnouncementConvertor().Convert(FromJson<AnnouncementCollectionDTO>(Json::Parse("{}")))->Announcements.empty());
}

} // namespace
} // namespace Trelk::Core
