/*
 * Plays through research, buildings, proficiencies, masterpieces, quests and events by sending
 * queries and mutations to a sandbox server and comparing the answers or the refusals. A test
 * becomes a player, brings about a state by playing or by changing the stored data in Change,
 * moves the clock and asks again. The players of one test share its world and its clock, so the
 * order of the steps decides what is expected. SandboxProgression plays on the content as it
 * stands, while SandboxQuestRanks edits a copy of it first and starts a server of its own on that
 * copy.
 */
#include "platform/storage/Files.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/masterpieces/Masterpieces.h"

namespace Trelk::Sandbox {
namespace {

class SandboxProgression : public SandboxTest {
protected:
    // The doubled braces are fmt's way of writing one literal brace, so the lone pair is the place
    // that takes the symbol.
    Json StartResearch(const std::string& symbol) {
        return Mutate(
            fmt::format(R"(startResearch(symbol: "{}") {{ researchState {{ remainingInMilliseconds }} }})", symbol));
    }
    // The type goes in without quotes, as GraphQL writes an enum value, where a research symbol is
    // a quoted string.
    Json UpgradeBuilding(const std::string& type) {
        return Mutate(
            fmt::format("upgradeBuilding(buildingType: {}) {{ building {{ level }} resources {{ amount }} }}", type));
    }
    // The argument is experience, not a number of levels: for a new player 8 points reach level 2
    // and 22 more reach level 3.
    void GainLevels(int64_t points) {
        Change([&](const Context& player) { GainExperience(player, points); });
    }
    /// A quest's status and progress, as "IN_PROGRESS 3".
    std::string QuestStanding(const std::string& id) {
        const Json progresses = Fetch("questProgresses { status progress quest { id } }");
        for (const auto& progress : progresses.Items()) {
            if (progress["quest"]["id"] == id) {
                return fmt::format("{} {}", progress["status"].AsString(), progress["progress"].AsInt());
            }
        }
        return "missing";
    }
};

TEST_F(SandboxProgression, ResearchNeedsItsPrerequisitesAndTakesItsTime) {
    sandbox.Become("bob");
    EXPECT_REFUSED(StartResearch("CLAY"), "MUD must be researched first");
    EXPECT_REFUSED(StartResearch("PETAL"), "needs level 7");

    sandbox.Become("ann", "mid");
    // The plot is the player's third, and its id is asked for at each call; the position is left
    // open so that the test can try an area that is already unlocked as well as the free one.
    const auto claim = [&](int position) {
        return Mutate(fmt::format(
            R"(claimResearchByAreaId(symbol: "GLASS", areaId: "kiln", landPlotId: {}, landPlotPosition: {}) {{ researchState {{ claimed remainingInMilliseconds }} }})",
            Fetch("landPlots { id }")[2]["id"].ToString(), position));
    };
    StartResearch("GLASS");
    // Cancelling frees the place for another research and keeps no progress: the same research
    // starts again below with its full 1'200'000 ms, which is 20 minutes.
    Mutate(R"(cancelResearch(symbol: "GLASS") { __typename })");
    GainLevels(10'000);
    EXPECT_REFUSED(StartResearch("ALGAE"), "research centre at level 5");
    EXPECT_EQ(StartResearch("GLASS")["researchState"]["remainingInMilliseconds"], 1'200'000);
    // The research centre is still too low for ALGAE, yet the refusal now names the running
    // research, so that rule is checked before the building's level.
    EXPECT_REFUSED(StartResearch("ALGAE"), "GLASS is still running");
    EXPECT_NO_THROW(StartResearch("PETAL")) << "an event has a world of its own";

    // Half of the 20 minutes has passed, so the claim comes too early and exactly ten minutes are
    // left for the ad to skip.
    Clock::Advance(10min);
    EXPECT_REFUSED(claim(3), "not finished");
    Mutate(R"(skipAdWatch(input: {adPlacement: "skipResearchTime_halvora", customData: "GLASS"}) { success })");
    // The iterator found is dereferenced without a check, so GLASS has to be among the researches
    // listed. The study is returned by value because the answer it sits in ends with the lambda.
    const auto glass = [&] {
        const Json researches = Fetch("researches { symbol remainingInMilliseconds }");
        return *std::ranges::find_if(researches.Items(), [](const Json& study) { return study["symbol"] == "GLASS"; });
    };
    EXPECT_EQ(glass()["remainingInMilliseconds"], 0) << "the ad skipped the ten minutes left";
    // A further minute shows that the time left stops at 0 and does not turn negative.
    Clock::Advance(1min);
    EXPECT_EQ(glass()["remainingInMilliseconds"], 0);
    // A refused claim must leave the research unclaimed, or the claim of position 3 on the next
    // line would fail. Once that one succeeds the research no longer counts as running, which is
    // what the second claim of it is told.
    EXPECT_REFUSED(claim(1), "already unlocked");
    EXPECT_EQ(claim(3)["researchState"].ToString(), R"({"claimed":true,"remainingInMilliseconds":0})");
    EXPECT_REFUSED(claim(3), "is not running");
    EXPECT_EQ(Fetch("landPlots { areas { id symbol } }")[2]["areas"][3].ToString(),
              R"({"id":"kiln","symbol":"GLASS"})");
}

TEST_F(SandboxProgression, ARestoredWorkshopGrantsPointsThatBuySkills) {
    sandbox.Become("ann");
    // The refusals come one at a time, and each step removes the cause of the one before: first
    // the player's level, then the research centre's level, then the resources the centre costs.
    EXPECT_REFUSED(UpgradeBuilding("WORKSHOP"), "needs level 6");
    GainLevels(400);
    EXPECT_REFUSED(UpgradeBuilding("WORKSHOP"), "needs RESEARCH_CENTER at level 2");
    EXPECT_REFUSED(UpgradeBuilding("RESEARCH_CENTER"), "MUD is short");
    sandbox.Give("MUD", 10);
    sandbox.Give("CLAY", 25);
    // The upgrade answers with as many resources as the player's full list holds, not just those
    // it spent.
    EXPECT_EQ(UpgradeBuilding("RESEARCH_CENTER")["resources"].Size(), Fetch("resources { symbol }").Size());
    EXPECT_EQ(UpgradeBuilding("WORKSHOP")["building"]["level"], 1);
    EXPECT_REFUSED(UpgradeBuilding("SHOP"), "last level");

    const std::string buy =
        R"(upgradeWorkshopSkill(symbol: "MUD") { workshopSkill { level } account { skillPoints } })";
    // Skill levels count from 0, so the first purchase gives level 0 and the second gives level 1.
    // Two points are left after the first, and the second leaves too few for a third.
    EXPECT_EQ(Mutate(buy).ToString(), R"({"workshopSkill":{"level":0},"account":{"skillPoints":2}})");
    Mutate(buy);
    EXPECT_REFUSED(Mutate(buy), "Not enough skill points");
    EXPECT_EQ(Fetch("workshop { symbol level }").ToString(), R"([{"symbol":"MUD","level":1}])");
}

TEST_F(SandboxProgression, CollectingRaisesAProficiencyAndItsRank) {
    sandbox.Become("ann");
    // Asks for the top hundred and for ann's own entry together, since she can hold a position
    // without being among the hundred. Her entry is null until she has collected some mud.
    const auto board = [&] {
        return sandbox.Query(R"({ proficiencyLeaderboard(symbol: "MUD") {
            leaderboard(count: 100) { profile { uid } } entryByUserId(userId: "ann") { position } } })")
            ["proficiencyLeaderboard"];
    };
    // The event is raised directly, so the amount counts towards the proficiency without a mine or
    // a factory having to run.
    const auto collect = [&](double amount, const char* symbol = "MUD") {
        Change([&](const Context& player) { player.Raise({"RESOURCE_COLLECTED", symbol, amount}); });
    };
    const std::string claim = R"(claimProficiencyLevel(symbol: "MUD") { proficiencyState { claimedLevel } })";
    EXPECT_TRUE(board()["entryByUserId"].IsNull());
    collect(50, "CLAY");
    EXPECT_TRUE(board()["entryByUserId"].IsNull()) << "clay counts for no mud";
    Change([](const Context& player) { player.Raise({"FACTORY_STARTED", "MUD", 5}); });
    EXPECT_TRUE(board()["entryByUserId"].IsNull()) << "a mud factory started has collected nothing";

