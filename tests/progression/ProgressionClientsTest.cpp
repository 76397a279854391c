/*
 * Feeds scripted server replies to the research, workshop and proficiency clients and checks the
 * models they fill. Data takes the same path in all three: a configuration reply fills a table, a
 * converter joins a player's state with that table, and the resulting model goes into a collection
 * looked up by symbol. The configuration therefore has to be loaded before the state. Many checks
 * hold on to a model and look at it again after an update, because other code follows the same
 * object.
 */
#include "auth/models/AuthUserModel.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/async/Frame.h"
#include "platform/di/Container.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/clients/ResearchClient.h"
#include "progression/clients/WorkshopClient.h"
#include "progression/converters/ProficiencyConverter.h"
#include "progression/converters/ResearchConverter.h"
#include "progression/converters/WorkshopConverter.h"
#include "progression/installers/ProgressionInstallers.h"
#include "progression/models/ProductionBonuses.h"
#include "progression/models/ProficiencyLeaderboardModel.h"
#include "progression/models/ResearchProgress.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/utils/ProficiencyExtensions.h"
#include "progression/views/proficiency/ProficiencyResourceBadgeContainer.h"
#include "state/controllers/ResourceController.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/IEventSchedule.h"
#include "support/ScriptedGraphQL.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

using testing::ElementsAre;

// Gives each test a tree with two researches under way: MUD in the town with 4000 ms left, and
// PETAL in the Blossom event with 500 ms. CLAY waits for MUD, and BRICK for both MUD and CLAY.
class Research : public testing::Test {
protected:
    Research() {
        // With the clock frozen, time moves only when a test advances it, so the remaining times
        // below are exact.
        Clock::Freeze(DateTime(2030, 1, 1));
        // This definition is what places PETAL in the Blossom world. Without it nothing here would
        // tell it from a research of the town.
        events.EventDefinitions.Add(std::make_shared<EventDefinitionModel>(EventDefinitionDTO{"Blossom", {"PETAL"}}));
        // Passed straight to the client, so neither this nor the state below counts as a query to
        // the server.
        client.UpdateResearchConfigurationFromResponse(Json::Parse(R"({"researches": [
            {"symbol": "MUD", "durationInMilliseconds": 9000},
            {"symbol": "CLAY", "requirement": {"researchedSymbols": ["MUD"]}},
            {"symbol": "BRICK", "requirement": {"researchedSymbols": ["MUD", "CLAY"]}},
            {"symbol": "PETAL"}]})"));
        client.UpdateResearchFromResponse(Json::Parse(R"({"account": {"researches": [
            {"symbol": "PETAL", "remainingInMilliseconds": 500}, {"symbol": "MUD", "remainingInMilliseconds": 4000}]}})"));
    }
    // The frozen clock is shared by the whole process, so it must be released or later tests would
    // run in 2030.
    ~Research() override { Clock::Release(); }

    // Keeps the order in which the tree lists them, which the tests compare as well.
    std::vector<std::string> Next() const {
        std::vector<std::string> symbols;
        std::ranges::transform(tree.GetNextResearchesToUnlock(), std::back_inserter(symbols), &ResearchModel::Symbol);
        return symbols;
    }

    // Members are built in this order and destroyed in reverse. The client comes last because it
    // is given all the others that it works on.
    Testing::ScriptedGraphQL server;
    EventCollectionModel events;
    ResearchConfigurationModel configuration;
    ResearchConfigurationConverter configurationConverter;
    ResearchConverter converter{configuration};
    ResearchTreeModel tree;
    ResearchClient client{configuration, configurationConverter, converter, tree, server, events};
};

