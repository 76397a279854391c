/*
 * Plays the town game against a sandbox server as its client would, sending timed actions and
 * GraphQL queries, and checks the balances, levels, times and refusals that come back. A test
 * picks a player with Become, may edit the stored state through Change, then acts and moves the
 * Clock by exact steps. Requests go to the player who became current last, so the order of Become
 * calls matters. The expected dates rest on a clock that starts at 2031-05-04T12:00:00Z and moves
 * when a test advances it. Expected amounts follow from the content configuration, so a change to
 * prices, run lengths or capacities there changes the numbers here.
 */
#include "sandbox/town/Town.h"
#include "platform/storage/Files.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/events/Events.h"

namespace Trelk::Sandbox {
namespace {

// The helpers name the ids "mill" and "pit" outright, so a test must first create them, through
// StartWithOneFactory or through its own actions.
class SandboxTown : public SandboxTest {
protected:
    /// A mid-game player with one factory of level 0, "mill", in the area "pit": 6 EARTH make 3 MUD in 15 s.
    void StartWithOneFactory() {
        // Become comes before Change, which edits the current player. A test that became someone
        // else earlier continues as ann from here on.
        sandbox.Become("ann", "mid");
        Change([](const Context& player) {
            auto& plot = player.Own<Town>().Plots.front();
            plot.Id = "meadow";
            // The area is replaced whole, so the three ready-made MUD factories of a "mid" town
            // are gone and slot 0 holds the mill alone. Index 1 and LandPlotPosition 1 must agree.
            plot.Areas.at(1) = {.Id = "pit", .LandPlotPosition = 1, .Symbol = "MUD", .Factories = {Factory{{"mill"}}}};
            // Assigning the whole map drops the other resources too. MUD therefore starts at
            // nothing, and a later MUD balance is exactly what was claimed.
            player.Own<Account>().Balances = {{"EARTH", 600}};
        });
    }