    // One short of the 200 that the first level needs. Ann now has an entry, but behind more than
    // a hundred others, so she is found by her id and not in the list.
    collect(199);
    EXPECT_REFUSED(Mutate(claim), "needs 200 MUD");
    EXPECT_EQ(board()["leaderboard"].Size(), 100u);
    EXPECT_GT(board()["entryByUserId"]["position"].AsInt(), 100);
    collect(1);
    EXPECT_EQ(Mutate(claim)["proficiencyState"]["claimedLevel"], 1) << "at exactly the amount needed";

    // The amount would cover several levels at once, yet one claim moves on by a single level,
    // from 1 to 2. It also puts her ahead of the luckiest rival, who stays below 60000.
    collect(1e6);
    EXPECT_EQ(Mutate(claim)["proficiencyState"]["claimedLevel"], 2);
    EXPECT_EQ(board()["leaderboard"][0]["profile"]["uid"], "ann");
}

// A proficiency's levels are claimed one by one up to the last, which a claim past it leaves as it was.
TEST_F(SandboxProgression, AProficiencyIsClaimedUpToItsLastLevel) {
    sandbox.Become("ann");
    // Far more than the last level needs, so that from here on nothing but the number of claims
    // decides the level.
    Change([](const Context& player) { player.Raise({"RESOURCE_COLLECTED", "MUD", 1e6}); });
    const std::string claim = R"(claimProficiencyLevel(symbol: "MUD") { proficiencyState { claimedLevel } })";
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(Mutate(claim)["proficiencyState"]["claimedLevel"], level);
    }
    EXPECT_REFUSED(Mutate(claim), "The MUD proficiency is at its last level");
    EXPECT_EQ(Fetch("proficiencies { symbol claimedLevel }").ToString(), R"([{"symbol":"MUD","claimedLevel":5}])");
}

// By the last level a player has collected about half of a proficiency's last amount, rivals from none to all of it by
// their luck; nobody has collected any before the level that researches it.
TEST_F(SandboxProgression, RivalsAndReadyMadeAccountsHaveCollectedByTheirLevel) {
    sandbox.Become("ann");
    // The count of 1000 is above the number of rivals, so the size of the answer tells how many of
    // them have collected the resource at all.
    const auto ranking = [&](const char* symbol) {
        return sandbox.Query(fmt::format(
            R"({{ proficiencyLeaderboard(symbol: "{}") {{ leaderboard(count: 1000) {{ collectedAmount profile {{ uid }} }} }} }})",
            symbol))["proficiencyLeaderboard"]["leaderboard"];
    };
    const auto ranked = [](const Json& board, const char* uid) {
        return std::ranges::any_of(board.Items(), [&](const Json& entry) { return entry["profile"]["uid"] == uid; });
    };
    EXPECT_EQ(
        sandbox
            .Query(
                R"({ proficiencyLeaderboard(symbol: "MUD") { leaderboard { position } } })")["proficiencyLeaderboard"]
                                                                                            ["leaderboard"]
            .Size(),
        100u)
        << "the top hundred unless asked for more";
    const Json mud = ranking("MUD");
    EXPECT_EQ(mud.Size(), 300u) << "every rival has made mud";
    // The rivals are numbered from 0, so these two are the first and the last of the 300.
    EXPECT_TRUE(ranked(mud, "rival-0"));
    EXPECT_TRUE(ranked(mud, "rival-299"));
    EXPECT_GT(mud[0]["collectedAmount"].AsDouble(), 0.8 * 60000) << "the luckiest rivals of the last levels";
    EXPECT_LT(mud[0]["collectedAmount"].AsDouble(), 60000);
    EXPECT_EQ(ranking("STEAM").Size(), 69u) << "steam is researched at level 20, which most rivals have not passed";

    sandbox.Become("bob", "mid");
    // The exact value is 60000 * 144 / 841 / 2, about 5136.7, and the fraction is dropped. MUD is
    // looked up by its place in the list, so a change in the order of the proficiencies would
    // break this line.
    EXPECT_EQ(Fetch("proficiencies { symbol collectedAmount }")[4].ToString(),
              R"({"symbol":"MUD","collectedAmount":5136})")
        << "60000 * (12 / 29)^2 / 2 at level 12 of 29";
}

TEST_F(SandboxProgression, RivalsFinishAMasterpieceWhoseRewardsAreClaimedOnce) {
    sandbox.Become("ann");
    // The town's build comes first in the list and an event's build after it. The same two fields
    // are asked of the history further down, so that the two answers can be compared as whole
    // objects.
    const auto current = [&] { return sandbox.Query("{ masterpieces { id name } }")["masterpieces"][0]; };
    const auto first = current();
    // At the first launch the rivals are some way into the build under way, and have finished the ones before it.
    const auto progress = sandbox.Query("{ masterpieces { collectedPoints requiredPoints } }")["masterpieces"][0];
    EXPECT_GT(progress["collectedPoints"].AsDouble(), 0);
    // Rivals give to the build as its time passes, so a build under way at the first launch must
    // hold something, yet less than half of what it needs.
    EXPECT_LT(progress["collectedPoints"].AsDouble(), progress["requiredPoints"].AsDouble() / 2);
    const Json earlierBuilds = sandbox.Query(
        "{ masterpieceHistory(offset: 0, limit: 4) { collectedPoints requiredPoints } }")["masterpieceHistory"];
    EXPECT_GT(earlierBuilds.Size(), 0u);
    for (const auto& earlier : earlierBuilds.Items()) {
        EXPECT_EQ(earlier["collectedPoints"], earlier["requiredPoints"]);
    }
    const auto claim = [&] { return Act("CLAIM_MASTERPIECE_REWARDS", {{"masterpieceId", first["id"]}}); };
    // The gift is written straight into the build, so nothing leaves ann's balance. Mud is worth
    // one point each: 150 points pass the stages at 10 and at 100 but not the one at 1200.
    Change([&](const Context& player) { RequireMasterpiece(player, first["id"].AsInt()).Gifts["ann"]["MUD"] = 150; });
    EXPECT_REFUSED(claim(), "not finished");

    // A town build lasts four hours, so this finishes the one under way whatever part of it had
    // already passed, and the next one takes its place.
    Clock::Advance(4h);
    EXPECT_NE(current()["name"], first["name"]);
    EXPECT_EQ(sandbox.Query("{ masterpieceHistory(offset: 0, limit: 4) { id name } }")["masterpieceHistory"][0], first);
    EXPECT_EQ(claim()["claimedMasterpieceIds"], Json::Array({first["id"]}));
    EXPECT_REFUSED(claim(), "already claimed");
    // The stage at 10 points pays the 100 EARTH and the stage at 100 points the 80 MUD. The
    // refused second claim must not have paid them again.
    EXPECT_EQ(sandbox.Balance("EARTH"), 100);
    EXPECT_EQ(sandbox.Balance("MUD"), 80);
    EXPECT_EQ(sandbox.Balance("COIN"), 2 + 5 + 2) << "two stages and the lowest rank tier";
}