TEST_F(Research, EachWorldCountsDownItsOwn) {
    // "Halvora" is the key of the town's slot. The comparison is of pointers: the lookup must
    // return the very object in TownResearch, not an equal copy.
    const auto town = tree.GetRunningResearchModel("Halvora");
    EXPECT_EQ(town, tree.TownResearch) << "the town's views follow this one";
    EXPECT_NE(tree.GetRunningResearchModel("Blossom"), tree.TownResearch);
    EXPECT_EQ(town->Symbol.Value(), "MUD");
    EXPECT_EQ(town->Countdown.Value(), 4000);
    EXPECT_EQ(tree.GetRunningResearchModel("Blossom")->Countdown.Value(), 500);

    // The countdowns tick once a second.
    for (const auto& [step, left] : {std::pair{999, 4000.f}, {1, 3000.f}}) {
        // The clock and the frame move by the same step. After 999 ms no whole second has passed
        // and 4000 stands; one more millisecond brings it to 3000.
        Clock::Advance(std::chrono::milliseconds(step));
        Frame::Step(std::chrono::milliseconds(step));
        EXPECT_EQ(town->Countdown.Value(), left);
    }
    // PETAL had 500 ms and 1000 have passed, so it can be claimed, and its countdown rests at 0,
    // not -500. MUD still has 3000 ms to go.
    EXPECT_TRUE(tree.GetById("PETAL")->IsClaimable());
    EXPECT_EQ(tree.GetRunningResearchModel("Blossom")->Countdown.Value(), 0) << "a countdown runs out at nothing";
    EXPECT_FALSE(tree.GetRunningResearchModel("Blossom")->IsRunning());
    EXPECT_FALSE(tree.GetById("MUD")->IsClaimable());

    // Replies are queued before the call that uses them. This one names no research, yet the
    // town's slot must be emptied, while the event's slot keeps PETAL.
    server.Answer(R"({"cancelResearch": {}})");
    client.CancelResearch("MUD").Result();
    EXPECT_EQ(town->Symbol.Value(), "");
    EXPECT_EQ(town->Countdown.Value(), 0);
    EXPECT_EQ(tree.GetRunningResearchModel("Blossom")->Symbol.Value(), "PETAL");
}

// A research runs, and blocks the start of another, to its last millisecond; then it waits to be claimed.
TEST_F(Research, ARunningResearchRunsToItsLastMillisecond) {
    for (const auto& [remaining, running] : {std::pair{1, true}, {0, false}}) {
        // The doubled braces are fmt's escape for single ones; the one plain pair receives the
        // remaining time.
        client.UpdateResearchFromResponse(Json::Parse(fmt::format(
            R"({{"account": {{"researches": [{{"symbol": "MUD", "remainingInMilliseconds": {}}}]}}}})", remaining)));
        const auto town = tree.GetRunningResearchModel("Halvora");
        // At 0 ms the slot still names MUD although it no longer runs, so an occupied slot does
        // not by itself mean a running research.
        EXPECT_EQ(town->Symbol.Value(), "MUD");
        EXPECT_EQ(town->IsRunning(), running) << remaining << " ms left";
        EXPECT_EQ(tree.GetById("MUD")->IsClaimable(), !running) << remaining << " ms left";
    }
}

// The tree holds a research under its symbol in capitals; the overlay cancels it by the symbol as configured.
TEST_F(Research, ACancelledResearchIsLockedAlsoWhenItsSymbolIsNotInCapitals) {
    // Loads a second configuration over the fixture's, this time with a symbol in mixed case.
    client.UpdateResearchConfigurationFromResponse(
        Json::Parse(R"({"researches": [{"symbol": "MUD"}, {"symbol": "Sand", "durationInMilliseconds": 9000}]})"));
    client.UpdateResearchFromResponse(
        Json::Parse(R"({"account": {"researches": [{"symbol": "Sand", "remainingInMilliseconds": 4000}]}})"));
    const auto sand = tree.GetById("SAND");
    ASSERT_EQ(sand->State.Value(), ResearchState::RUNNING);

    server.Answer(R"({"cancelResearch": {"cancelledResearchSymbol": "Sand"}})");
    // Passes "Sand" as the model spells it, while the tree's key is "SAND". The lookup behind the
    // cancellation has to ignore case, or the research would stay RUNNING.
    client.CancelResearch(sand->Symbol).Result();
    EXPECT_EQ(sand->State.Value(), ResearchState::LOCKED);
}

