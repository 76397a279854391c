/*
 * Checks the world map from its arithmetic up to its client: splitting coordinates into chunks and
 * cells, fetching and keeping chunks, choosing spots for bases and generating noise. The client
 * tests script the server's answer first, then fetch, and compare both the returned tiles and the
 * input that was sent. The spot and noise tests check rules that must hold over a whole grid, with
 * few fixed values.
 */
#include "platform/numerics/Noise.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"
#include "support/LoggedErrors.h"
#include "support/ScriptedGraphQL.h"
#include "world/clients/WorldMapClient.h"
#include "world/utils/WorldMapUtil.h"
#include "world/views/worldmap/MapGenerators.h"
#include "world/views/worldmap/NavigatableMap.h"

#include <gmock/gmock.h>

namespace Trelk::Testing {
namespace {

using namespace Core;
using testing::ElementsAre;

// Integer division in C++ rounds toward zero and would put -1 into chunk 0 with cell -1. The map
// needs a floor instead: -1 is cell 99 of chunk -1, and -101 is cell 99 of chunk -2.
TEST(WorldMapCoordinates, ChunksRoundDownAndCellsWrapIntoTheRegion) {
    const struct {
        Vector2Int Coordinate;
        Vector2Int Chunk;
        Vector2Int Cell;
    } cases[] = {
        {{-1, -1}, {-1, -1}, {99, 99}}, {{-100, 0}, {-1, 0}, {0, 0}},   {{-101, 99}, {-2, 0}, {99, 99}},
        {{250, 199}, {2, 1}, {50, 99}}, {{-1, 250}, {-1, 2}, {99, 50}}, {{100, 100}, {1, 1}, {0, 0}},
    };
    for (const auto& [coordinate, chunk, cell] : cases) {
        EXPECT_EQ(WorldMapUtil::GetChunkPositionForCoordinate(coordinate, 100), chunk) << coordinate;
        EXPECT_EQ(NavigatableMap::GetTilePositionForCoordinate(coordinate), cell) << coordinate;
    }
    EXPECT_EQ(CoordinateModel(-3, 12).ToString(), "(-3, 12)");
}

class WorldMapClientTest : public testing::Test {
protected:
    // Builds the server's answer for bases at the given spots. Doubled braces are how fmt writes a
    // single one.
    static std::string Tiles(std::initializer_list<std::pair<int, int>> spots) {
        std::string tiles;
        for (const auto& [x, y] : spots) {
            tiles += fmt::format(R"({}{{"globalCoordinate": {{"x": {}, "y": {}}}, "profile": {{"uid": "p{}"}}}})",
                                 tiles.empty() ? "" : ",", x, y, x);
        }
        return R"({"fetchWorldMapChunks": [)" + tiles + "]}";
    }

    std::vector<std::string> Fetch(std::vector<CoordinateModel> chunks) {
        const auto task = client.GetTilesForChunks(std::move(chunks));
        std::vector<std::string> ids;
        for (const auto& tile : task.Result()) {
            ids.push_back(tile->Id());
        }
        return ids;
    }

    // The input of the latest query, which shows which chunks the client still had to ask for.
    std::string LastInput() const { return graphQL.Variables.back().Get("input").ToString(); }