// The history pages through the finished builds, newest first, at most twenty to a page.
// The builds are numbered from 1 in the order they began, and the rivals of a build are the 24 that follow its
// number: a few give most of what the build has gathered.
TEST_F(SandboxProgression, TheRivalsOfABuildFollowItsNumberAndAFewGiveTheMost) {
    sandbox.Become("ann");
    // No limit is given, so this also covers the default. Build 5 is under way and is therefore
    // not among the finished ones.
    EXPECT_EQ(sandbox.Query("{ masterpieceHistory(offset: 0) { id name } }")["masterpieceHistory"],
              Json::Parse(R"([{"id":4,"name":"Terrace Watcher"},{"id":3,"name":"Keeper of Seeds"},
                              {"id":2,"name":"Garden Guardian"},{"id":1,"name":"The Founder"}])"));
    const Json build = sandbox.Query(
        "{ masterpieces { id name leaderboard { position masterpiecePoints profile { uid } } } }")["masterpieces"][0];
    EXPECT_EQ(build["id"], 5);
    EXPECT_EQ(build["name"], "The Great Zib");
    std::vector<std::string> ranked;
    std::set<std::string> rivals;
    for (const auto& entry : build["leaderboard"].Items()) {
        ranked.push_back(fmt::format("{} {}", entry["profile"]["uid"].AsString(), entry["masterpiecePoints"].AsInt()));
        rivals.insert(entry["profile"]["uid"].AsString());
    }
    // This has to stop the test if it fails, since the lines below take the first three entries
    // and the last one.
    ASSERT_EQ(ranked.size(), 24u);
    // The three at the top have given 845 + 839 + 610 = 2294 points between them, while the last
    // of the 24 has given 10. The list comes ordered by points, so the text of each entry also
    // fixes its place.
    EXPECT_THAT(std::vector(ranked.begin(), ranked.begin() + 3),
                testing::ElementsAre("rival-130 845", "rival-125 839", "rival-126 610"));
    EXPECT_EQ(ranked.back(), "rival-140 10");
    // Build 5 takes the rivals from 5 x 24 on.
    EXPECT_TRUE(rivals.contains("rival-120"));
    EXPECT_TRUE(rivals.contains("rival-143"));
}

TEST_F(SandboxProgression, TheMasterpieceHistoryPagesThroughFinishedBuildsNewestFirst) {
    sandbox.Become("ann");
    // Returns the ids in the order the server gave them, so a comparison checks the order of a
    // page as well as its content.
    const auto page = [&](const std::string& arguments) {
        std::vector<int> ids;
        const Json history =
            sandbox.Query(fmt::format("{{ masterpieceHistory({}) {{ id }} }}", arguments))["masterpieceHistory"];
        for (const auto& build : history.Items()) {
            ids.push_back(build["id"].AsInt());
        }
        return ids;
    };
    // Newest first: the one under way, which finishes every four hours, then those finished before the first launch.
    std::vector<int> finished;
    // Each turn notes the build under way and then lets it finish, so after 20 turns all the ids
    // noted are in the history. The 80 hours also finish several event builds of twelve hours,
    // which the history does not list.
    while (finished.size() < 20) {
        finished.push_back(sandbox.Query("{ masterpieces { id } }")["masterpieces"][0]["id"].AsInt());
        Clock::Advance(4h);
    }
    // The ids were noted oldest first. Turned round they match the history's order, and the four
    // older builds can be added at the end, which makes 24 in all.
    std::ranges::reverse(finished);
    const auto older = page("offset: 20, limit: 10");
    ASSERT_EQ(older.size(), 4u) << "four were finished before the first launch";
    finished.insert(finished.end(), older.begin(), older.end());
    // Cuts the expected page out of the 24 ids. Offset and count together must not pass 24, which
    // is why the case with offset 21 and limit 5 expects newest(21, 3).
    const auto newest = [&](std::size_t offset, std::size_t count) {
        return std::vector(finished.begin() + offset, finished.begin() + offset + count);
    };
    // A limit above twenty is cut to twenty and a negative offset counts as 0. A page that begins
    // past the last build, or has a limit of 0, is empty and not refused.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"offset: 0", newest(0, 20)},
        {"offset: 0, limit: 21", newest(0, 20)},
        {"offset: 0, limit: 100", newest(0, 20)},
        {"offset: 0, limit: 20", newest(0, 20)},
        {"offset: 0, limit: 19", newest(0, 19)},
        {"offset: 3, limit: 2", newest(3, 2)},
        {"offset: 21, limit: 5", newest(21, 3)},
        {"offset: 23, limit: 1", newest(23, 1)},
        {"offset: 24, limit: 1", {}},
        {"offset: -5, limit: 2", newest(0, 2)},
        {"offset: 0, limit: 0", {}},
    };
    for (const auto& [arguments, ids] : cases) {
        EXPECT_EQ(page(arguments), ids) << arguments;
    }
    // The names come round again, numbered from the second round on.
    std::vector<std::string> names;
    // The older page is read first and each page is turned round, so the names end up in the order
    // the builds began, from build 1 to build 24.
    for (const auto* arguments : {"offset: 20, limit: 20", "offset: 0, limit: 20"}) {
        const Json history = sandbox.Query(fmt::format("{{ masterpieceHistory({}) {{ name }} }}", arguments));
        for (const auto& build : history["masterpieceHistory"].Items() | std::views::reverse) {
            names.push_back(build["name"].AsString());
        }
    }
    ASSERT_EQ(names.size(), 24u);
    // There are eight different names, so the 24 builds make three rounds. Build 1 is "The
    // Founder", which makes build 9 "The Founder 2" and build 17 "The Founder 3".
    const std::size_t round = 8;
    EXPECT_EQ(std::set(names.begin(), names.begin() + round).size(), round);
    for (std::size_t index = 0; index < round; ++index) {
        EXPECT_EQ(names[index + round], names[index] + " 2");
        EXPECT_EQ(names[index + 2 * round], names[index] + " 3");
    }
}

TEST_F(SandboxProgression, WhoeverGaveTheMostTakesTheTrophyOfEveryTierThatCoversTheTop) {
    sandbox.Become("ann");
    const auto first = sandbox.Query("{ masterpieces { id } }")["masterpieces"][0]["id"];
    // A million mud is a million points, far more than the rivals of a build give, so ann is sure
    // of the first place.
    Change([&](const Context& player) { RequireMasterpiece(player, first.AsInt()).Gifts["ann"]["MUD"] = 1e6; });
    Clock::Advance(4h);
    // One claim brings all four badges. The first place lies within the gold, the silver and the
    // bronze tier alike, so it earns the three trophies and not just the best one.
    Act("CLAIM_MASTERPIECE_REWARDS", {{"masterpieceId", first}});
    EXPECT_EQ(sandbox.Query(R"({ profileByUID(uid: "ann") { badges { badgeName } } })")["profileByUID"]["badges"],
              Json::Parse(R"([{"badgeName":"achievement_patron"},{"badgeName":"trophy_gold"},
                        {"badgeName":"trophy_silver"},{"badgeName":"trophy_bronze"}])"));
}