TEST_F(Research, AClaimOpensOnlyTheDependantsWhosePrerequisitesAreAllDone) {
    const Lifetime life;
    int available = 0;
    // Registered as "mud" and set off by the claim of MUD, so these symbols match in whatever case
    // they are written. MUD is known but unclaimed, so the callback waits.
    tree.WhenResearchAvailable(life, "mud", [&](const auto&) { ++available; });
    std::vector<std::string> arrived;
    // GLASS is not in the configuration, so this callback and the one on ObserveLoaded wait until
    // the tree receives it.
    tree.WhenResearchAvailable(life, "glass", [&](const auto& research) { arrived.push_back(research->Symbol); });
    int loaded = 0;
    ResearchProgress(tree).ObserveLoaded("GLASS").Subscribe(life, [&](Unit) { ++loaded; });
    EXPECT_EQ(loaded, 0) << "the other researches do not count as GLASS's";
    tree.Upsert(std::make_shared<ResearchModel>(ResearchConfigurationDTO::Entry{"GLASS"}));
    EXPECT_THAT(arrived, ElementsAre("GLASS")) << "one not yet known is handed over as it arrives, and alone";
    EXPECT_EQ(loaded, 1);

    // No reply is queued, so the claim fails. The list and the counter must stay as they were: the
    // tree changes on the server's word, not on the request.
    EXPECT_THROW(client.ClaimResearch("MUD", "area", "plot", 1).Result(), std::exception);
    EXPECT_THAT(Next(), ElementsAre("PETAL", "MUD"));
    EXPECT_EQ(available, 0);

    server.Answer(R"({"claimResearchByAreaId": {"researchState": {"symbol": "MUD", "claimed": true}}})");
    client.ClaimResearch("MUD", "area", "plot", 1).Result();
    // MUD leaves the list and opens CLAY. BRICK also needs CLAY, which is not claimed yet, so it
    // stays out.
    EXPECT_THAT(Next(), ElementsAre("PETAL", "CLAY"));
    EXPECT_EQ(available, 1);
    tree.WhenResearchAvailable(life, "MUD", [&](const auto&) { ++available; });
    EXPECT_EQ(available, 2) << "one already done is handed over at once";
}

// The configuration came with the town; a refresh of the tree asks the server for the player's state alone.
TEST_F(Research, TheTreeIsRefreshedWithoutAskingForTheConfigurationAgain) {
    server.Answer(R"({"account": {"researches": [{"symbol": "MUD", "remainingInMilliseconds": 2000}]}})");
    // The result is the address of the fixture's own tree: a refresh updates it in place, and
    // references to it stay good.
    EXPECT_EQ(client.GetResearchTree().Result(), &tree);
    // Asserted, not merely expected, because the next line reads the first entry.
    ASSERT_EQ(server.Queries.size(), 1);
    EXPECT_THAT(server.Queries[0], testing::HasSubstr("account"));
    EXPECT_EQ(tree.GetRunningResearchModel("Halvora")->Countdown.Value(), 2000);
}

/// PETAL is an event's resource; no event runs.
class PetalEvent final : public IEventSchedule {
public:
    bool IsEventSymbol(std::string_view symbol) const override { return symbol == "PETAL"; }
    bool IsEventRunningForSymbol(std::string_view, DateTime) const override { return false; }
    std::vector<std::string> GetSymbolsForEvent(std::string_view) const override { return {"PETAL"}; }
    Stream<std::optional<std::string>> ObserveRunningEventSkin() const override {
        // A stream that ignores its subscriber, so no skin is ever announced.
        return Stream<std::optional<std::string>>([](const LifetimeToken&, const auto&) {});
    }
    bool IsEventBoosterAvailableForSymbol(std::string_view) const override { return false; }
    int AvailableEventBoostersForUser(std::string_view) const override { return 0; }
};