    Json StartMill() { return Act("START_FACTORY", {{"factoryId", "mill"}}); }
    // The default of 100 is more than the tests here let the pit make, so it claims whatever is
    // finished; a claim takes the smaller of what was asked and what is there.
    Json ClaimPit(int amount = 100) { return Act("CLAIM_AREA", {{"areaId", "pit"}, {"amountToClaim", amount}}); }
    Json SetWorkers(int amount) {
        return Act("SET_AREA_BOOSTER", {{"areaId", "pit"}, {"amount", amount}, {"eventAmount", 0}});
    }
    // The answer is the success flag: an ad that earns nothing gives false and not a refusal. Here
    // customData names what the reward is for, such as a mine's or a plot's id. The doubled braces
    // are how fmt writes a single one.
    Json WatchAd(const std::string& placement, const std::string& data) {
        return Mutate(fmt::format(R"(skipAdWatch(input: {{adPlacement: "{}", customData: "{}"}}) {{ success }})",
                                  placement, data))["success"];
    }
};

// The steps depend on one another: EARTH from the mine pays for what follows, research yields the
// area, the area takes the factory, and the factory's MUD pays for the upgrade.
TEST_F(SandboxTown, ANewPlayerGetsThroughTheFirstLessonsInThreeMinutes) {
    sandbox.Become("ann");
    const auto began = Clock::UtcNow();
    // The same list serves all three mine actions. Starting and claiming go by mineId;
    // definitionId matters to BUILD_MINE.
    const Json::MemberList mine = {{"mineId", "shaft"}, {"definitionId", "EARTH"}};
    Act("BUILD_MINE", mine);
    EXPECT_EQ(Fetch("mines { boostValue }")[0]["boostValue"], 0) << "a new mine has no boost";
    Act("START_MINE", mine);
    // Left for twice its run, the mine still gives one run's output.
    Clock::Advance(1min);
    // Mining gives no experience, whereas the 3 MUD claimed further down give 3 points.
    EXPECT_EQ(Act("CLAIM_MINE", mine)["experiencePoints"], 0);

    Mutate(R"(startResearch(symbol: "MUD") { __typename })");
    Clock::Advance(10s);
    // The area's id is chosen by the client, but the plot came with the account, so its id has to
    // be fetched.
    Mutate(fmt::format(
        R"(claimResearchByAreaId(symbol: "MUD", areaId: "pit", landPlotId: {}, landPlotPosition: 1) {{ __typename }})",
        Fetch("landPlots { id }")[0]["id"].ToString()));
    Act("BUILD_FACTORY", {{"definitionId", "MUD"}, {"factoryId", "mill"}, {"areaPosition", 0}, {"areaId", "pit"}});
    // Index 1 is the new area, as the EARTH area holds index 0. Comparing the text also fixes the
    // order of the members, which follows the query.
    EXPECT_EQ(
        Fetch("landPlots { areas { factories { crafting { currentRunLevel startedAt claimedAt "
              "unclaimedUnitsBeforeCurrentRun currentTimeReduction } boosters { boostValue } } } }")[0]["areas"][1]
            .ToString(),
        R"({"factories":[{"crafting":{"currentRunLevel":0,"startedAt":null,"claimedAt":null,)"
        R"("unclaimedUnitsBeforeCurrentRun":0,"currentTimeReduction":0},"boosters":[]}]})")
        << "a new factory has run nothing and has no workers' time cut";
    StartMill();
    Clock::Advance(15s);
    EXPECT_EQ(ClaimPit()["experiencePoints"], 3);
    Act("UPGRADE_FACTORY", {{"factoryId", "mill"}});

    // The steps advance the clock by 60 + 10 + 15 = 85 s, well inside the limit.
    EXPECT_LT(Clock::UtcNow() - began, TimeSpan(3min));
    // One mine run gives 15 EARTH and the mill's run takes 6 of them; with 6 left at the end, the
    // other steps together cost 3.
    EXPECT_EQ(sandbox.Balance("EARTH"), 6);
    EXPECT_EQ(Fetch("landPlots { areas { factories { factory { id level } } } }")[0]["areas"][1].ToString(),
              R"({"factories":[{"factory":{"id":"mill","level":1}}]})");
}

TEST_F(SandboxTown, ABatchIsReplayedAtItsOwnTimesAndOnlyOnce) {
    sandbox.Become("ann");
    const Json::MemberList mine = {{"mineId", "shaft"}, {"definitionId", "EARTH"}};
    // Action stamps the current time into the action when it is made, so advancing the clock
    // between calls gives the batch its own timeline.
    Json::ItemList batch = {Action("BUILD_MINE", mine), Action("START_MINE", mine)};
    Clock::Advance(10s);
    batch.push_back(Action("CLAIM_MINE", mine));
    Clock::Advance(20s);
    // This start falls at 30 s, just as the first run ends. 5 of its 15 units were claimed at 10
    // s, and the other 10 must be carried into the new run.
    batch.push_back(Action("START_MINE", mine));
    Clock::Advance(6s);
    batch.push_back(Action("CLAIM_MINE", mine));
    // The batch arrives an hour late. Replayed at the time of arrival, start and claim would fall
    // in one moment and the claim would find nothing.
    Clock::Advance(1h);

    // The second pass sends the identical batch. Were it applied again, BUILD_MINE would fail,
    // since the mine is already built, so the same good answer shows that replayed actions are
    // skipped.
    for (int sent = 0; sent < 2; ++sent) {
        const auto data = Ingest(batch).At("data");
        EXPECT_EQ(data["updatedAt"], batch.back()["time"]);
        // A mine makes a unit every 2 s: 5 claimed at 10 s, then the 10 carried over plus 3 from
        // the 6 s of the second run make 18.
        EXPECT_EQ(data["account"]["resources"][0].ToString(), R"({"symbol":"EARTH","amount":18})");
        // These must come as arrays, neither null nor absent.
        for (const auto* required : {"claimedMasterpieceIds", "eventBoosters", "adWatchCounts"}) {
            EXPECT_TRUE(data["account"][required].IsArray()) << required;
        }
    }
}

TEST_F(SandboxTown, ABadActionFailsItsBatchAndChangesNothing) {
    // Bob comes first because StartWithOneFactory switches to ann. His mine's id serves as one
    // that exists but is not hers.
    sandbox.Become("bob", "late");
    const auto bobsMine = Fetch("mines { id }")[0]["id"];
    StartWithOneFactory();
    const auto annsMine = Fetch("mines { id }")[0]["id"].AsString();
    // A snapshot of what a half-applied batch would alter: the power and the resources that a
    // started run takes, and its startedAt.
    const auto state = [&] {
        return sandbox.Query("{ account { power resources { amount } landPlots { areas { id factories { crafting { "
                             "startedAt } } } } } }");
    };
    const auto before = state();
    auto early = Action("UPGRADE_FACTORY", {{"factoryId", "mill"}});
    // Overwrites the stamped time with one an hour ahead, in Unix milliseconds, the unit in which
    // actions carry their time.
    early["time"] = Clock::UtcNow().AddHours(1).ToUnixMilliseconds();
    const auto build = [](const char* symbol, const char* id, int slot) {
        return Action("BUILD_FACTORY",
                      {{"definitionId", symbol}, {"factoryId", id}, {"areaPosition", slot}, {"areaId", "pit"}});
    };

    // Each pair is an action and a piece of the error it must cause. Plots, areas, factories and
    // mines share one set of ids per player, so "mill", "pit", "meadow" and the mine's id are all
    // taken. A position left out of the action counts as -1. Workers and event workers add up
    // against the area's limit, so 4 and 1 are refused as 5 would be.
    const std::pair<Json, const char*> cases[] = {
        {Action("START_FACTORY", {{"factoryId", "mill"}}), "already running"},
        {Action("UPGRADE_FACTORY", {{"factoryId", "mill"}}), "Resource MUD is short"},
        {Action("CLAIM_AREA", {{"areaId", "pit"}, {"amountToClaim", 3}}), "Nothing to claim"},
        {Action("CLAIM_AREA", {{"areaId", "pit"}, {"amountToClaim", "many"}}), "amountToClaim"},
        {Action("START_MINE", {{"mineId", bobsMine}}), "Unknown mine"},
        {Action("BUILD_MINE", {{"mineId", "m"}, {"definitionId", "EARTH"}}), "already built"},
        {Action("BUILD_MINE", {{"mineId", "m"}, {"definitionId", "PETAL"}}), "No unlocked plot"},
        {build("MUD", "f", 0), "slot is taken"},
        {build("MUD", "f", 3), "no slot 3"},
        {Action("BUILD_FACTORY", {{"definitionId", "MUD"}, {"factoryId", "f"}, {"areaId", "pit"}}), "no slot -1"},
        {build("MUD", "mill", 1), "is taken"},
        {build("MUD", "pit", 1), "is taken"},
        {build("MUD", "meadow", 1), "is taken"},
        {build("MUD", annsMine.c_str(), 1), "is taken"},
        {build("CLAY", "f", 1), "does not make"},
        {build("MUD", "", 1), "1 to 64 characters"},
        {build("MUD", std::string(65, 'f').c_str(), 1), "1 to 64 characters"},
        {Action("SET_AREA_BOOSTER", {{"areaId", "pit"}, {"amount", 5}}), "0 to 4 workers"},
        {Action("SET_AREA_BOOSTER", {{"areaId", "pit"}, {"amount", 4}, {"eventAmount", 1}}), "0 to 4 workers"},
        {Action("SET_AREA_BOOSTER", {{"areaId", "pit"}, {"eventAmount", 1}}), "No event worker"},
        {Action("ASSIGN_AREA_SYMBOL", {{"areaId", "pit"}, {"symbol", "OIL"}}), "not flexible"},
        {Action("BUY_AREA", {{"areaId", "a"}, {"landPlotId", "meadow"}, {"landPlotPosition", -1}}), "has no area -1"},
        {Action("BUY_AREA", {{"areaId", "a"}, {"landPlotId", "meadow"}}), "has no area -1"},
        {Action("BUY_AREA", {{"areaId", "a"}, {"landPlotId", "meadow"}, {"landPlotPosition", 0}}),
         "Only flexible areas can be bought"},
        {Action("BUY_AREA", {{"areaId", "a"}, {"landPlotId", "meadow"}, {"landPlotPosition", 4}}), "has no area 4"},
        {Action("BUY_AREA", {{"areaId", "a"}, {"landPlotId", "meadow"}, {"landPlotPosition", 99}}), "has no area 99"},
        {Action("UNLOCK_LANDPLOT", {{"landPlotId", "p"}, {"name", "Lagoon"}}), "needs level 15"},
        {Action("UNLOCK_LANDPLOT", {{"landPlotId", "p"}, {"name", "Meadow"}}), "already unlocked"},
        {Action("DANCE", {}), "Unknown action type"},
        {early, "in the future"},
    };
    for (const auto& [action, reason] : cases) {
        // A valid start goes first, so the refused action has something to undo. The first cases
        // also need it: a second start meets a running mill, and a claim of 3 at the very start of
        // the run finds nothing finished.
        const auto reply = Ingest({Action("START_FACTORY", {{"factoryId", "mill"}}), action});
        EXPECT_THAT(reply.Get("error").ToString(), testing::HasSubstr(reason));
    }
    // One comparison after the loop is enough: a start left over from one case would make the next
    // batch fail with "already running" and not with its own reason.
    EXPECT_EQ(state(), before);
    // Building needs MUD, which ann has none of until now. With that settled, an id of 64
    // characters must pass where 65 were refused above.
    Change([](const Context& player) { player.Own<Account>().Balances["MUD"] = 12; });
    EXPECT_EQ(Ingest({build("MUD", std::string(64, 'f').c_str(), 1)}).Get("error").ToString(), "null")
        << "the longest id";
}

TEST_F(SandboxTown, AClaimTakesWhatWasAskedAndFinishedAndCarriesTheRest) {
    StartWithOneFactory();
    StartMill();
    // The mill makes a unit every 5 s, so 2 are finished at 11 s. Claiming 1 leaves the other
    // waiting in the pit.
    Clock::Advance(11s);
    ClaimPit(1);
    EXPECT_EQ(sandbox.Balance("MUD"), 1);
    EXPECT_REFUSED(Act("CLAIM_AREA", {{"areaId", "pit"}}), "Nothing to claim") << "a claim that names no amount";

    // At 15 s the run has made 3 and 1 was claimed, so 2 are carried into the next run. Its first
    // 5 s add 1, and the claim of 100 takes those 3, giving 4 in all.
    Clock::Advance(4s);
    StartMill();
    Clock::Advance(5s);
    ClaimPit(100);
    EXPECT_EQ(sandbox.Balance("MUD"), 4);
}

TEST_F(SandboxTown, FewerWorkersStopTheRunAndRefundWhatWasNotMade) {
    StartWithOneFactory();
    // Four workers cut four tenths from the run: 9 s in place of 15, or a unit every 3 s.
    EXPECT_EQ(SetWorkers(4)["assignedWorkers"], 4);
    StartMill();
    SetWorkers(4);
    EXPECT_REFUSED(StartMill(), "already running") << "the same workers again leave the run going";
    Clock::Advance(3500ms);
    // At 3.5 s one unit is made and two are not. Going down to 3 workers stops the run and gives
    // back the inputs of those two, 4 of the 6 EARTH: 600 - 6 + 4 = 598.
    SetWorkers(3);
    // Time passes so that a run still going would show: it would finish within the minute, and the
    // claim would then find more than 1.
    Clock::Advance(1min);
    ClaimPit();

    EXPECT_EQ(sandbox.Balance("MUD"), 1);
    EXPECT_EQ(sandbox.Balance("EARTH"), 598);
}

// The game's clock is finer than the times it sends: a run may start again up to 2 ms before the last ends. One
// worker cuts a tenth from the run.
TEST_F(SandboxTown, ARunStartsAgainWithinTwoMillisecondsOfItsEnd) {
    StartWithOneFactory();
    StartMill();
    Clock::Advance(15s - 3ms);
    EXPECT_REFUSED(StartMill(), "already running");
    Clock::Advance(1ms);
    EXPECT_NO_THROW(StartMill());
    Clock::Advance(15s);
    ClaimPit();
    // The first run was replaced 2 ms before its end, yet its third unit counts as made.
    EXPECT_EQ(sandbox.Balance("MUD"), 2 * 3);

    // The last run is over and claimed, so this change of workers stops nothing. The run now lasts
    // 13.5 s: 13.4 s is still too early, 13.5 s is enough.
    SetWorkers(1);
    StartMill();
    Clock::Advance(13400ms);
    EXPECT_REFUSED(StartMill(), "already running");
    Clock::Advance(100ms);
    EXPECT_NO_THROW(StartMill());
}

// A factory whose resource has no proficiency takes its inputs in full.
TEST_F(SandboxTown, AFactoryWithoutAProficiencyTakesItsInputsInFull) {
    StartWithOneFactory();
    Change([](const Context& player) {
        // What the mill makes follows the symbol of its area, so changing the symbol alone turns
        // it to NECTAR, whose run takes 4 PETAL.
        player.Own<Town>().Plots.front().Areas.at(1).Symbol = "NECTAR";
        player.Own<Account>().Balances = {{"PETAL", 10}};
    });
    StartMill();
    EXPECT_EQ(sandbox.Balance("PETAL"), 6);
}

// A run that costs no power leaves a full battery full, with no refill to wait for.
TEST_F(SandboxTown, ARunThatCostsNoPowerLeavesAFullBatteryAlone) {
    // A fresh UUID keeps this copy apart from those of other runs in the same temporary directory.
    const std::string folder = testing::TempDir() + "halvora-free-runs-" + Uuid::V4();
    std::filesystem::copy(AssetPath("config"), folder, std::filesystem::copy_options::recursive);
    auto factories = Files::Read(folder + "/factories.json");
    // The text must match the file exactly, spaces included, and its first occurrence is the one
    // edited. The assertion stops the test before replace, which would throw if given npos as a
    // position.
    const std::string paid = R"("millisecondsPerCompletion": 15000, "batteryCost": 1)";
    ASSERT_NE(factories.find(paid), std::string::npos);
    Files::Write(folder + "/factories.json",
                 factories.replace(factories.find(paid), paid.size(),
                                   R"("millisecondsPerCompletion": 15000, "batteryCost": 0)"));
    {
        // The fixture's helpers act on its own sandbox, so the set-up is spelled out for this one.
        // The block ends its life before the folder it was given is removed.
        TestSandbox edited({.ContentDirectory = folder});
        edited.Become("ann", "mid");
        edited.As(edited.LatestPlayer(), [](const Context& player) {
            player.Own<Town>().Plots.front().Areas.at(1) = {
                .Id = "pit", .LandPlotPosition = 1, .Symbol = "MUD", .Factories = {Factory{{"mill"}}}};
            player.Own<Account>().Balances = {{"EARTH", 600}};
        });
        const auto body =
            Json::Object({{"data", Json::Array({Action("START_FACTORY", {{"factoryId", "mill"}})})}}).ToString();
        // The action is posted directly, as the account's refill time is wanted from the reply to
        // the start itself.
        const auto reply = Json::Parse(
            edited.SendAsPlayer({.Method = "POST", .Path = "/api/1/user-actions/ingest", .Body = body}).Body);
        EXPECT_EQ(reply["data"]["account"]["powerMillisecondsUntilRefill"].ToString(), "null");
        // The inputs are gone, so the run did start and the null above is not due to a refused
        // action.
        EXPECT_EQ(edited.Balance("EARTH"), 594);
        // Had the free run set the timer going, 10 of the 30 s would have passed by now and 20,000
        // ms would remain.
        Clock::Advance(10s);
        edited.As(edited.LatestPlayer(), [](const Context& player) { SpendPower(player, 1); });
        EXPECT_EQ(
            edited.Query("{ account { powerMillisecondsUntilRefill } }")["account"]["powerMillisecondsUntilRefill"],
            30'000)
            << "the refill waits from the first power spent";
    }
    std::filesystem::remove_all(folder);
}

// A claim takes from the slots in turn: what the first fills leaves the others' runs as they were, and an empty slot
// between them adds nothing.
TEST_F(SandboxTown, AClaimTakesFromTheSlotsInTurn) {
    StartWithOneFactory();
    // The factory for slot 2 costs the whole 60, so the 6 MUD at the end come from the two runs.
    Change([](const Context& player) { player.Own<Account>().Balances["MUD"] = 60; });
    Act("BUILD_FACTORY", {{"definitionId", "MUD"}, {"factoryId", "kiln"}, {"areaPosition", 2}, {"areaId", "pit"}});
    StartMill();
    Act("START_FACTORY", {{"factoryId", "kiln"}});
    Clock::Advance(15s);
    // The mill alone has 3 finished, which fills the claim. The kiln keeps its own 3 and its
    // claimedAt stays null until the next claim.
    ClaimPit(3);
    EXPECT_EQ(
        Fetch("landPlots { areas { factories { crafting { claimedAt } } } }")[0]["areas"][1].ToString(),
        R"({"factories":[{"crafting":{"claimedAt":"2031-05-04T12:00:15.000Z"}},null,{"crafting":{"claimedAt":null}}]})");
    ClaimPit();
    EXPECT_EQ(sandbox.Balance("MUD"), 6);
}

// A town has eight workers for the areas with a worker hut, four at most in one.
TEST_F(SandboxTown, ATownHasEightWorkersForTheAreasWithAHut) {
    sandbox.Become("ann", "mid");
    // assignedWorkers is the total for the town, not for the area: 4 on MUD and then 3 on CLAY
    // give 7.
    const auto workers = [&](const std::string& area, int amount) {
        return Act("SET_AREA_BOOSTER", {{"areaId", area}, {"amount", amount}, {"eventAmount", 0}})["assignedWorkers"];
    };
    const auto areaOf = [&](const char* symbol) {
        const Json areas = Fetch("landPlots { areas { id symbol } }")[0]["areas"];
        // The result of find_if is dereferenced at once, so the symbol must be present in the
        // first plot, as the four used here are.
        return (*std::ranges::find_if(areas.Items(), [&](const Json& area) { return area["symbol"] == symbol; }))["id"]
            .AsString();
    };
    EXPECT_REFUSED(workers(areaOf("EARTH"), 1), "The area has no worker hut");
    EXPECT_EQ(workers(areaOf("MUD"), 4), 4);
    EXPECT_EQ(workers(areaOf("CLAY"), 3), 7);
    EXPECT_EQ(workers(areaOf("SAND"), 1), 8);
    // The count stands at 4 + 3 + 1 = 8, and a fourth worker on CLAY would be the ninth. Emptying
    // MUD brings it down to 4, after which the same request passes and gives 5.
    EXPECT_REFUSED(workers(areaOf("CLAY"), 4), "No worker is free");
    EXPECT_EQ(workers(areaOf("MUD"), 0), 4);
    EXPECT_EQ(workers(areaOf("CLAY"), 4), 5) << "the workers set free are free again";
    EXPECT_REFUSED(workers(areaOf("SAND"), -1), "0 to 4 workers");
    // A number left out of the action counts as none.
    EXPECT_EQ(Act("SET_AREA_BOOSTER", {{"areaId", areaOf("SAND")}, {"amount", 4}})["assignedWorkers"], 8);
    // Here amount is the number left out, so SAND drops to none and the 4 on CLAY remain.
    EXPECT_EQ(Act("SET_AREA_BOOSTER", {{"areaId", areaOf("SAND")}, {"eventAmount", 0}})["assignedWorkers"], 4);
}

// The event workers of a claimed event booster work the areas of the event's resources as workers do, as many at
// once as the booster holds; taking one away stops the run.
TEST_F(SandboxTown, EventWorkersCutARunAndTakingOneAwayStopsIt) {
    sandbox.Become("ann", "mid");
    Change([](const Context& player) {
        player.Own<Town>().Plots.push_back(
            {.Id = "garden",
             .Name = "BlossomGarden",
             .Areas = {{.Id = "hive", .LandPlotPosition = 1, .Symbol = "NECTAR", .Factories = {Factory{{"press"}}}}}});
        // The booster holds two event workers and is already claimed, so they can be assigned
        // without playing through the event.
        BoosterFor(player, 1) = {.EventId = 1, .Amount = 2, .Claimed = true};
        player.Own<Account>().Balances = {{"PETAL", 100}};
    });
    const auto eventWorkers = [&](int amount) {
        return Act("SET_AREA_BOOSTER", {{"areaId", "hive"}, {"amount", 0}, {"eventAmount", amount}});
    };
    const auto start = [&] { return Act("START_FACTORY", {{"factoryId", "press"}}); };
    EXPECT_REFUSED(eventWorkers(3), "No event worker is free");
    EXPECT_EQ(eventWorkers(2)["assignedEventWorkers"], 2);
    start();
    // The garden was pushed last, after the plots of the ready-made town, so it is the last one in
    // the answer.
    const Json garden = Fetch("landPlots { areas { factories { crafting { currentTimeReduction } } } }").Items().back();
    EXPECT_EQ(garden["areas"][0]["factories"][0]["crafting"]["currentTimeReduction"], 0.2);
    EXPECT_EQ(sandbox.Balance("PETAL"), 96);
    Clock::Advance(24s - 3ms);
    EXPECT_REFUSED(start(), "already running") << "two workers cut a fifth from the 30 s";
    // The cut run lasts 24 s, and this reaches 1 ms before its end, inside the 2 ms by which a run
    // may be restarted early.
    Clock::Advance(2ms);
    EXPECT_NO_THROW(start());

    // One second in, no unit is made yet, so taking a worker away returns all 4 PETAL of this run
    // and none of the finished one's.
    Clock::Advance(1s);
    EXPECT_EQ(eventWorkers(1)["assignedEventWorkers"], 1);
    EXPECT_EQ(sandbox.Balance("PETAL"), 100 - 4 - 4 + 4) << "the run stopped gives back its inputs";
    EXPECT_NO_THROW(start());
}

TEST_F(SandboxTown, SkillProficiencyAndPlotBoosterAllActOnARun) {
    StartWithOneFactory();
    Mutate(R"(upgradeWorkshopSkill(symbol: "MUD") { __typename })");
    Mutate(R"(claimProficiencyLevel(symbol: "MUD") { __typename })");
    StartMill();
    // The claimed proficiency takes 2% off the inputs: 5.88 EARTH in place of 6. Balances can thus
    // be fractions, hence the comparison for doubles.
    EXPECT_DOUBLE_EQ(sandbox.Balance("EARTH"), 600 - 6 * 0.98);

    // The text is built once and used three times; the clock does not move in between, so its
    // start time stays the present moment.
    const auto startBooster =
        fmt::format(R"(updateLandPlotBoosterStartTime(landPlotId: "meadow", startTime: "{}") {{ endTime }})",
                    Clock::UtcNow().ToUnixMilliseconds());
    EXPECT_REFUSED(Mutate(startBooster), "No booster was granted");
    WatchAd("landPlotBooster_halvora", "meadow");
    EXPECT_EQ(Fetch("landPlots { booster { boostValue } }")[0]["booster"]["boostValue"], 0.5);
    EXPECT_EQ(Mutate(startBooster)["endTime"], "2031-05-04T12:10:00.000Z");
    // Starting uses up the grant, so another start needs another ad.
    EXPECT_REFUSED(Mutate(startBooster), "No booster was granted");

    // 15 s, less 5% for the skill, at twice the speed.
    Clock::Advance(7100ms);
    // The run lasts 15 × 0.95 / 2 = 7.125 s, a unit every 2.375 s. At 7.1 s two are finished, and
    // the third comes within the next 30 ms.
    ClaimPit();
    EXPECT_EQ(sandbox.Balance("MUD"), 2);
    Clock::Advance(30ms);
    ClaimPit();
    EXPECT_EQ(sandbox.Balance("MUD"), 3);
    EXPECT_NO_THROW(StartMill()) << "the boosted run is over, though its plain length is not";
}

// A booster starts when the game says, within 10 s of the server's time.
TEST_F(SandboxTown, APlotBoosterStartsWithinTenSecondsOfNow) {
    StartWithOneFactory();
    // A booster lasts 10 minutes, and the clock stays at 12:00:00 throughout. A start too far off
    // is moved to the nearest limit and not refused: 11 s ahead counts as 10 and ends at 12:10:10,
    // and 11 s back ends at 12:09:50.
    const std::pair<TimeSpan, const char*> cases[] = {{11s, "2031-05-04T12:10:10.000Z"},
                                                      {9s, "2031-05-04T12:10:09.000Z"},
                                                      {-9s, "2031-05-04T12:09:51.000Z"},
                                                      {-11s, "2031-05-04T12:09:50.000Z"}};
    for (const auto& [offset, end] : cases) {
        WatchAd("landPlotBooster_halvora", "meadow");
        EXPECT_EQ(
            Mutate(fmt::format(R"(updateLandPlotBoosterStartTime(landPlotId: "meadow", startTime: "{}") {{ endTime }})",
                               (Clock::UtcNow() + offset).ToUnixMilliseconds()))["endTime"],
            end);
    }
}

// A mine's run, as a factory's, may start again up to 2 ms before the last ends; a single unit can be claimed.
TEST_F(SandboxTown, AMineStartsAgainWithinTwoMillisecondsOfItsEndAndGivesUpASingleUnit) {
    sandbox.Become("ann");
    const Json::MemberList mine = {{"mineId", "shaft"}, {"definitionId", "EARTH"}};
    Act("BUILD_MINE", mine);
    Act("START_MINE", mine);
    EXPECT_REFUSED(Act("CLAIM_MINE", mine), "Nothing to claim on the mine");
    // 15 units in 30 s: one every 2 s.
    Clock::Advance(2s);
    Act("CLAIM_MINE", mine);
    EXPECT_EQ(sandbox.Balance("EARTH"), 1);
    Clock::Advance(28s - 3ms);
    EXPECT_REFUSED(Act("START_MINE", mine), "already running");
    Clock::Advance(1ms);
    EXPECT_NO_THROW(Act("START_MINE", mine));
    Act("CLAIM_MINE", mine);
    // The restart at 29.998 s carried over 14 units, the fifteenth of the run counted as made;
    // with the 1 claimed before, that is 15.
    EXPECT_EQ(sandbox.Balance("EARTH"), 15);
}

TEST_F(SandboxTown, PowerRefillsPeriodByPeriodUpToTheCap) {
    StartWithOneFactory();
    // Empties the battery, whose cap is 60.
    Change([](const Context& player) { SpendPower(player, 60); });
    EXPECT_REFUSED(StartMill(), "Not enough power");

    // Power comes every 30 s, 4 at a time: 70 s give two refills, 8, of which the run takes 1. The
    // 10 s left over count towards the next refill, so 20 s remain.
    Clock::Advance(70s);
    const auto account = StartMill();
    EXPECT_EQ(account["power"], 7);
    EXPECT_EQ(account["powerMillisecondsUntilRefill"], 20'000);
    // The ad adds 20 to the 7 left.
    WatchAd("batteryFill_BatteryHUDTap", "");
    EXPECT_EQ(Fetch("power"), 27);

    Clock::Advance(24h);
    EXPECT_EQ(Fetch("power"), 60);
    EXPECT_TRUE(Fetch("powerMillisecondsUntilRefill").IsNull());
}

TEST_F(SandboxTown, AHutFillsOnceACycle) {
    StartWithOneFactory();
    // The time is now 12:02:30, half a minute into a cycle; the 30 s further down bring it to
    // 12:03:00.
    Clock::Advance(150s);
    EXPECT_EQ(sandbox.Query("{ zibProductionCycle { startedAt } }")["zibProductionCycle"]["startedAt"],
              "2031-05-04T12:02:00.000Z");
    Act("CLAIM_ZIBS", {{"productionSymbol", "WATER"}});
    Act("CLAIM_ZIBS", {{"productionSymbol", "WATER"}});
    EXPECT_EQ(sandbox.Balance("WATER"), 2 * 36);
    Clock::Advance(30s);
    EXPECT_EQ(Fetch("zibs { claimableResources { amount } }")[0]["claimableResources"]["amount"], 6);
}

TEST_F(SandboxTown, ReassigningAFlexibleAreaClaimsFreesTheWorkersAndRefunds) {
    sandbox.Become("ann", "late");
    Change([](const Context& player) {
        // Keeps the first three plots of the "late" town, so that Lagoon can be unlocked again. It
        // then becomes the fourth, found at index 3 below.
        player.Own<Town>().Plots.resize(3);
        // The 28 STONE cover the building at 20 and the run at 4 and leave 4. The 4 CEMENT go on
        // the upgrade, and the GLASS is used up entirely.
        player.Own<Account>().Balances = {{"GLASS", 60}, {"STONE", 28}, {"CERAMICS", 2}, {"CEMENT", 4}};
    });
    Act("UNLOCK_LANDPLOT", {{"landPlotId", "lagoon"}, {"name", "Lagoon"}});
    Act("BUY_AREA", {{"areaId", "pit"}, {"landPlotId", "lagoon"}, {"landPlotPosition", 2}});
    EXPECT_REFUSED(Act("ASSIGN_AREA_SYMBOL", {{"areaId", "pit"}, {"symbol", "MUD"}}), "area of its own");
    Act("ASSIGN_AREA_SYMBOL", {{"areaId", "pit"}, {"symbol", "CEMENT"}});
    Act("BUILD_FACTORY", {{"definitionId", "CEMENT"}, {"factoryId", "mill"}, {"areaPosition", 2}, {"areaId", "pit"}});
    SetWorkers(1);
    StartMill();
    Act("UPGRADE_FACTORY", {{"factoryId", "mill"}});
    Clock::Advance(45s);

    // A null symbol takes the area out of use. Its finished output is claimed, the inputs of what
    // was not made come back, as does half of what the building and upgrade cost, and the worker
    // is free again.
    EXPECT_EQ(Act("ASSIGN_AREA_SYMBOL", {{"areaId", "pit"}, {"symbol", nullptr}})["assignedWorkers"], 0);
    EXPECT_EQ(sandbox.Balance("GLASS"), 0);
    EXPECT_EQ(sandbox.Balance("STONE"), 4 + 2 + 10) << "left over, half the inputs, half the building";
    EXPECT_EQ(sandbox.Balance("CEMENT"), 1 + 2) << "half the output, half the upgrade";
    EXPECT_EQ(Fetch("landPlots { areas { symbol factories { __typename } } }")[3]["areas"].ToString(),
              R"([{"symbol":null,"factories":[]}])");
}

TEST_F(SandboxTown, AnAdHalvesOneRunOfAMineAndIsLimitedByTheDay) {
    sandbox.Become("bob");
    EXPECT_EQ(WatchAd("EARTH", "any"), false) << "below the level";

    sandbox.Become("ann", "mid");
    const auto id = Fetch("mines { id }")[0]["id"];
    for (int watched = 0; watched < 10; ++watched) {
        EXPECT_EQ(WatchAd("EARTH", id.AsString()), true);
    }
    EXPECT_EQ(WatchAd("EARTH", id.AsString()), false);
    Act("START_MINE", {{"mineId", id}});
    Clock::Advance(2min);
    // Starting again ends the boosted run: its 840 units are carried over and the new run has no
    // boost, though ten ads were watched.
    Act("START_MINE", {{"mineId", id}});
    EXPECT_EQ(Fetch("mines { boostValue unclaimedUnitsBeforeCurrentRun }")[0].ToString(),
              R"({"boostValue":0,"unclaimedUnitsBeforeCurrentRun":840})");

    // It is now two minutes past midnight UTC, so the day's count has begun anew and the next
    // reset is a day later.
    Clock::Advance(12h);
    const HttpRequest callback{
        "GET",
        "/webhooks/v1/rewarded-ad",
        {{"ad_placement", "EARTH"}, {"user_id", "ann"}, {"event_id", "e"}, {"custom_data", id.AsString()}}};
    sandbox.SendAsPlayer(callback);
    // The same event_id a second time must not count, so the count stays at 1.
    sandbox.SendAsPlayer(callback);
    EXPECT_EQ(Fetch("adWatchCounts { adPlacement count resetsAt }")[0].ToString(),
              R"({"adPlacement":"minebooster","count":1,"resetsAt":"2031-05-06T00:00:00.000Z"})");
}

TEST_F(SandboxTown, TheAdNetworksCallbackRewardsOnlyThePlayerWhoseBearerItCarries) {
    sandbox.Become("bob", "mid");
    const std::string bobs = sandbox.SignIn("bob", "mid");
    sandbox.Become("ann", "mid");
    // Reward and cap would hide each other on a full battery, so it is emptied first. The clock
    // stands still for the whole test, so a change in power comes from a reward and not from a
    // refill.
    Change([](const Context& player) { SpendPower(player, 60); });
    const auto state = [&] {
        // Becomes ann on each call, so the snapshot is hers whoever was current before.
        sandbox.Become("ann", "mid");
        return Fetch("power").ToString() + Fetch("adWatchCounts { count }").ToString();
    };
    const auto before = state();
    const struct {
        std::string_view Case;
        std::string Authorization;
    } forged[] = {{"no bearer", ""}, {"another player's", "Bearer " + bobs}, {"a made-up one", "Bearer jwt_ann"}};
    int event = 0;
    const auto callback = [&](std::string authorization) {
        // A new event id per call keeps a refusal from being mistaken for a repeated event. After
        // the three forged calls and the good one the counter stands at 4, and the id used again
        // for bob is "e4".
        HttpRequest request{
            "GET",
            "/webhooks/v1/rewarded-ad",
            {{"ad_placement", "batteryfill_hud"}, {"user_id", "ann"}, {"event_id", fmt::format("e{}", ++event)}}};
        // With no bearer to send, the header is left out altogether and not sent empty.
        if (!authorization.empty()) {
            request.Headers["authorization"] = std::move(authorization);
        }
        return sandbox.Send(request);
    };
    for (const auto& [name, authorization] : forged) {
        EXPECT_EQ(callback(authorization).Status, 401) << name;
        EXPECT_EQ(state(), before) << name;
    }
    EXPECT_EQ(callback("Bearer " + sandbox.SignIn("ann", "mid")).Status, 200);
    EXPECT_NE(state(), before);

    // Each player's event ids are their own: bob's callback with the id of ann's rewards bob.
    sandbox.Become("bob", "mid");
    Change([](const Context& player) { SpendPower(player, 60); });
    const Json bobsPower = Fetch("power");
    HttpRequest reused{
        "GET",
        "/webhooks/v1/rewarded-ad",
        {{"ad_placement", "batteryfill_hud"}, {"user_id", "bob"}, {"event_id", fmt::format("e{}", event)}},
        {{"authorization", "Bearer " + bobs}}};
    EXPECT_EQ(sandbox.Send(reused).Body, R"({"success":true})");
    EXPECT_NE(Fetch("power"), bobsPower);
}

// A ready-made town has the plots that its level has passed, each area that it has researched, the flexible areas
// given the researched symbols in turn, and the slots that have opened; a producer has gained a level for every two
// since it opened, up to its last.
TEST_F(SandboxTown, AReadyMadeTownHasWhatItsLevelOpenedAtTheLevelsItGrewTo) {
    // Puts the town into short lines: a plot's name, then position and symbol per area with the
    // levels of its factories in slot order. "1MUD:6:5:3" is the MUD area at position 1 with
    // factories of levels 6, 5 and 3. The mines follow.
    const auto town = [&] {
        std::vector<std::string> shown;
        const Json account = sandbox.Query("{ account { landPlots { name areas { landPlotPosition symbol factories { "
                                           "factory { level } } } } mines { definition { id } level } } }")["account"];
        for (const auto& plot : account["landPlots"].Items()) {
            std::string line = plot["name"].AsString();
            for (const auto& area : plot["areas"].Items()) {
                line += fmt::format(" {}{}", area["landPlotPosition"].AsInt(), area["symbol"].AsString());
                for (const auto& factory : area["factories"].Items()) {
                    line += fmt::format(":{}", factory["factory"]["level"].AsInt());
                }
            }
            shown.push_back(line);
        }
        for (const auto& mine : account["mines"].Items()) {
            shown.push_back(fmt::format("mine {}:{}", mine["definition"]["id"].AsString(), mine["level"].AsInt()));
        }
        return shown;
    };
    sandbox.Become("nia");
    // The new town has the EARTH area but no mine line, since the player builds the mine.
    EXPECT_THAT(town(), testing::ElementsAre("Meadow 0EARTH"));
    sandbox.Become("ann", "mid");
    EXPECT_THAT(town(), testing::ElementsAre("Meadow 0EARTH 1MUD:6:5:3 2CLAY:5:4:3 3SAND:4:3:1",
                                             "Riverside 0WATER 1COPPER:3:2:0 2SEAWATER:2:1 3CERAMICS:2:1",
                                             "Cinderfield 0FIRE 1HEAT:1 2STONE:0", "mine EARTH:6"));
    sandbox.Become("bob", "late");
    // Factories stop at level 9 here, while the mine has reached 14.
    EXPECT_THAT(town(), testing::ElementsAre("Meadow 0EARTH 1MUD:9:9:9 2CLAY:9:9:9 3SAND:9:9:9",
                                             "Riverside 0WATER 1COPPER:9:9:9 2SEAWATER:9:9:8 3CERAMICS:9:9:8",
                                             "Cinderfield 0FIRE 1HEAT:9:8:7 2STONE:9:8:6 3GLASS:8:7:6",
                                             "Lagoon 0ALGAE:7:6:5 1OXYGEN:7:6:4 2CEMENT:6:6:6",
                                             "Ironworks 0LAVA:5:4:3 1STEEL:5:4:2 2STEAM:4:4:4",
                                             "Highlands 0GAS:3:2:0 1SCREWS:4:4:4 2FUEL:2:2:2", "mine EARTH:14"));
}

// Each vault level widens every slot by its share and opens the slots that start at it; the vault has no level 0.
TEST_F(SandboxTown, AVaultLevelWidensTheSlotsAndOpensThoseThatStartAtIt) {
    const auto perks = [&](int level) {
        std::vector<std::string> shown;
        // Kept in a variable because, before C++23, a temporary at the head of a range-based for
        // would be gone before the loop body runs.
        const Json upgrade = sandbox.Query(fmt::format(
            "{{ vaultUpgrade(vaultLevel: {}) {{ upgradePerks {{ symbol capacity addedCapacity }} }} }}", level));
        for (const auto& perk : upgrade["vaultUpgrade"]["upgradePerks"].Items()) {
            shown.push_back(fmt::format("{} {} +{}", perk["symbol"].AsString(), perk["capacity"].AsInt(),
                                        perk["addedCapacity"].AsInt()));
        }
        return shown;
    };
    sandbox.Become("ann");
    EXPECT_THAT(perks(1), testing::ElementsAre("EARTH 600 +600", "MUD 200 +200"));
    // Capacity is the slot's share times the levels since it opened: EARTH has 2 × 600, while CLAY
    // opens at this level with 1 × 100 and reaches 200 at the next.
    EXPECT_THAT(perks(2), testing::ElementsAre("EARTH 1200 +600", "MUD 400 +200", "CLAY 100 +100", "SAND 50 +50"));
    EXPECT_THAT(perks(3), testing::ElementsAre("EARTH 1800 +600", "MUD 600 +200", "CLAY 200 +100", "SAND 100 +50",
                                               "COPPER 30 +30"));
    EXPECT_REFUSED(perks(0), "The vault has no level 0");
}

// A claim empties each slot that holds a whole unit, even just one, and leaves the others filling; a slot opens once,
// at the vault's level for it, and those of earlier levels come half full with a ready-made account.
TEST_F(SandboxTown, AVaultClaimEmptiesEverySlotHoldingAUnitAndLeavesTheRestFilling) {
    const std::array<const char*, 7> symbols = {"EARTH", "MUD", "CLAY", "SAND", "COPPER", "GLASS", "STEEL"};
    const auto slots = [&] {
        std::vector<std::string> shown;
        const Json vaults = Fetch("vaults { symbol amount capacity isUnlocked }");
        for (const auto& slot : vaults.Items()) {
            shown.push_back(fmt::format("{} {}/{}{}", slot["symbol"].AsString(), slot["amount"].AsDouble(),
                                        slot["capacity"].AsInt(), slot["isUnlocked"].AsBool() ? "" : " locked"));
        }
        return shown;
    };
    // Gives the gain per symbol, in the order of symbols, by subtracting the balance before the
    // claim and adding the one after it.
    const auto claimed = [&] {
        std::array<double, symbols.size()> gained{};
        for (std::size_t at = 0; at < symbols.size(); ++at) {
            gained.at(at) = -sandbox.Balance(symbols.at(at));
        }
        Mutate("claimVault { __typename }");
        for (std::size_t at = 0; at < symbols.size(); ++at) {
            gained.at(at) += sandbox.Balance(symbols.at(at));
        }
        return gained;
    };
    sandbox.Become("bob", "mid");
    EXPECT_THAT(slots(),
                testing::ElementsAre("EARTH 0/600 locked", "MUD 0/200 locked", "CLAY 0/100 locked", "SAND 0/50 locked",
                                     "COPPER 0/30 locked", "GLASS 0/20 locked", "STEEL 0/10 locked"))
        << "a slot out of reach shows what it will start with";
    EXPECT_REFUSED(Mutate(R"(unlockVault(symbol: "CLAY") { __typename })"), "The vault needs level 2 for CLAY");

    sandbox.Become("ann", "late");
    // The vault is at level 5: EARTH has 5 × 600, CLAY, open since level 2, has 4 × 100, and STEEL
    // opens just now, so it is still locked and starts empty.
    EXPECT_THAT(slots(), testing::ElementsAre("EARTH 1500/3000", "MUD 500/1000", "CLAY 200/400", "SAND 100/200",
                                              "COPPER 45/90", "GLASS 20/40", "STEEL 0/10 locked"));
    Mutate(R"(unlockVault(symbol: "STEEL") { __typename })");
    EXPECT_REFUSED(Mutate(R"(unlockVault(symbol: "STEEL") { __typename })"), "The vault slot of STEEL is open already");

    // STEEL gains a unit every 48 minutes, GLASS every 12.
    Clock::Advance(2000s);
    // A slot fills in 8 hours whatever its size. In 2000 s EARTH gains 3000 × 2000 / 28,800 =
    // 208.3, giving 1708. STEEL has 0.69 of a unit and is passed over.
    EXPECT_THAT(claimed(), testing::ElementsAre(1708, 569, 227, 113, 51, 22, 0));
    Clock::Advance(1000s);
    // An emptied slot loses its fraction: MUD had 0.44 over and gains 34.72, yet shows 34 and not
    // 35. STEEL kept its start and passes 48 minutes at 3000 s.
    EXPECT_THAT(slots(), testing::ElementsAre("EARTH 104/3000", "MUD 34/1000", "CLAY 13/400", "SAND 6/200",
                                              "COPPER 3/90", "GLASS 1/40", "STEEL 1/10"))
        << "STEEL kept filling through the claim that found it short of a unit";
    EXPECT_THAT(claimed(), testing::ElementsAre(104, 34, 13, 6, 3, 1, 1));
    EXPECT_THAT(slots(), testing::ElementsAre("EARTH 0/3000", "MUD 0/1000", "CLAY 0/400", "SAND 0/200", "COPPER 0/90",
                                              "GLASS 0/40", "STEEL 0/10"));
    // Nine hours are more than the 8 that a slot needs, so each stands at its capacity.
    Clock::Advance(9h);
    EXPECT_THAT(slots(), testing::ElementsAre("EARTH 3000/3000", "MUD 1000/1000", "CLAY 400/400", "SAND 200/200",
                                              "COPPER 90/90", "GLASS 40/40", "STEEL 10/10"));
}

} // namespace
} // namespace Trelk::Sandbox