// Each reward stage is reached at exactly its points; an avatar earned is offered from then on.
TEST_F(SandboxProgression, AMasterpiecesRewardStageIsReachedAtExactlyItsPoints) {
    sandbox.Become("ann");
    const auto first = sandbox.Query("{ masterpieces { id } }")["masterpieces"][0]["id"];
    // Mud is worth one point each, so the amounts are also the points. Nia stays one short of the
    // first stage at 10, and the others stand exactly on the stages at 10, 100 and 1200.
    const std::pair<const char*, double> givers[] = {{"nia", 9}, {"bob", 10}, {"cid", 100}, {"dan", 1200}};
    for (const auto& [uid, mud] : givers) {
        sandbox.Become(uid);
        Change([&, mud = mud](const Context& player) {
            RequireMasterpiece(player, first.AsInt()).Gifts[player.Uid()]["MUD"] = mud;
        });
    }
    // Players who gave more than a hundred places hold are left off the leaderboard.
    Change([&](const Context& player) {
        // With the four players above these make 104 givers, more than the leaderboard's hundred
        // places even before the rivals are counted. One point each keeps them below the four.
        for (int giver = 0; giver < 100; ++giver) {
            RequireMasterpiece(player, first.AsInt()).Gifts[fmt::format("giver-{}", giver)]["MUD"] = 1;
        }
    });
    EXPECT_EQ(sandbox
                  .Query(fmt::format("{{ masterpiece(id: {}) {{ leaderboard {{ position }} }} }}",
                                     first.ToString()))["masterpiece"]["leaderboard"]
                  .Size(),
              100u);
    Clock::Advance(4h);
    const auto claim = [&] { return Act("CLAIM_MASTERPIECE_REWARDS", {{"masterpieceId", first}}); };
    const auto avatars = [&] { return Fetch("availableAvatars { avatarUrl }").ToString(); };
    sandbox.Become("nia");
    // Nia has earned nothing, so her list holds the avatars that are free to all. It is the
    // measure for the others below.
    const auto freeAvatars = avatars();
    EXPECT_REFUSED(claim(), "No reward stage");
    // Stages add up: whoever reaches a later one is paid for the earlier ones too. At 100 points
    // cid gets the 100 EARTH of the first stage and the 80 MUD of the second.
    const struct {
        const char* Uid;
        std::array<double, 4> Resources;
        bool Avatar;
    } cases[] = {
        {"bob", {100, 0, 0, 0}, false},
        {"cid", {100, 80, 0, 0}, false},
        {"dan", {100, 80, 80, 90}, true},
    };
    for (const auto& [uid, resources, avatar] : cases) {
        SCOPED_TRACE(uid);
        sandbox.Become(uid);
        EXPECT_NO_THROW(claim());
        EXPECT_THAT((std::array{sandbox.Balance("EARTH"), sandbox.Balance("MUD"), sandbox.Balance("CLAY"),
                                sandbox.Balance("SAND")}),
                    testing::ElementsAreArray(resources));
        // The two checks belong together: one looks for the avatar earned at the last stage, the
        // other makes sure that bob's and cid's lists did not change in any other way.
        EXPECT_EQ(avatars().find("avatar_11") != std::string::npos, avatar);
        EXPECT_EQ(avatars() == freeAvatars, !avatar);
    }
}

// The builds before the first launch are finished, the one under way is not. A gift adds to its own resource and
// to its giver's points alone: the rivals' share of the build stays as it was.
TEST_F(SandboxProgression, AGiftToABuildCountsForItsResourceAndItsGiverAlone) {
    sandbox.Become("ann");
    const auto claim = [&](Json::MemberList payload) { return Act("CLAIM_MASTERPIECE_REWARDS", std::move(payload)); };
    // Build 4 is finished, so the refusal is about ann, who gave nothing to it. Build 5 is refused
    // for being unfinished before her points matter, and a payload without an id is read as build
    // 0, which does not exist.
    EXPECT_REFUSED(claim({{"masterpieceId", 4}}), "No reward stage");
    EXPECT_REFUSED(claim({{"masterpieceId", 5}}), "not finished");
    EXPECT_REFUSED(claim({}), "Unknown masterpiece 0");

    // The two aliases let one query ask the same field for two players. The leaderboard is asked
    // for without positions, since ann's entry may move rivals down although their points stay the
    // same.
    const auto build = [&] {
        return sandbox.Query(R"({ masterpiece(id: 5) { collectedPoints resources { symbol amount }
            leaderboard { masterpiecePoints profile { uid } }
            ann: resourcesByUserId(userId: "ann") { symbol amount }
            bob: resourcesByUserId(userId: "bob") { symbol amount } } })")["masterpiece"];
    };
    const Json before = build();
    ASSERT_EQ(before["resources"].Size(), 4u);
    EXPECT_EQ(before["ann"], Json::Array());
    Change([](const Context& player) { RequireMasterpiece(player, 5).Gifts["ann"]["CLAY"] = 7; });
    const Json after = build();

    // Both answers are compared index by index, which relies on the resources keeping their order
    // from one query to the next.
    for (std::size_t index = 0; index < 4; ++index) {
        const auto& resource = after["resources"][index];
        EXPECT_EQ(resource["amount"].AsDouble() - before["resources"][index]["amount"].AsDouble(),
                  resource["symbol"] == "CLAY" ? 7 : 0)
            << resource["symbol"].AsString();
    }
    // Clay is worth 3 points each, so 7 of it add 21 to the build, and the same 21 must appear as
    // ann's points.
    EXPECT_EQ(after["collectedPoints"].AsDouble() - before["collectedPoints"].AsDouble(), 7 * 3);
    EXPECT_EQ(after["ann"], Json::Parse(R"([{"symbol":"CLAY","amount":7}])"));
    EXPECT_EQ(after["bob"], Json::Array());
    // With ann's entry taken out, the rest must equal the earlier leaderboard in full, in order as
    // well as in points.
    Json::ItemList rivals;
    for (const auto& entry : after["leaderboard"].Items()) {
        if (entry["profile"]["uid"] == "ann") {
            EXPECT_EQ(entry["masterpiecePoints"], 7 * 3);
        } else {
            rivals.push_back(entry);
        }
    }
    EXPECT_EQ(rivals, before["leaderboard"].Items());
}

TEST_F(SandboxProgression, ASquadBuildJustBegunListsOnlyTheSquadsOfThoseWhoGave) {
    sandbox.Become("ann");
    // Takes the second build in the list, which is the first event's; the town's build stands
    // before it.
    const auto squadBuild = [&] {
        return sandbox.Query("{ masterpieces { id squadLeaderboard { position masterpiecePoints squad { members "
                             "{ uid } } } } }")["masterpieces"][1];
    };
    const auto running = squadBuild()["id"];
    // The next one begins as this one's twelve hours are up: the rivals have done nothing for it yet.
    Clock::Advance(12h);
    // The ids must differ before the empty list means anything, as otherwise the old build would
    // still be the one looked at.
    const auto begun = squadBuild();
    ASSERT_NE(begun["id"], running);
    EXPECT_EQ(begun["squadLeaderboard"], Json::Array());

    Change([&](const Context& player) { RequireMasterpiece(player, begun["id"].AsInt()).Gifts["ann"]["PETAL"] = 30; });
    EXPECT_EQ(squadBuild()["squadLeaderboard"],
              Json::Parse(R"([{"position":1,"masterpiecePoints":30,"squad":{"members":[{"uid":"ann"}]}}])"));
}

TEST_F(SandboxProgression, AWeeklyQuestComesRoundAWeekLaterWhileAQuestForOnceStaysClaimed) {
    sandbox.Become("ann");
    const auto status = [&](const std::string& id) {
        const auto progresses = Fetch("questProgresses { status quest { id } }");
        for (const auto& progress : progresses.Items()) {
            if (progress["quest"]["id"] == id) {
                return progress["status"].AsString();
            }
        }
        return std::string("missing");
    };
    const std::vector<std::string> quests{"weekly-mud", "start-earth-mine"};
    // The first event fulfils the weekly quest, the second the one for once. An event raised
    // without an amount counts as 1.
    Change([](const Context& player) {
        player.Raise({"RESOURCE_COLLECTED", "MUD", 500});
        player.Raise({"MINE_STARTED", "EARTH"});
    });
    // Each quest is claimed and then tried again at once. The second try is answered with success
    // false and not with an error, so it is compared here instead of being expected to throw.
    for (const auto& id : quests) {
        EXPECT_EQ(Mutate(fmt::format(R"(completeQuest(questId: "{}") {{ success error }})", id))["success"], true)
            << id;
        EXPECT_EQ(status(id), "CLAIMED") << id;
        EXPECT_EQ(Mutate(fmt::format(R"(completeQuest(questId: "{}") {{ success error }})", id))["success"], false)
            << id << " claimed twice";
    }
    // The week runs from the first launch, so one millisecond less than seven days is still the
    // first week, and the next millisecond opens the second.
    Clock::Advance(std::chrono::days(7) - 1ms);
    EXPECT_EQ(status("weekly-mud"), "CLAIMED") << "the last instant of the first week";
    Clock::Advance(1ms);
    EXPECT_EQ(status("weekly-mud"), "IN_PROGRESS");
    EXPECT_EQ(status("start-earth-mine"), "CLAIMED");
}