// Each level of the research centre holds its own researches, and every world keeps its own running slot.
TEST_F(Research, ACentreLevelListsItsResearchesAndEveryWorldItsSlot) {
    // PETAL names no level and so counts as level 0.
    client.UpdateResearchConfigurationFromResponse(Json::Parse(R"({"researches": [
        {"symbol": "SILT", "requirement": {"researchLevel": 1}},
        {"symbol": "SAND", "requirement": {"researchLevel": 2}},
        {"symbol": "GLASS", "requirement": {"researchLevel": 2}},
        {"symbol": "PETAL"}]})"));
    client.UpdateResearchFromResponse(Json::Parse(R"({"account": {"researches": []}})"));
    // Collects the symbols of one centre level in the tree's order, which for level 2 is the order
    // of the configuration.
    const auto symbolsAt = [&](int level) {
        std::vector<std::string> symbols;
        std::ranges::transform(tree.GetResearchesForBuildingLevel(level), std::back_inserter(symbols),
                               &ResearchModel::Symbol);
        return symbols;
    };
    // Checks for PETAL's presence alone, which leaves room for other researches without a level.
    EXPECT_THAT(symbolsAt(0), testing::Contains("PETAL"));
    EXPECT_THAT(symbolsAt(1), ElementsAre("SILT"));
    EXPECT_THAT(symbolsAt(2), ElementsAre("SAND", "GLASS"));
    // A level beyond the configured ones gives an empty list, not an error.
    EXPECT_TRUE(symbolsAt(3).empty());
    // A symbol that no research holds opens at no particular level, and is not researched.
    EXPECT_EQ(tree.GetSymbolUnlockLevel("STONE"), 0);
    EXPECT_FALSE(tree.IsResearched("STONE"));
    // No research is in the player's state now, yet both slots are still listed, the event's
    // before the town's.
    EXPECT_THAT(tree.AllRunningResearchModels(),
                ElementsAre(tree.GetRunningResearchModel("Blossom"), tree.GetRunningResearchModel("Halvora")));
}

// A flexible area offers what is researched, and what may be researched next at the player's level.
TEST_F(Research, AFlexibleAreaOffersTheResearchedAndWhatTheLevelAllowsNext) {
    // MUD is claimed, so SILT and SAND have what they need and are held back by level alone. GLASS
    // depends on SAND, which is not researched at any level tried.
    client.UpdateResearchConfigurationFromResponse(Json::Parse(R"({"researches": [
        {"symbol": "MUD"},
        {"symbol": "SILT", "requiredLevel": 2, "requirement": {"researchedSymbols": ["MUD"]}},
        {"symbol": "SAND", "requiredLevel": 3, "requirement": {"researchedSymbols": ["MUD"]}},
        {"symbol": "GLASS", "requirement": {"researchedSymbols": ["SAND"]}},
        {"symbol": "PETAL"}]})"));
    client.UpdateResearchFromResponse(
        Json::Parse(R"({"account": {"researches": [{"symbol": "MUD", "claimed": true}]}})"));
    GameResourcesMetadataModel metadata;
    // EARTH is the one resource in sector 0 and has no research; it must appear in neither list.
    // PETAL must not either, since its event is not running.
    for (const char* symbol : {"EARTH", "MUD", "SILT", "SAND", "GLASS", "PETAL"}) {
        metadata.ResourcesMetadata.Add(std::make_shared<ResourceMetadataModel>(
            ResourceMetadataDTO{.Symbol = symbol, .Sector = std::string_view(symbol) == "EARTH" ? 0 : 1}));
    }
    const PetalEvent schedule;
    const ResearchProgress progress(tree);
    GameBalancingModel balancing;
    AccountModel account(balancing);
    const ResourceController resources(metadata, schedule, progress, account);
    // Level 1 allows nothing new, level 2 adds SILT, and level 3 adds SAND; a required level is
    // met by reaching it.
    for (const auto& [level, researchable] :
         {std::pair{1, std::vector<std::string>{}}, {2, {"SILT"}}, {3, {"SILT", "SAND"}}}) {
        // The level is all that changes between rounds. The controller must read it at the time of
        // the call, since it is built once, before the loop.
        account.LevelIndex.Set(level);
        const auto symbols = resources.GetSymbolsAssignableToFlexibleAreas();
        EXPECT_THAT(symbols.Researched, ElementsAre("MUD")) << "at level " << level;
        EXPECT_EQ(symbols.Researchable, researchable) << "at level " << level;
    }
}

