/*
 * Checks the world map by sending queries and mutations to a sandbox server and comparing the JSON
 * it answers with. Become picks the player that the following requests act for, so its place among
 * the calls matters: a spot is claimed, or a town looked at, by whoever was named last. Chunk
 * queries give the bases in an area, and the uids found there are passed on to town queries. The
 * last two tests also use Change to reach the game content itself, and hold the answers against
 * the levels defined there.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/account/GameContent.h"
#include "sandbox/players/Players.h"
#include "sandbox/town/TownContent.h"

namespace Trelk::Sandbox {
namespace {

using SandboxWorldMap = SandboxTest;

const std::string Chunks =
    "query ($input: [CoordinateInput!]!) { fetchWorldMapChunks(input: $input) { globalCoordinate { x y } "
    "profile { uid displayName avatarUrl } } }";
const std::string Town = "query ($uid: ID!) { fetchHalvora(uid: $uid) { uid experiencePoints landPlots { name } "
                         "mines { id } zibs { production { symbol } } resources { symbol amount } "
                         "playerBase { type level } } }";

// Builds the variables for the Chunks query: {{7, 7}} becomes {"input": [{"x": 7, "y": 7}]}. With
// no pairs the array is still sent, but empty, which satisfies the non-null list that the query
// declares.
Json ChunkInput(std::initializer_list<std::pair<int, int>> chunks) {
    auto input = Json::Array();
    for (const auto& [x, y] : chunks) {
        input.Add(Json::Object({{"x", x}, {"y", y}}));
    }
    return Json::Object({{"input", input}});
}

// Returns the spot as JSON text, which the first test compares with other coordinates and uses as
// a map key. That works only while the queries ask for x and y in the same order.
std::string Claim(TestSandbox& sandbox) {
    return sandbox.Query("mutation { claimSpotInWorldMap { x y } }")["claimSpotInWorldMap"].ToString();
}

TEST_F(SandboxWorldMap, ASpotIsClaimedOnceInsideARegionAndTwoPlayersSeeEachOther) {
    sandbox.Become("ann", "mid");
    const std::string annSpot = Claim(sandbox);
    // Claiming again must return the first spot instead of moving the player.
    EXPECT_EQ(Claim(sandbox), annSpot);
    EXPECT_EQ(Fetch("globalCoordinate { x y }").ToString(), annSpot);

    sandbox.Become("bob", "mid");
    const std::string bobSpot = Claim(sandbox);
    EXPECT_NE(bobSpot, annSpot);

    const auto regions = sandbox.Query("{ regionsMetadata { name coordinates { x y } } }")["regionsMetadata"];
    ASSERT_GE(regions.Size(), 2u);
    const auto first = regions[0]["coordinates"];
    const auto tiles =
        sandbox.Query(Chunks, ChunkInput({{first["x"].AsInt(), first["y"].AsInt()}}))["fetchWorldMapChunks"];
    std::map<std::string, std::string> owners;
    for (const auto& tile : tiles.Items()) {
        // emplace reports false when the coordinate is already a key, so a second base on the same
        // tile fails here.
        EXPECT_TRUE(owners.emplace(tile["globalCoordinate"].ToString(), tile["profile"]["uid"].AsString()).second)
            << "two bases on " << tile["globalCoordinate"].ToString();
        const int x = tile["globalCoordinate"]["x"].AsInt();
        const int y = tile["globalCoordinate"]["y"].AsInt();
        // Chunks are 100 tiles wide, and the division is done in floating point so that negative
        // tiles round down: x = -50 belongs to chunk -1, where integer division would give 0.
        EXPECT_EQ(std::floor(x / 100.0), first["x"].AsInt());
        EXPECT_EQ(std::floor(y / 100.0), first["y"].AsInt());
    }
    // A spot missing from the chunk yields an empty uid through operator[], so the comparison
    // fails without a separate lookup.
    EXPECT_EQ(owners[annSpot], "ann");
    EXPECT_EQ(owners[bobSpot], "bob");
    // The seeded rivals fill every region; players join the first.
    EXPECT_GT(owners.size(), 50u);
}

TEST_F(SandboxWorldMap, ChunksOutsideTheRegionsAndAnEmptyListHoldNoBases) {
    sandbox.Become("ann");
    EXPECT_EQ(sandbox.Query(Chunks, ChunkInput({}))["fetchWorldMapChunks"].Size(), 0u);
    EXPECT_EQ(sandbox.Query(Chunks, ChunkInput({{7, 7}}))["fetchWorldMapChunks"].Size(), 0u);
    // More bases than chunk {1, 0} holds by itself shows that the other chunk in the list was
    // answered as well.
    const auto both = sandbox.Query(Chunks, ChunkInput({{0, 0}, {1, 0}, {0, 0}}))["fetchWorldMapChunks"];
    const auto one = sandbox.Query(Chunks, ChunkInput({{1, 0}}))["fetchWorldMapChunks"];
    EXPECT_GT(one.Size(), 0u);
    EXPECT_GT(both.Size(), one.Size());
}

TEST_F(SandboxWorldMap, TheTownOfARivalOrAPlayerCanBeLookedAtAndAStrangerHasNone) {
    sandbox.Become("ann", "mid");
    const auto tiles = sandbox.Query(Chunks, ChunkInput({{0, 0}}))["fetchWorldMapChunks"];
    const std::string rival = tiles[0]["profile"]["uid"].AsString();

    const auto rivalTown = sandbox.Query(Town, Json::Object({{"uid", rival}}))["fetchHalvora"];
    EXPECT_EQ(rivalTown["uid"].AsString(), rival);
    EXPECT_GE(rivalTown["landPlots"].Size(), 1u);
    EXPECT_GT(rivalTown["playerBase"].Size(), 0u);
    // Worked out, not stored: a second look shows the same town.
    EXPECT_EQ(sandbox.Query(Town, Json::Object({{"uid", rival}}))["fetchHalvora"]["resources"].ToString(),
              rivalTown["resources"].ToString());

    // Ann's town stays readable after the sandbox has switched to bob, and a uid that belongs to
    // nobody gives null, not an error.
    sandbox.Become("bob");
    const auto annTown = sandbox.Query(Town, Json::Object({{"uid", "ann"}}))["fetchHalvora"];
    EXPECT_EQ(annTown["landPlots"].Size(), 3u);
    EXPECT_TRUE(sandbox.Query(Town, Json::Object({{"uid", "nobody"}}))["fetchHalvora"].IsNull());
}

// A rival's town shows experience some way into the rival's own level, so that it reads as that level.
TEST_F(SandboxWorldMap, ARivalsExperienceLiesWithinItsLevel) {
    sandbox.Become("ann", "mid");
    std::set<std::string> rivals;
    // Covers the 49 chunks from -3 to 3 on both axes. The set keeps each uid once, and a tile may
    // come without a profile, hence the null check.
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            const Json tiles = sandbox.Query(Chunks, ChunkInput({{x, y}}))["fetchWorldMapChunks"];
            for (const auto& tile : tiles.Items()) {
                if (!tile["profile"].IsNull() && tile["profile"]["uid"].AsString() != "ann") {
                    rivals.insert(tile["profile"]["uid"].AsString());
                }
            }
        }
    }
    // Without enough rivals the loop below would prove little, so the test stops here.
    ASSERT_GE(rivals.size(), 10u);
    int aboveTheStart = 0;
    for (const auto& uid : rivals) {
        const auto experience =
            sandbox.Query(Town, Json::Object({{"uid", uid}}))["fetchHalvora"]["experiencePoints"].AsDouble();
        // The answer holds only the experience, so the level it should match is read from the
        // rival itself. A failed ASSERT_TRUE leaves just this lambda, and the loop goes on with
        // the next uid.
        Change([&](const Context& context) {
            const auto rival = FindRival(context, uid);
            ASSERT_TRUE(rival) << uid;
            const auto& content = context.Config<GameContent>();
            EXPECT_EQ(content.LevelIndexOf(static_cast<int64_t>(experience)), rival->LevelIndex)
                << uid << " with " << experience;
            // Adds one for a rival strictly above the threshold of its level. One sitting exactly
            // on the threshold passes the check before this but is not counted.
            aboveTheStart += experience > content.LevelPoints.at(rival->LevelIndex);
        });
    }
    EXPECT_GT(aboveTheStart, 0) << "the rivals are spread through their levels";
}

// A rival's factories and mines have grown with its level, but never past the last level of their kind.
TEST_F(SandboxWorldMap, ARivalsProducersStopAtTheirLastLevel) {
    sandbox.Become("ann", "mid");
    const std::string producers =
        "query ($uid: ID!) { fetchHalvora(uid: $uid) { landPlots { areas { symbol factories { factory { level } } } } "
        "mines { level definition { id } } } }";
    std::vector<std::string> rivals;
    Change([&](const Context& context) {
        // Takes every seventh rival (0, 7, 14 and so on), which samples the whole range with fewer
        // town queries.
        for (int index = 0; index < context.Config<RivalContent>().Count(); index += 7) {
            rivals.push_back(RivalAt(context, index).Identity.Uid);
        }
    });
    std::vector<Json> towns;
    towns.reserve(rivals.size());
    for (const auto& uid : rivals) {
        towns.push_back(sandbox.Query(producers, Json::Object({{"uid", uid}}))["fetchHalvora"]);
    }
    int atTheTop = 0;
    Change([&](const Context& context) {
        // Levels count from zero. For a producer with 5 levels, 4 is the highest that passes, and
        // it is counted as being at the top because 4 + 1 == 5. The size is made signed first so
        // that both comparisons are between signed numbers.
        const auto check = [&](const Json& level, std::size_t count) {
            const auto levels = static_cast<int64_t>(count);
            EXPECT_LT(level.AsInt(), levels);
            atTheTop += level.AsInt() + 1 == levels;
        };
        for (const auto& town : towns) {
            for (const auto& mine : town["mines"].Items()) {
                check(mine["level"], MineDefinitionOf(context, mine["definition"]["id"].AsString()).Levels.size());
            }
            for (const auto& plot : town["landPlots"].Items()) {
                for (const auto& area : plot["areas"].Items()) {
                    for (const auto& factory : area["factories"].Items()) {
                        // A factory's definition is found by the symbol of the area it stands in,
                        // whereas a mine carries its own definition id.
                        check(factory["factory"]["level"],
                              FactoryDefinitionOf(context, area["symbol"].AsString()).Levels.size());
                    }
                }
            }
        }
    });
    EXPECT_GT(atTheTop, 0) << "some rival has a producer at its last level";
}

} // namespace
} // namespace Trelk::Sandbox