// A day is counted from the first launch; what was done towards a daily quest on one day does not count on the next.
TEST_F(SandboxProgression, ADailyQuestCountsOnlyWhatWasDoneThatDay) {
    sandbox.Become("ann");
    const auto standing = [&] { return QuestStanding("daily-runs"); };
    const auto run = [&](int runs) {
        Change([&](const Context& player) {
            // One event is raised for each run, as a factory would, and not a single event with an
            // amount.
            for (int started = 0; started < runs; ++started) {
                player.Raise({"FACTORY_STARTED", "MUD"});
            }
        });
    };
    const auto complete = [&](const std::string& id) {
        return Mutate(fmt::format(R"(completeQuest(questId: "{}") {{ success error }})", id));
    };
    run(3);
    EXPECT_EQ(standing(), "IN_PROGRESS 3");
    // Stops at the last millisecond of the first day, where the fourth run still counts. The quest
    // needs five, so the day ends with it unfulfilled and the count falls back to 0.
    Clock::Advance(24h - 1ms);
    run(1);
    EXPECT_EQ(standing(), "IN_PROGRESS 4") << "the last instant of the first day";
    Clock::Advance(1ms);
    EXPECT_EQ(standing(), "IN_PROGRESS 0");
    run(4);
    EXPECT_EQ(standing(), "IN_PROGRESS 4");
    // Four of five runs are not enough, and the refusal comes as an answer with a reason. The test
    // then adds the one run missing and claims the same quest.
    EXPECT_EQ(complete("daily-runs").ToString(), R"({"success":false,"error":"Quest is not fulfilled"})");
    run(1);
    EXPECT_EQ(standing(), "READY_TO_CLAIM 5");
    const auto points = Fetch("questPoints").AsInt();
    EXPECT_EQ(complete("daily-runs")["success"], true);
    EXPECT_EQ(Fetch("questPoints").AsInt(), points + 40 + 4) << "the reward and a tenth more for loyalty";
    run(1);
    EXPECT_EQ(standing(), "CLAIMED 5") << "a claimed quest counts no more that day";
    // The test stands at the beginning of the second day, so this leads to the beginning of the
    // third, where the claimed quest is open again and counts from 0.
    Clock::Advance(24h);
    run(2);
    EXPECT_EQ(standing(), "IN_PROGRESS 2");
    EXPECT_EQ(complete("daily-dance").ToString(), R"({"success":false,"error":"There is no quest daily-dance"})");
}

// A timed quest counts what is done from its first instant to the last before its end, and nothing outside.
TEST_F(SandboxProgression, ATimedQuestCountsOnlyWhileItRuns) {
    sandbox.Become("ann");
    const auto progress = [&] { return QuestStanding("festival-rush"); };
    const auto collect = [&](double amount) {
        Change([&](const Context& player) { player.Raise({"RESOURCE_COLLECTED", "EARTH", amount}); });
    };
    // The quest runs from one hour after the test begins until three hours after. The four amounts
    // differ so that the total tells which were counted: 7 + 11 = 18, without the 5 before and the
    // 13 after.
    collect(5);
    EXPECT_EQ(progress(), "IN_PROGRESS 0") << "before the start";
    Clock::Advance(1h);
    collect(7);
    EXPECT_EQ(progress(), "IN_PROGRESS 7");
    Clock::Advance(2h - 1ms);
    collect(11);
    EXPECT_EQ(progress(), "IN_PROGRESS 18");
    Clock::Advance(1ms);
    collect(13);
    EXPECT_EQ(progress(), "IN_PROGRESS 18") << "after the end";
}

// A group moves from step to step: each claim shows the next target with the one before it, and the last claim
// leaves it claimed at its last target, its stars all done.
TEST_F(SandboxProgression, AQuestWithStepsIsClaimedOnceForEachStep) {
    sandbox.Become("ann");
    // Puts a whole quest into one line: status, progress/target, the target before it, the group
    // and the stars. The previous target is printed as JSON, so the first step, which has none,
    // reads "after null".
    const auto standing = [&] {
        const Json progresses = Fetch("questProgresses { status progress quest { id target previousTarget groupId "
                                      "starsInProgress starsComplete } }");
        for (const auto& entry : progresses.Items()) {
            if (entry["quest"]["id"] == "master-mud") {
                const auto& quest = entry["quest"];
                return fmt::format("{} {}/{} after {} {} {}/{}", entry["status"].AsString(), entry["progress"].AsInt(),
                                   quest["target"].AsInt(), quest["previousTarget"].ToString(),
                                   quest["groupId"].AsString(), quest["starsInProgress"].AsInt(),
                                   quest["starsComplete"].AsInt());
            }
        }
        return std::string("missing");
    };
    const auto collect = [&](double amount) {
        Change([&](const Context& player) { player.Raise({"RESOURCE_COLLECTED", "MUD", amount}); });
    };
    const auto complete = [&] {
        return Mutate(R"(completeQuest(questId: "master-mud") { success error })")["success"].AsBool();
    };
    EXPECT_EQ(standing(), "IN_PROGRESS 0/10 after null master-mud 0/1");
    collect(9);
    EXPECT_FALSE(complete());
    collect(1);
    EXPECT_EQ(standing(), "READY_TO_CLAIM 10/10 after null master-mud 0/1");
    EXPECT_TRUE(complete());
    // The progress is carried from step to step and does not begin again: the 10 already collected
    // count towards the next target of 40, so 30 more fulfil it.
    EXPECT_EQ(standing(), "IN_PROGRESS 10/40 after 10 master-mud 1/2");
    collect(30);
    EXPECT_TRUE(complete());
    EXPECT_EQ(standing(), "IN_PROGRESS 40/100 after 40 master-mud 2/3");
    collect(60);
    EXPECT_EQ(standing(), "READY_TO_CLAIM 100/100 after 40 master-mud 2/3");
    EXPECT_TRUE(complete());
    EXPECT_EQ(standing(), "CLAIMED 100/100 after 40 master-mud 3/3");
    EXPECT_FALSE(complete()) << "the last step is claimed once";
    collect(5);
    EXPECT_EQ(standing(), "CLAIMED 100/100 after 40 master-mud 3/3");
    // Three claims are paid, one for each step. The claims that failed, before the first step was
    // done and after the last, added nothing.
    EXPECT_EQ(Fetch("questPoints"), 3 * 55);
}