TEST(Workshop, APurchaseIsSentOnceAndItsLevelFollowsTheConfiguration) {
    Testing::ScriptedGraphQL server;
    GameBalancingModel balancing;
    AccountModel account(balancing);
    WorkshopConfigurationModel configuration;
    WorkshopModel workshop;
    const WorkshopConfigurationConverter tables;
    const WorkshopConverter skills(configuration);
    WorkshopClient client(tables, skills, configuration, workshop, server, account);
    // Loads a table in which CLAY has a single level, index 0, with the given time bonus.
    const auto configure = [&](double bonus) {
        client.UpdateWorkshopConfigurationFromResponse(Json::Parse(fmt::format(
            R"({{"workshopConfiguration": {{"workshopSkills": [{{"symbol": "CLAY", "levels": [{{"speedBonusPercentage": {}}}]}}]}}}})",
            bonus)));
    };
    configure(0.2);
    const auto clay = workshop.GetById("CLAY");
    // Index -1 stands for a skill not learned. The model still has a definition, so readers need
    // no null check at this point.
    EXPECT_EQ(clay->Definition.Value()->Index, -1);
    EXPECT_EQ(clay->Definition.Value()->ProductionTimeBonus, 0) << "a skill not learned saves no time";

    // The reply spells the symbol in lower case, and the model already held as CLAY must be the
    // one that changes.
    server.Answer(
        R"({"upgradeWorkshopSkill": {"workshopSkill": {"symbol": "clay", "level": 0}, "account": {"skillPoints": 4}}})");
    client.UpgradeResource("CLAY").Result();
    // A purchase spends skill points, so it must not go out as one of the queries counted here as
    // resilient.
    EXPECT_EQ(server.ResilientQueries, 0);
    // The balance is taken from the reply; nothing in this test set one from which it could be
    // worked out.
    EXPECT_EQ(account.SkillPoints.Value(), 4);
    // The configured value is time saved, and speed is derived from it: with 0.2 saved, 1 / (1 -
    // 0.2) - 1 = 0.25.
    EXPECT_FLOAT_EQ(clay->Definition.Value()->ProductionSpeedBonus(), 0.25f);
    // The table ends at level 0, which is now held, so there is nothing further to buy.
    EXPECT_FALSE(clay->UpgradeDefinition.Value());

    // A new table must reach a skill already learned, through the same model: half the time saved
    // makes 1 / (1 - 0.5) - 1 = 1, twice the speed.
    configure(0.5);
    EXPECT_FLOAT_EQ(clay->Definition.Value()->ProductionSpeedBonus(), 1);
    // Level 1 lies past a table with one entry. The converter refuses it and does not fall back on
    // the last level.
    EXPECT_THROW(skills.Convert({"CLAY", 1}), std::out_of_range);
}

// The workshop offers the level after the one held, at its own price, and nothing past the top.
TEST(Workshop, TheLevelOnOfferIsTheNextOne) {
    WorkshopConfigurationModel configuration;
    // Prices are one more than the index (1, 2 and 3 points for levels 0, 1 and 2), which is why
    // the loop can expect offered + 1.
    configuration.Upsert(WorkshopConfigurationConverter().Convert(
        {"clay", {{.RequiredSkillPoints = 1}, {.RequiredSkillPoints = 2}, {.RequiredSkillPoints = 3}}}));
    const WorkshopConverter skills(configuration);
    for (const auto& [held, offered] : {std::pair{0, 1}, {1, 2}}) {
        const auto skill = skills.Convert({"CLAY", held});
        EXPECT_EQ(skill->Definition.Value()->Index, held);
        // Stops the test here when no level is offered, since the lines below dereference it.
        ASSERT_TRUE(skill->UpgradeDefinition.Value()) << held;
        EXPECT_EQ(skill->UpgradeDefinition.Value()->Index, offered);
        EXPECT_EQ(skill->UpgradeDefinition.Value()->RequiredSkillPoints, offered + 1);
    }
    // Level 2 is the last one, so the offer is empty.
    EXPECT_FALSE(skills.Convert({"CLAY", 2})->UpgradeDefinition.Value());
}

