/*
 * Checks how a masterpiece's JSON record becomes the rewards a player is due, and how granted
 * rewards reach the account. Read sends a record through the fixture's converters, and Listed
 * flattens a reward list into text, so that one comparison covers order, amounts and kinds. The
 * last test leaves the converters aside and grants items through a container.
 */
#include "masterpieces/controllers/ItemController.h"
#include "masterpieces/converters/MasterpieceConverter.h"
#include "masterpieces/converters/OnChainTokenItemConverter.h"
#include "state/converters/ResourceConverter.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

class MasterpieceRewards : public testing::Test {
protected:
    std::shared_ptr<MasterpieceModel> Read(std::string_view record) const {
        return MasterpieceConverter(items).Convert(ParseJson<MasterpieceDTO>(record));
    }

    static std::string Listed(const ItemList& rewards) {
        std::vector<std::string> names;
        for (const auto& item : rewards) {
            const auto resource = std::dynamic_pointer_cast<ResourceModel>(item);
            // The cast yields null for an item that is no resource, which is then listed by its
            // bare id, as "gold" or "fox".
            names.push_back(resource ? fmt::format("{} {}", resource->Amount.Value(), item->Id()) : item->Id());
        }
        return Join(names, ", ");
    }

    ResourceConverter resources;
    AvatarItemConverter avatars;
    AchievementBadgeItemConverter badges;
    OnChainTokenItemConverter tokens;
    // Built from the four converters above, so it must stay declared after them: members are
    // initialised in the order of their declaration.
    ItemConverter items{resources, avatars, badges, tokens};
};

TEST_F(MasterpieceRewards, ReachedStagesAndCoveringTiersAddUp) {
    const auto masterpiece =
        Read(R"({"requiredPoints": 1000, "resources": [], "leaderboard": [], "squadLeaderboard": [],
        "rewardStages": [
            {"requiredMasterpiecePoints": 100, "rewards": [{"__typename": "Resource", "symbol": "EARTH", "amount": 5}],
             "battlePassRewards": [{"__typename": "Resource", "symbol": "EARTH", "amount": 2}, {"__typename": "Pet"}]},
            {"requiredMasterpiecePoints": 500, "rewards": [{"__typename": "Avatar", "avatarUrl": "fox"}]}],
        "leaderboardRewards": [
            {"top": 1, "rewards": [{"__typename": "Badge", "badgeName": "gold"}]},
            {"top": 10, "rewards": [{"__typename": "Resource", "symbol": "EARTH", "amount": 10}]}]})");

    // With 499.5 points only the stage at 100 is reached: 5 + 2 = 7 EARTH, and the Pet adds
    // nothing. Rank 1 lies within both top 1 and top 10, so gold and 10 more EARTH join in, but
    // only once the collected points reach the required 1000. Rank 0 earns no tier.
    const struct {
        float Collected;
        float Points;
        int Rank;
        std::string Rewards;
    } cases[] = {
        {999, 99, 1, ""},
        {999, 499.5f, 1, "7 EARTH"},
        {1000, 500, 1, "gold, fox, 17 EARTH"},
        {1000, 100, 10, "17 EARTH"},
        {1000, 100, 11, "7 EARTH"},
        {1000, 100, 0, "7 EARTH"},
    };
    // One masterpiece serves all the cases, so GetRewards has to follow the values set last.
    for (const auto& [collected, points, rank, rewards] : cases) {
        masterpiece->CollectedPoints.Set(collected);
        masterpiece->PlayerContribution->MasterpiecePoints.Set(points);
        masterpiece->PlayerContribution->Position.Set(rank);
        EXPECT_EQ(Listed(masterpiece->GetRewards()), rewards) << points << " points at rank " << rank;
    }
    EXPECT_EQ(masterpiece->LeaderboardRewards[1]->Previous.Value(), masterpiece->LeaderboardRewards[0]);
}

TEST_F(MasterpieceRewards, ARecordWithoutARequiredListIsRejected) {
    EXPECT_THROW(Read(R"({"resources": [], "leaderboard": []})"), JsonException);
}

TEST_F(MasterpieceRewards, AResourceThatTheAccountNeverHeldIsGrantedToo) {
    Container container;
    container.Bind<GameBalancingModel>();
    container.Bind<AccountModel>();
    container.Bind<ResourceItemHandler>().As<IItemHandler>();
    auto& held = container.Resolve<AccountModel>().Resources;
    held.Add(MakeResource("EARTH", 1));

    container.Create<ItemController>()->AddItems({MakeResource("GLASS", 3), MakeResource("EARTH", 5)});

    // EARTH was held at 1 and grows by 5 in place; GLASS was not held and is appended with its 3.
    EXPECT_EQ(Listed({held.begin(), held.end()}), "6 EARTH, 3 GLASS");
}

} // namespace
} // namespace Trelk::Core
