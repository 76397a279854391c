#include "engagement/views/quests/QuestContainers.h"
#include "engagement/installers/EngagementInstallers.h"
#include "platform/di/Container.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

// The badge of rank n is the n-th; a rank below the first or beyond the last gets the nearest, and no rank the first.
TEST(RankBadges, EachRankGetsItsBadgeAndTheOthersTheNearest) {
    const RankBadgeIconContainer badges{{Sprite("rank-1"), Sprite("rank-2"), Sprite("rank-3")}};
    const struct {
        std::optional<int> Rank;
        std::string Badge;
    } cases[] = {
        {std::nullopt, "rank-1"},
        {-1, "rank-1"},
        {0, "rank-1"},
        {1, "rank-1"},
        {2, "rank-2"},
        {3, "rank-3"},
        {4, "rank-3"},
        {9, "rank-3"},
    };
    for (const auto& [rank, badge] : cases) {
        EXPECT_EQ(badges.GetSprite(rank).Source(), badge) << testing::PrintToString(rank);
    }
    EXPECT_EQ(RankBadgeIconContainer{}.GetSprite(1).Source(), "");
}

// The game draws the ten quest ranks each with its own badge, from the first to the tenth; a rank beyond them keeps
// the tenth.
TEST(RankBadges, TheGameHasABadgeForEachOfItsTenRanks) {
    Container container;
    QuestFactoryInstaller::InstallBindings(container);
    const auto& badges = container.Resolve<RankBadgeIconContainer>();
    for (int rank = 1; rank <= 10; ++rank) {
        EXPECT_EQ(badges.GetSprite(rank).Source(), fmt::format("badges/rank_{}", rank));
    }
    EXPECT_EQ(badges.GetSprite(11).Source(), "badges/rank_10");
}

// A piece shows the picture of its slot and set, and none when either is missing.
TEST(EquipmentPictures, APieceShowsThePictureOfItsSlotAndSet) {
    using enum EquipmentSlot;
    const EquipmentsContainer pictures({
        {HEAD, {{EquipmentSet::DIRTY, Sprite("head-1")}, {EquipmentSet::WASHED, Sprite("head-2")}}},
        {FEET, {{EquipmentSet::WASHED, Sprite("feet-2")}}},
    });
    const auto piece = [](EquipmentSlot slot, EquipmentSet set) {
        return std::make_shared<EquipmentDefinitionModel>(
            EquipmentDefinitionModel{.Id = "piece", .Slot = slot, .Set = set});
    };
    EXPECT_EQ(pictures.GetEquipmentSprite(piece(HEAD, EquipmentSet::WASHED)), Sprite("head-2"));
    EXPECT_EQ(pictures.GetEquipmentSprite(piece(HEAD, EquipmentSet::DIRTY)), Sprite("head-1"));
    EXPECT_EQ(pictures.GetEquipmentSprite(piece(FEET, EquipmentSet::WASHED)), Sprite("feet-2"));
    EXPECT_EQ(pictures.GetEquipmentSprite(piece(FEET, EquipmentSet::DIRTY)), std::nullopt);
    EXPECT_EQ(pictures.GetEquipmentSprite(piece(EYES, EquipmentSet::DIRTY)), std::nullopt);
    EXPECT_EQ(pictures.GetEquipmentSprite(nullptr), std::nullopt);
}

} // namespace
} // namespace Trelk::Core