// The workshop's table answers only for a level it has; the proficiency's table names the highest level an amount
// reaches, the first one below its own threshold.
TEST(Workshop, ALevelIsLookedUpOnlyWithinItsTable) {
    WorkshopConfigurationModel workshop;
    workshop.Upsert(WorkshopConfigurationConverter().Convert(
        {"clay", {{.RequiredSkillPoints = 1}, {.RequiredSkillPoints = 2}, {.RequiredSkillPoints = 3}}}));
    // Points of 0 mean that no level was found: indexes -1 and 3 lie just outside the table of
    // three.
    for (const auto& [index, points] : {std::pair{-1, 0}, {0, 1}, {2, 3}, {3, 0}}) {
        const auto level = workshop.GetLevelConfig("CLAY", index);
        EXPECT_EQ(level ? level->RequiredSkillPoints : 0, points) << index;
    }
    EXPECT_FALSE(workshop.GetLevelConfig("MUD", 0));
    // The workshop's own level n brings the n-th listed reward of skill points; an unlisted level brings none.
    workshop.SkillPointsPerWorkshopLevel = {3, 5, 8};
    // Levels count from 1 here, unlike the indexes above: level 3 brings the third reward, 8.
    // Level 0 has to be caught before it becomes position -1.
    for (const auto& [level, points] : {std::pair{0, 0}, {1, 3}, {3, 8}, {4, 0}, {-1, 0}}) {
        EXPECT_EQ(workshop.GetSkillPointPointReward(level), points) << level;
    }

    ProficiencyConfigModel proficiency;
    const auto clay =
        proficiency.Upsert(ProficiencyConfigConverter().Convert({"clay", {{10, 1}, {100, 0.9}, {300, 0.5}}}));
    // A threshold is met by reaching it: 99 is still level 0 and 100 is level 1. An amount of 0 is
    // below even the first threshold of 10 and yet gives level 0, so the result can be used
    // without a check.
    for (const auto& [amount, index] :
         {std::pair{0.0, 0}, {10.0, 0}, {99.0, 0}, {100.0, 1}, {299.0, 1}, {300.0, 2}, {1e6, 2}}) {
        EXPECT_EQ(clay->GetLevelByAmount(amount)->LevelIndex, index) << amount;
    }
    // Up to the first level's amount the first level holds, even where a later one asks no more.
    const auto sand =
        proficiency.Upsert(ProficiencyConfigConverter().Convert({"sand", {{10, 1}, {10, 0.9}, {5, 0.5}}}));
    // At 7 the third level's threshold of 5 is already met, and at 10 all three are. A search that
    // simply took the highest threshold met would return level 2 for both.
    for (const double amount : {7.0, 10.0}) {
        EXPECT_EQ(sand->GetLevelByAmount(amount)->LevelIndex, 0) << amount;
    }
}