/// Plays on the game's content with ready-made accounts holding the quest points named, a last rank that names no
/// sub-rank, and two quests more: one that names neither a reward nor a target, and one from rank 3 on that needs
/// nothing done.
class SandboxQuestRanks : public SandboxTest {
protected:
    // All edits must be made before Edited is first called, since that call starts the server on
    // this folder. The original content is copied and not touched.
    SandboxQuestRanks() {
        std::filesystem::copy(AssetPath("config"), folder, std::filesystem::copy_options::recursive);
        std::string presets;
        // The points lie on both sides of a rank's threshold, such as 99 and 100 or 449 and 450,
        // and 3200 is that of the last rank. With 55 and 56, a reward of 44 ends just below 100 or
        // exactly on it.
        for (const int points : {55, 56, 99, 100, 449, 450, 3200}) {
            presets += fmt::format(R"({{"name": "p{}", "levelIndex": 0, "questPoints": {}}},)", points, points);
        }
        for (const int level : {1, 2}) {
            presets += fmt::format(R"({{"name": "level{}", "levelIndex": {}, "isDeveloped": true}},)", level, level);
        }
        // The new presets go in ahead of the existing ones. Each ends with a comma, so the list
        // stays valid JSON because more entries follow.
        Edit("accounts.json", R"("presets": [)", R"("presets": [)" + presets);
        // The last rank names no sub-rank: it is the first of its name.
        Edit("quests.json", R"({"name": "Warden", "subRank": 1, "requiredPoints": 3200})",
             R"({"name": "Warden", "requiredPoints": 3200})");
        // A target of 0 makes the second quest fulfilled from the beginning, so nothing but the
        // player's rank can hold it back.
        Edit("quests.json", R"("quests": [)", R"("quests": [
            {"id": "bare", "kind": "MINE_STARTED", "tab": "ONCE", "period": "ONCE"},
            {"id": "far-off", "reward": 100, "kind": "FACTORY_BUILT", "target": 0, "tab": "ONCE", "period": "ONCE",
             "requiredRank": 3},)");
    }
    // The server is ended before its folder is removed. Left to itself the member would be
    // destroyed after this body, when the folder is already gone.
    ~SandboxQuestRanks() override {
        edited.reset();
        std::filesystem::remove_all(folder);
    }

    // Replaces the first place where the text occurs. If the content no longer holds it, the
    // assertion fails the test with the file's name; it returns from this function alone, but
    // googletest does not run a test's body after a fatal failure in the fixture's constructor.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        auto text = Files::Read(folder + "/" + file);
        ASSERT_NE(text.find(from), std::string::npos) << file;
        Files::Write(folder + "/" + file, text.replace(text.find(from), from.size(), to));
    }
    // The server is made at the first call and kept for the rest of the test, so the players and
    // their progress last from one call to the next.
    TestSandbox& Edited() {
        if (!edited) {
            edited = std::make_unique<TestSandbox>(ServerOptions{.ContentDirectory = folder});
        }
        return *edited;
    }
    // Becomes the player before asking. A second call with the same uid finds the progress made in
    // between, which the test of equipment upgrades relies on.
    Json Account(const std::string& uid, const std::string& preset, const std::string& selection) {
        Edited().Become(uid, preset);
        return Edited().Query("{ account { " + selection + " } }")["account"];
    }
    /// Each quest's status, and whether it is shown ahead of its rank.
    std::map<std::string, std::string> Quests() {
        std::map<std::string, std::string> quests;
        const Json progresses = Edited().Query("{ account { questProgresses { status isForeshadowed progress "
                                               "quest { id target } } } }")["account"]["questProgresses"];
        for (const auto& entry : progresses.Items()) {
            quests[entry["quest"]["id"].AsString()] =
                fmt::format("{} {}/{}{}", entry["status"].AsString(), entry["progress"].AsInt(),
                            entry["quest"]["target"].AsInt(), entry["isForeshadowed"].AsBool() ? " ahead" : "");
        }
        return quests;
    }
    // Acts for the player the sandbox names as its latest, so a test has to call Become or Account
    // for its player beforehand.
    void Raise(const GameplayEvent& event) {
        Edited().As(Edited().LatestPlayer(), [&](const Context& player) { player.Raise(event); });
    }
    bool Complete(const std::string& id) {
        return Edited()
            .Query(fmt::format(R"(mutation {{ completeQuest(questId: "{}") {{ success }} }})",
                               id))["completeQuest"]["success"]
            .AsBool();
    }

    // The new UUID gives each test a folder of its own, so tests that run side by side do not edit
    // or remove each other's content. It is declared before the server and so outlives it.
    const std::string folder = testing::TempDir() + "halvora-quest-ranks-" + Uuid::V4();
    std::unique_ptr<TestSandbox> edited;
};

// A rank is reached at exactly its points; the last rank has none after it.
TEST_F(SandboxQuestRanks, ARankIsReachedAtItsPointsAndTheLastHasNoneAfter) {
    const std::string rank = "rank { rankId name subRank nextRankId nextRank nextSubRank nextRankRequiredPoints }";
    // The thresholds are 100, 250, 450 and 700 for the ranks 2 to 5. The sub-rank begins again at
    // 1 where the name changes, as from rank 3 to rank 4.
    const std::pair<const char*, const char*> cases[] = {
        {"p99", R"({"rankId":1,"name":"Sprout","subRank":1,"nextRankId":2,"nextRank":"Sprout","nextSubRank":2,)"
                R"("nextRankRequiredPoints":100})"},
        {"p100", R"({"rankId":2,"name":"Sprout","subRank":2,"nextRankId":3,"nextRank":"Sprout","nextSubRank":3,)"
                 R"("nextRankRequiredPoints":250})"},
        {"p449", R"({"rankId":3,"name":"Sprout","subRank":3,"nextRankId":4,"nextRank":"Lantern Keeper",)"
                 R"("nextSubRank":1,"nextRankRequiredPoints":450})"},
        {"p450", R"({"rankId":4,"name":"Lantern Keeper","subRank":1,"nextRankId":5,"nextRank":"Lantern Keeper",)"
                 R"("nextSubRank":2,"nextRankRequiredPoints":700})"},
        {"p3200", R"({"rankId":10,"name":"Warden","subRank":1,"nextRankId":null,"nextRank":"","nextSubRank":null,)"
                  R"("nextRankRequiredPoints":null})"},
    };
    for (const auto& [preset, expected] : cases) {
        // The preset's name serves as the uid too, so each case plays a player of its own and its
        // points are not mixed with another's.
        EXPECT_EQ(Account(preset, preset, rank)["rank"], Json::Parse(expected)) << preset;
    }
}

// A quest of a rank more than one above the player's is shown ahead, counts nothing and cannot be claimed, even
// done; from the rank just below it, it counts.
TEST_F(SandboxQuestRanks, AQuestAheadOfTheRankCountsNothingUntilTheRankBelowIt) {
    // The two players stand on either side of the threshold of rank 4. At 449 points the rank is 3
    // and the quest is two ranks ahead; at 450 it is one rank ahead and counts.
    for (const auto* preset : {"p449", "p450"}) {
        SCOPED_TRACE(preset);
        Edited().Become(preset, preset);
        Raise({"RESOURCE_COLLECTED", "GLASS", 1});
        const bool ahead = std::string_view(preset) == "p449";
        EXPECT_EQ(Quests()["first-glass"], ahead ? "IN_PROGRESS 0/1 ahead" : "READY_TO_CLAIM 1/1");
        EXPECT_EQ(Complete("first-glass"), !ahead);
    }
    // A new player has rank 1 and the quest needs rank 3, so it is shown as ready and still cannot
    // be claimed.
    Edited().Become("nia", "new");
    EXPECT_EQ(Quests()["far-off"], "READY_TO_CLAIM 0/0 ahead");
    EXPECT_FALSE(Complete("far-off"));
    // The quest's reward of 100 would be enough for rank 2, which begins at 100 points. The
    // upgrade stays away because rewards of quests ahead of the rank are left out of the sum.
    EXPECT_EQ(Account("nia", "new", "questPoints hasEquipmentUpgrades").ToString(),
              R"({"questPoints":0,"hasEquipmentUpgrades":false})")
        << "the reward of a quest ahead of the rank brings no upgrade";
}