    ScriptedGraphQL graphQL;
    GameBalancingModel balancing;
    AccountModel account{balancing};
    WorldMapConfigurationModel configuration;
    // Built from the members above, so it has to stay last.
    WorldMapClient client{graphQL, account, configuration};
};

TEST_F(WorldMapClientTest, AChunkIsFetchedOnceAndAStrayBaseIsSkipped) {
    graphQL.Answer(Tiles({{5, 7}, {-3, 250}, {99, 0}}));
    // The base at (-3, 250) lies in chunk (-1, 2), which was not asked for, so it is left out of
    // the result.
    EXPECT_THAT(Fetch({{0, 0}}), ElementsAre("(5, 7)", "(99, 0)"));
    EXPECT_EQ(LastInput(), R"([{"x":0,"y":0}])");

    graphQL.Answer(Tiles({{150, 20}}));
    // Chunk (0, 0) is already held, so only (1, 0) is asked for. The held tiles come first,
    // although their chunk is named second.
    EXPECT_THAT(Fetch({{1, 0}, {0, 0}}), ElementsAre("(5, 7)", "(99, 0)", "(150, 20)"));
    EXPECT_EQ(LastInput(), R"([{"x":1,"y":0}])");

    // Even with every chunk held the query goes out, with nothing asked.
    graphQL.Answer(Tiles({}));
    EXPECT_THAT(Fetch({{0, 0}}), ElementsAre("(5, 7)", "(99, 0)"));
    EXPECT_EQ(LastInput(), "[]");
}

TEST_F(WorldMapClientTest, AFailedFetchLeavesItsChunksToBeAskedForAgain) {
    // No answer has been scripted, so the query fails. The chunks must not be marked as held, or
    // the next fetch would ask for nothing and miss the base at (3, 4).
    const auto failed = client.GetTilesForChunks({{0, 0}, {1, 1}});
    EXPECT_TRUE(failed.IsFaulted());
    std::ignore = failed.Failures();

    graphQL.Answer(Tiles({{3, 4}}));
    EXPECT_THAT(Fetch({{0, 0}}), ElementsAre("(3, 4)"));
    EXPECT_EQ(LastInput(), R"([{"x":0,"y":0}])");
}

TEST_F(WorldMapClientTest, TheClaimGivesTheAccountItsSpot) {
    graphQL.Answer(R"({"claimSpotInWorldMap": {"x": 12, "y": -4}})");
    client.ClaimSpotInWorldMap();
    // The answer is ready before the claim, so the account has its spot once the call returns. The
    // pointer is asserted because the next line reads through it.
    ASSERT_TRUE(account.GlobalCoordinate.Value());
    EXPECT_EQ(account.GlobalCoordinate.Value()->ToString(), "(12, -4)");
}

TEST(BaseSpots, NoTwoSpotsTouchAndTheBorderHoldsNone) {
    // The braces set every cell to false, so each column has to be filled before anything is free.
    PlayerBaseGenerationTemp::FreeGrid free{};
    for (auto& column : free) {
        column.fill(true);
    }
    free[50][50] = false; // One blocked cell keeps its eight neighbours from being spots.
    const auto spots = PlayerBaseGenerationTemp::PickSpots(free).positions;
    ASSERT_FALSE(spots.empty());
    for (const auto& spot : spots) {
        EXPECT_TRUE(spot.x > 0 && spot.x < 99 && spot.y > 0 && spot.y < 99);
        EXPECT_FALSE(std::abs(spot.x - 50) <= 1 && std::abs(spot.y - 50) <= 1);
    }
    for (std::size_t a = 0; a < spots.size(); ++a) {
        for (std::size_t b = a + 1; b < spots.size(); ++b) {
            // Touching includes corners: two spots must be at least two cells apart along x or
            // along y.
            EXPECT_FALSE(std::abs(spots[a].x - spots[b].x) <= 1 && std::abs(spots[a].y - spots[b].y) <= 1);
        }
    }
    EXPECT_EQ(spots[0].x, 1);
    EXPECT_EQ(spots[0].y, 1);
    // The search runs along y first. After (1, 1) the cell at y = 2 touches the first spot, so the
    // next one is at y = 3.
    EXPECT_EQ(spots[1].y, 3);
}

TEST(GradientNoise, EveryKindStaysInRangeVariesAndRepeatsForItsSeed) {
    for (const auto kind : {GradientNoise::Kind::OpenSimplex2, GradientNoise::Kind::Perlin}) {
        for (const auto fractal :
             {GradientNoise::Fractal::None, GradientNoise::Fractal::FBm, GradientNoise::Fractal::PingPong}) {
            const GradientNoise noise{.Frequency = 0.05f, .NoiseType = kind, .FractalType = fractal};
            // Both start outside the allowed range, so the first value replaces them.
            float lowest = 2;
            float highest = -2;
            for (int x = 0; x < 100; ++x) {
                for (int y = 0; y < 100; ++y) {
                    const float value = noise.GetNoise(static_cast<float>(x), static_cast<float>(y));
                    lowest = std::min(lowest, value);
                    highest = std::max(highest, value);
                }
            }
            EXPECT_GE(lowest, -1.0f);
            EXPECT_LE(highest, 1.0f);
            // Rules out noise that stays in range by hardly changing. At a frequency of 0.05 the
            // 100 steps span 5 units of noise space.
            EXPECT_GT(highest - lowest, 0.5f);
            // A copy with the same settings must give the same value, so the noise may not depend
            // on earlier calls.
            EXPECT_EQ(noise.GetNoise(12.5f, 3.25f), GradientNoise(noise).GetNoise(12.5f, 3.25f));
        }
    }
    const GradientNoise other{.Seed = 7};
    EXPECT_NE(GradientNoise().GetNoise(40, 60), other.GetNoise(40, 60));
}

} // namespace
} // namespace Trelk::Testing