TEST(Proficiency, TheClaimedLevelSetsTheProgressAndTheInputs) {
    ProficiencyConfigModel configuration;
    // The negative factor is deliberate input: it shows below that a discount cannot push an
    // amount under zero.
    configuration.Upsert(ProficiencyConfigConverter().Convert({"clay", {{0, 1}, {100, 0.9}, {300, -0.5}}}));
    const ProficiencyConverter converter(configuration);
    // Without a configuration for the symbol there is no proficiency, and the result is empty.
    EXPECT_FALSE(converter.Convert({"MUD", 0, 0}));

    // A state is a symbol, the amount collected and the level claimed. Progress runs between the
    // claimed level's threshold and the next: 200 at level 1 gives (200 - 100) / (300 - 100) =
    // 0.5, and 50 at level 1 gives 0, not a negative share. Collecting 100 at level 0 fills the
    // bar but does not raise the level; that takes a claim.
    const struct {
        ProficiencyStateDTO State;
        double Progress;
        bool IsUpgradeable;
        double Input;
    } cases[] = {
        {{"Clay", 50, 0}, 0.5, false, 10}, {{"CLAY", 100, 0}, 1, true, 10}, {{"CLAY", 50, 1}, 0, false, 9},
        {{"CLAY", 200, 1}, 0.5, false, 9}, {{"CLAY", 999, 2}, 1, false, 0}, {{"CLAY", 999, 7}, 1, false, 0},
    };
    // The claimed level sets the input: 10 becomes 9 at level 1, and at level 2 the product 10 *
    // -0.5 = -5 is held at 0. A claimed level of 7 is treated as the top level, 2, which has no
    // upgrade.
    for (const auto& [state, progress, isUpgradeable, input] : cases) {
        SCOPED_TRACE(ToJson(state).ToString());
        const auto proficiency = converter.Convert(state);
        EXPECT_EQ(proficiency->LevelProgress(), progress);
        EXPECT_EQ(proficiency->IsUpgradeable(), isUpgradeable);
        EXPECT_DOUBLE_EQ(
            ProficiencyExtensions::GetAdjustedInput(proficiency->CurrentLevel.Value(), MakeResource("MUD", 10))
                ->Amount.Value(),
            input);
    }
}

// A resource configured without levels gets a proficiency with none, so the account still loads; only a state
// that the server sends for it cannot be read.
TEST(Proficiency, AResourceWithoutLevelsStartsWithNoneAndAnAnswerWithoutItsRecordIsRefused) {
    Testing::ScriptedGraphQL server;
    ProficiencyConfigModel configuration;
    ProficiencyModel proficiencies;
    ProficiencyLeaderboardModel leaderboards;
    const ProficiencyConverter converter(configuration);
    const ProficiencyConfigConverter tables;
    const ProficiencyLeaderboardConverter rows;
    // Declared before the user model, which is built from it.
    Preferences preferences;
    AuthUserModel user(preferences);
    ProficiencyClient client(converter, tables, proficiencies, configuration, server, leaderboards, rows, user);
    client.UpdateProficiencyConfigurationFromResponse(Json::Parse(R"({"proficiencyConfiguration": {"resources": [
        {"symbol": "glass", "levels": []}, {"symbol": "clay", "levels": [
        {"requiredAmount": 0, "inputDiscountFactor": 1}, {"requiredAmount": 50, "inputDiscountFactor": 0.9}]}]}})"));

    // The reply lists no resource, yet both configured ones must get a model: GLASS without
    // levels, and CLAY at its first.
    client.UpdateProficiencyFromResponse(Json::Parse(R"({"proficiencies": []})"));
    const auto glass = proficiencies.GetById("GLASS");
    ASSERT_TRUE(glass);
    EXPECT_FALSE(glass->CurrentLevel.Value());
    EXPECT_FALSE(glass->NextLevel.Value());
    // With no next level to work towards, progress counts as complete and nothing is divided by a
    // missing range.
    EXPECT_EQ(glass->LevelProgress(), 1);
    EXPECT_EQ(proficiencies.GetById("CLAY")->CurrentLevel.Value()->LevelIndex, 0);
    const auto next = proficiencies.GetById("CLAY")->NextLevel.Value();
    ASSERT_TRUE(next) << "a resource not yet collected offers its second level";
    EXPECT_EQ(next->LevelIndex, 1);

    // A record for GLASS claims level 0 of an empty table. The absent record above is tolerated,
    // but this one contradicts the configuration.
    EXPECT_THROW(client.UpdateProficiencyFromResponse(Json::Parse(
                     R"({"proficiencies": [{"symbol": "GLASS", "collectedAmount": 5, "claimedLevel": 0}]})")),
                 std::out_of_range);

    // A leaderboard is asked for only with a player to place on it, and an answer without it is refused; so is a
    // claim answered without the state it claimed.
    EXPECT_THROW(client.GetResourceLeaderboard("CLAY").Result(), std::runtime_error);
    EXPECT_TRUE(server.Queries.empty());
    user.UID.Set("uid");
    server.Answer(R"({"proficiencyLeaderboard": null})");
    EXPECT_THROW(client.GetResourceLeaderboard("CLAY").Result(), std::invalid_argument);
    server.Answer(R"({"claimProficiencyLevel": {"proficiencyState": null}})");
    EXPECT_THROW(client.ClaimLevel("CLAY").Result(), std::invalid_argument);
    // One leaderboard query and one claim. Both were sent and refused on their replies, unlike the
    // first call.
    EXPECT_EQ(server.Queries.size(), 2);
}