// Only an event of the quest's kind, and of its resource where it names one, counts towards it; a quest that names
// neither a reward nor a target is done once and earns nothing.
TEST_F(SandboxQuestRanks, AQuestCountsOnlyItsKindAndResource) {
    Edited().Become("nia", "new");
    Raise({"RESOURCE_COLLECTED", "EARTH", 5});
    Raise({"RESOURCE_COLLECTED", "MUD", 7});
    auto quests = Quests();
    EXPECT_EQ(quests["start-earth-mine"], "IN_PROGRESS 0/1") << "earth collected starts no mine";
    EXPECT_EQ(quests["collect-earth"], "IN_PROGRESS 5/30");
    EXPECT_EQ(quests["master-mud"], "IN_PROGRESS 7/10");
    EXPECT_EQ(quests["bare"], "IN_PROGRESS 0/1");
    // An event of the right kind for another resource: the quest for an earth mine stays at 0,
    // while the one that names no resource takes any mine.
    Raise({"MINE_STARTED", "PETAL"});
    // Quests returns a copy made at the time of the call, so it has to be asked again after the
    // event.
    quests = Quests();
    EXPECT_EQ(quests["start-earth-mine"], "IN_PROGRESS 0/1") << "a petal mine is no earth mine";
    EXPECT_EQ(quests["bare"], "READY_TO_CLAIM 1/1");
    EXPECT_TRUE(Complete("bare"));
    EXPECT_EQ(Account("nia", "new", "questPoints").ToString(), R"({"questPoints":0})");
}

// The next rank's equipment is on offer once the rewards of the quests ready to claim reach it, with their bonus.
TEST_F(SandboxQuestRanks, AnEquipmentUpgradeIsOfferedOnceTheReadyRewardsReachTheNextRank) {
    // The quest for an earth mine brings 44 points with its bonus, and rank 2 begins at 100: 55 +
    // 44 = 99 falls one short, 56 + 44 = 100 just reaches it.
    const std::pair<const char*, bool> cases[] = {{"p55", false}, {"p56", true}, {"p99", true}};
    for (const auto& [preset, offered] : cases) {
        // Nothing is ready to claim yet, so even 99 points offer no upgrade. The event that
        // follows fulfils the quest, and the same player is asked again without claiming it.
        EXPECT_FALSE(Account(preset, preset, "hasEquipmentUpgrades")["hasEquipmentUpgrades"].AsBool()) << preset;
        Raise({"MINE_STARTED", "EARTH"});
        EXPECT_EQ(Account(preset, preset, "hasEquipmentUpgrades")["hasEquipmentUpgrades"].AsBool(), offered)
            << preset << " with 40 and 4 more to claim";
    }
}

// A developed account has claimed the quests of levels it has reached, and none ahead of its rank.
TEST_F(SandboxQuestRanks, AReadyMadeAccountHasClaimedTheLevelsItReached) {
    const std::pair<const char*, const char*> cases[] = {{"level1", "IN_PROGRESS 0/2"}, {"level2", "CLAIMED 2/2"}};
    for (const auto& [preset, growTogether] : cases) {
        Edited().Become(preset, preset);
        const auto quests = Quests();
        // Here at is used and not the index operator, as a quest that is not listed then throws
        // instead of being read as an empty status.
        EXPECT_EQ(quests.at("grow-together"), growTogether) << preset;
        EXPECT_EQ(quests.at("build-factory"), "CLAIMED 1/1") << preset;
        EXPECT_EQ(quests.at("far-off"), "READY_TO_CLAIM 0/0 ahead") << preset;
    }
}

TEST_F(SandboxProgression, AContributionIsHeldAgainstWhatTheBuildNeedsOfEachSymbolAsAWhole) {
    sandbox.Become("ann");
    const auto id = sandbox.Query("{ masterpieces { id } }")["masterpieces"][0]["id"];
    // The return type is written out so that the material is returned by reference; without it the
    // lambda would return a copy.
    const auto ceramics = [&](const Context& player) -> const Material& {
        return *FindBy(SeriesOf(player, RequireMasterpiece(player, id.AsInt())).Resources, &Material::Symbol,
                       std::string("CERAMICS"));
    };
    double needed = 0;
    Change([&](const Context& player) {
        // The rivals have already given part of the target, so what is needed is the rest. Ann
        // gets twice that amount and ample power, so that neither her balance nor her power can be
        // the reason for a refusal.
        needed =
            ceramics(player).Target - CollectedOf(player, RequireMasterpiece(player, id.AsInt()), ceramics(player));
        Credit(player, {"CERAMICS", 2 * needed});
        player.Own<Account>().Charge.Power = 1000;
    });
    // The steps below give needed - 3 as one of their amounts, and this must be above 0 to be
    // accepted.
    ASSERT_GT(needed, 3);
    // The same symbol is named twice in one contribution, so the server has to add the two amounts
    // up before it holds them against what is left.
    const auto spend = [&](double first, double second) {
        Mutate(fmt::format(R"(spendResources(masterpieceId: {}, resources: [{{symbol: "CERAMICS", amount: {}}},
                              {{symbol: "CERAMICS", amount: {}}}]) {{ account {{ id }} }})",
                           id.ToString(), first, second));
    };
    const auto power = [&] { return Fetch("power").AsDouble(); };
    const double powerBefore = power();

    // Either amount would fit alone, but together they are twice what is needed. The refusal must
    // take nothing, neither ceramics nor power, not even for the first of the two.
    EXPECT_REFUSED(spend(needed, needed), fmt::format("needs no more than {}", needed));
    EXPECT_EQ(sandbox.Balance("CERAMICS"), 2 * needed);
    EXPECT_EQ(power(), powerBefore);

    // This gives 2, so needed - 2 is left. The next try comes to needed - 1 and is refused by one,
    // and the one after it, (needed - 3) + 1, fills the build exactly.
    spend(1, 1);
    EXPECT_REFUSED(spend(needed - 2, 1), fmt::format("needs no more than {}", needed - 2))
        << "what was given counts against what is left";
    spend(needed - 3, 1);
    EXPECT_EQ(sandbox.Balance("CERAMICS"), needed);
    // All the contributions accepted add up to what was needed, at half a point of power each.
    EXPECT_DOUBLE_EQ(power(), powerBefore - needed * 0.5);
    Change([&](const Context& player) {
        const auto& build = RequireMasterpiece(player, id.AsInt());
        EXPECT_EQ(CollectedOf(player, build, ceramics(player)), ceramics(player).Target);
        const auto points = PointsOn(player, build);
        EXPECT_EQ(points.at("ann"), needed * ceramics(player).PointsPerUnit);
        // Adds up what all materials collected are worth and compares it with the points handed
        // out to the givers. Rounding down may lose less than one point for each rival, so the
        // shares may fall short by the number of rivals at most and must not come out higher.
        double collected = 0;
        for (const auto& material : SeriesOf(player, build).Resources) {
            collected += CollectedOf(player, build, material) * material.PointsPerUnit;
        }
        double shared = 0;
        for (const auto& [uid, given] : points) {
            shared += given;
        }
        // The rivals' points are whole, so each may lose a fraction.
        EXPECT_LE(shared, collected) << "no rival's share is negative";
        EXPECT_GE(shared, collected - player.Config<MasterpieceContent>().RivalsPerBuild);
    });
}