// What a player collects counts towards that product's proficiency alone, and a factory follows its product's skill
// and proficiency once they are known.
TEST(Proficiency, CollectingRaisesTheProductsProgressAndAFactoryFollowsItsBonuses) {
    WorkshopModel workshop;
    ProficiencyModel proficiencies;
    ProductionBonuses bonuses(workshop, proficiencies);
    // Taken before either collection knows CLAY. Until then the follower is neutral: no time
    // saved, and an input of 10 stays 10.
    const auto follower = bonuses.Follow("CLAY", Forever());
    EXPECT_EQ(follower->ProductionTimeBonus(), 0);
    EXPECT_EQ(follower->AdjustInput({MakeResource("MUD", 10)}).at(0)->Amount.Value(), 10);

    const auto clay = proficiencies.Upsert(std::make_shared<ProficiencyResourceModel>("CLAY"));
    clay->CollectedAmount.Set(50);
    // Adds to the amount already there, 50 + 20 = 70. The MUD on the next line has no proficiency,
    // so it must be passed over without an error and without touching CLAY.
    bonuses.AddCollected("CLAY", 20);
    bonuses.AddCollected("MUD", 5);
    EXPECT_EQ(clay->CollectedAmount.Value(), 70);

    WorkshopConfigurationModel configuration;
    configuration.Upsert(WorkshopConfigurationConverter().Convert({"clay", {{.SpeedBonusPercentage = 0.2f}}}));
    // The skill arrives after the follower was made, so the value below shows that the follower
    // picks it up by itself.
    workshop.Upsert(WorkshopConverter(configuration).Convert({"CLAY", 0}));
    EXPECT_FLOAT_EQ(follower->ProductionTimeBonus(), 0.2f);
}

// Levels 0 to 10 each have a badge, from the third on one that sparkles; a level past the table wears the last.
TEST(Proficiency, EachLevelWearsItsBadgeAndTheHigherOnesSparkle) {
    Container container;
    // The bindings must be installed before the resolve below can find the badges.
    ProficiencyInstaller::InstallBindings(container);
    const auto& badges = container.Resolve<ProficiencyResourceBadgeContainer>();
    EXPECT_EQ(badges.Configs.size(), 11);
    // The cases sit at the edges: 2 and 3 on either side of the first sparkling badge, 10 and 11
    // around the end of the table, and -1, which takes the badge of level 0.
    const struct {
        int Level;
        std::string Badge;
        bool Sparkles;
    } cases[] = {{-1, "proficiency_0", false}, {0, "proficiency_0", false},  {2, "proficiency_2", false},
                 {3, "proficiency_3", true},   {10, "proficiency_10", true}, {11, "proficiency_10", true}};
    for (const auto& [level, badge, sparkles] : cases) {
        const auto& config = badges.GetConfigByLevel(level);
        EXPECT_EQ(config.Image.Name(), badge) << level;
        EXPECT_EQ(config.ShineAnimation, sparkles) << level;
    }
}

} // namespace
} // namespace Trelk::Core