// A contribution is foretold before it is made; only whole amounts above 0 are given, to a build under way.
TEST_F(SandboxProgression, AContributionIsForetoldAndTakesOnlyWholeAmountsToABuildUnderWay) {
    sandbox.Become("ann");
    const auto id = sandbox.Query("{ masterpieces { id } }")["masterpieces"][0]["id"].ToString();
    // The forecast is asked before ann is given any mud, so it does not depend on what she holds.
    // For 10 MUD and 2 CLAY it foretells 16 masterpiece points and 14 experience.
    const Json predicted =
        sandbox.Query(fmt::format(R"({{ masterpiece(id: {}) {{ predictReward(resources: [{{symbol: "MUD", amount: 10}},
            {{symbol: "CLAY", amount: 2}}]) {{ masterpiecePoints experiencePoints requiredPower }} }} }})",
                                  id))["masterpiece"]["predictReward"];
    EXPECT_EQ(predicted["masterpiecePoints"], 10 * 1 + 2 * 3);
    EXPECT_EQ(predicted["experiencePoints"], 10 * 1 + 2 * 2);
    // The power is 0.5 + 0.2 = 0.7, compared with a tolerance because these fractions are not
    // exact in binary.
    EXPECT_NEAR(predicted["requiredPower"].AsDouble(), 10 * 0.05 + 2 * 0.1, 1e-6);
    sandbox.Give("MUD", 10);
    const auto spend = [&](const std::string& resources) {
        return Mutate(
            fmt::format("spendResources(masterpieceId: {}, resources: [{}]) {{ account {{ id }} }}", id, resources));
    };
    // The empty text gives an empty list of resources, which has a refusal of its own. The amounts
    // 0, -1 and 1.5 each break the rule in a different way.
    const std::pair<const char*, const char*> refused[] = {
        {R"({symbol: "MUD", amount: 0})", "MUD: 0 is not a whole amount"},
        {R"({symbol: "MUD", amount: -1})", "MUD: -1 is not a whole amount"},
        {R"({symbol: "MUD", amount: 1.5})", "MUD: 1.5 is not a whole amount"},
        {"", "Nothing to give"},
    };
    for (const auto& [resources, reason] : refused) {
        EXPECT_REFUSED(spend(resources), reason);
    }
    EXPECT_NO_THROW(spend(R"({symbol: "MUD", amount: 1})"));
    // Nine of the ten are left, so the refused contributions took nothing and the accepted one
    // took its single mud.
    EXPECT_EQ(sandbox.Balance("MUD"), 9);
    Clock::Advance(4h);
    EXPECT_REFUSED(spend(R"({symbol: "MUD", amount: 1})"), "is already finished");
}

// The prize pool grows by what players, not rivals, give to the event builds.
TEST_F(SandboxProgression, ThePrizePoolGrowsByWhatPlayersGiveToEventBuilds) {
    sandbox.Become("ann");
    const auto pool = [&] { return sandbox.Query("{ prizePool { symbol amount } }")["prizePool"].ToString(); };
    EXPECT_EQ(pool(), R"({"symbol":"DRISK","amount":25000})");
    const Json builds = sandbox.Query("{ masterpieces { id } }")["masterpieces"];
    // Both gifts are made in one change. If the pool counted the town's build as well, the 7 mud
    // would show in it; only the 30 petals do.
    Change([&](const Context& player) {
        RequireMasterpiece(player, builds[0]["id"].AsInt()).Gifts["ann"]["MUD"] = 7;
        RequireMasterpiece(player, builds[1]["id"].AsInt()).Gifts["ann"]["PETAL"] = 30;
    });
    EXPECT_EQ(pool(), R"({"symbol":"DRISK","amount":25030})") << "the town's own build is no event's";
}

TEST_F(SandboxProgression, AReadyMadePlayerHasClaimedTheQuestsItOutgrewAndHoldsItsRank) {
    struct Case {
        std::string Uid, Preset;
        int RankId;
        std::map<std::string, std::string> Statuses;
    };
    const std::vector<Case> cases{
        {"nia", "new", 1, {{"research-mud", "IN_PROGRESS"}, {"master-mud", "IN_PROGRESS"}}},
        {"ann",
         "mid",
         6,
         {{"research-mud", "CLAIMED"},
          {"collect-earth", "CLAIMED"},
          {"master-mud", "CLAIMED"},
          {"grow-together", "CLAIMED"},
          {"daily-runs", "IN_PROGRESS"},
          {"weekly-mud", "IN_PROGRESS"}}},
        {"bob",
         "late",
         9,
         {{"first-glass", "CLAIMED"},
          {"build-factory", "CLAIMED"},
          {"partner-visit", "IN_PROGRESS"},
          {"lantern-week", "IN_PROGRESS"}}},
    };
    // Each case plays another uid, so each preset begins with a player of its own. Only the quests
    // named in the table are compared, and the daily and weekly ones stay open even for a
    // developed player.
    for (const auto& [uid, preset, rankId, statuses] : cases) {
        SCOPED_TRACE(preset);
        sandbox.Become(uid, preset);
        const Json rank = Fetch("rank { rankId nextRankId }");
        EXPECT_EQ(rank["rankId"], rankId);
        EXPECT_EQ(rank["nextRankId"], rankId + 1) << "the badge shown for the rank to come";
        const Json progresses = Fetch("questProgresses { status quest { id } }");
        for (const auto& progress : progresses.Items()) {
            if (const auto expected = statuses.find(progress["quest"]["id"].AsString()); expected != statuses.end()) {
                EXPECT_EQ(progress["status"], expected->second) << expected->first;
            }
        }
    }
}

TEST_F(SandboxProgression, EventsComeRoundAgain) {
    sandbox.Become("ann", "mid");
    const auto unlockGarden = [&] { Act("UNLOCK_LANDPLOT", {{"landPlotId", "garden"}, {"name", "BlossomGarden"}}); };
    const auto blossomStart = [&] { return sandbox.Query("{ events { startTime } }")["events"][0]["startTime"]; };
    // The builds under way are the town's and those of the events running.
    const auto builds = [&] {
        std::string events;
        const Json answer = sandbox.Query("{ masterpieces { eventId } }");
        for (const auto& build : answer["masterpieces"].Items()) {
            events += build["eventId"].ToString() + " ";
        }
        return events;
    };
    EXPECT_EQ(blossomStart(), "2031-05-02T12:00:00.000Z");
    EXPECT_EQ(builds(), "null 1 3 ");

    // The blossom event has ended by now, so the start shown is that of its next round, 28 days
    // after the first: from 2 May to 30 May.
    Clock::Advance(TimeSpan::FromDays(12));
    EXPECT_EQ(blossomStart(), "2031-05-30T12:00:00.000Z");
    EXPECT_REFUSED(unlockGarden(), "not running");
    EXPECT_EQ(builds(), "null 3 ") << "the blossom's build is put by until the event comes round";
    // In all 26 days have passed, which is enough to be in the second round because the test
    // begins when the first has already been running for some time.
    Clock::Advance(TimeSpan::FromDays(14));
    EXPECT_NO_THROW(unlockGarden());
    EXPECT_EQ(builds(), "null 1 3 ");
}

TEST_F(SandboxProgression, EachLevelGainedCountsTowardsAQuestOfLevels) {
    sandbox.Become("bob");
    const auto growTogether = [&] { return QuestStanding("grow-together"); };
    // The points are added to those gained before: 8 reach level 2, and 8 + 22 = 30 reach level 3.
    GainLevels(8);
    EXPECT_EQ(growTogether(), "IN_PROGRESS 1") << "level 2 reached on its own";
    GainLevels(22);
    EXPECT_EQ(growTogether(), "READY_TO_CLAIM 2") << "level 3 reached on its own";

    sandbox.Become("cid");
    // One gain that passes several levels must count each of them and not just once. The progress
    // also goes past the quest's target of 2 and is shown as 3.
    GainLevels(80);
    EXPECT_EQ(growTogether(), "READY_TO_CLAIM 3") << "three levels at once";
}

} // namespace
} // namespace Trelk::Sandbox
