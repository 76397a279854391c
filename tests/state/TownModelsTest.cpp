/*
 * Checks the models of a town through the converters that build them, with the clock frozen at
 * noon. The fixture binds the services in one container and loads a small set of content; the
 * tests convert records into areas, factories, mines and creature huts and compare units, rates,
 * costs and countdowns with figures worked out by hand. Converters and models share the
 * container's services, so content or bonuses changed through Get reach them. Tests that move time
 * go through SetTime, and those that merge convert a second record and pass it to UpdateFrom. A
 * few cases need no fixture, as they build their models straight from records.
 */
#include "platform/di/Container.h"
#include "progression/models/ProductionBonuses.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/WorkshopModel.h"
#include "state/converters/DefinitionConverters.h"
#include "state/converters/HighlightConverters.h"
#include "state/converters/TownConverters.h"
#include "state/dtos/BoosterDTO.h"
#include "state/models/BoosterModel.h"
#include "state/models/CoordinateModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "state/models/LandPlotModel.h"
#include "state/production/FactoryCore.h"
#include "town/factories/ZibHutFactory.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Runs, claims and boosters are placed relative to this moment, so the times in the cases read as
// offsets from noon.
const DateTime Noon(2026, 1, 1, 12);

class TownModels : public testing::Test {
protected:
    TownModels() {
        // The clock is frozen before any service is bound, so none of them can pick up the real
        // time.
        Clock::Freeze(Noon);
        BindAll<TimeProvider, WorkshopModel, ProficiencyModel, HalvoraConfigurationModel, AreaBoosterConfigurationModel,
                ZibProductionCycleModel, ZibMetaConverter, ZibConverter, MineConverter, FactoryConverter, AreaConverter,
                HalvoraConverter>();
        _container.Bind<ZibHutFactory>().As<IZibHutDefinitions>();
        _container.Bind<ProductionBonuses>().As<IProductionBonuses>();
        // One worker cuts a quarter of a run's time and two cut half of it; the tests with workers
        // derive their rates from this.
        Get<AreaBoosterConfigurationModel>().UpdateFrom({0, {0.25f, 0.5f}, 4});

        const FactoryLevelDefinitionConverter levels;
        auto& configuration = Get<HalvoraConfigurationModel>();
        // Level 0 turns 8 EARTH into 4 MUD a minute, and level 1 turns 1 WATER and 12 EARTH into
        // 10 MUD, at 2 experience per unit. A level's cost is the price of reaching it, so going
        // from level 0 to 1 takes 5 MUD. Changing a number here shifts the expected figures in
        // many tests below.
        configuration.FactoryDefinitionModels = {
            FactoryDefinitionConverter(levels).Convert(ParseJson<FactoryDefinitionDTO>(R"({
            "id": "MUD", "experiencePerOutput": 2, "levels": [
                {"cost": [], "input": [{"symbol": "EARTH", "amount": 8}],
                 "output": {"symbol": "MUD", "amount": 4}, "millisecondsPerCompletion": 60000},
                {"cost": [{"symbol": "MUD", "amount": 5}],
                 "input": [{"symbol": "WATER", "amount": 1}, {"symbol": "EARTH", "amount": 12}],
                 "output": {"symbol": "MUD", "amount": 10}, "millisecondsPerCompletion": 60000}]})"))};
        // Ten units in 600,000 ms are one a minute. The single level is both the first and the
        // last, so this mine has no upgrade.
        configuration.MineDefinitionModels = {MineDefinitionConverter().Convert(ParseJson<MineDefinitionDTO>(R"({
            "id": "EARTH",
            "levels": [{"cost": [], "output": {"symbol": "EARTH", "amount": 10}, "millisecondsPerCompletion": 600000}]})"))};
        // Area() names this plot in lower case and puts its area at position 0. The name matches
        // whatever its case, but a position of 1 is refused, as a later test shows.
        configuration.LandPlotDefinitions = {
            std::make_shared<LandPlotDefinitionModel>(LandPlotDefinitionDTO{.Name = "Meadow", .Areas = {{}}})};
    }

    // The frozen time belongs to Clock and not to the fixture, so without the release it would
    // carry over into the tests that follow.
    ~TownModels() override { Clock::Release(); }

    template <class... Services>
    void BindAll() {
        (_container.Bind<Services>(), ...);
    }

    // Hands out a reference to the container's own instance, so a change made through it is seen
    // by converters and by models that were converted earlier.
    template <class T>
    T& Get() {
        return _container.Resolve<T>();
    }

    /// A factory whose run started at noon.
    static CraftingFactoryDTO Factory(const std::string& id, int level = 0) {
        // The level goes in twice, as the factory's own and as that of the run under way, so the
        // run makes what that level makes.
        return {FactoryDTO{id, level, FactoryDefinitionDTO{"MUD"}}, FactoryCraftingStateDTO{level, Noon},
                std::vector<BoosterDTO>()};
    }

    // A missing optional is a slot without a factory. It keeps its place, so the factories after
    // it keep their positions.
    std::shared_ptr<AreaModel> Area(std::vector<std::optional<CraftingFactoryDTO>> slots, int workers = 0) {
        return Get<AreaConverter>().Convert({"MUD", "area", slots, workers, 0, "plot", 0, "meadow"});
    }

    void SetTime(TimeSpan afterNoon) {
        // The order matters: the provider takes up the time when it is updated, so the clock has
        // to be set first.
        Clock::Freeze(Noon + afterNoon);
        Get<TimeProvider>().UpdateNowTime();
    }

private:
    Container _container;
};

TEST_F(TownModels, AMineOffersWhatWasCarriedAndMinedSinceItsLastClaim) {
    struct Case {
        const char* Name;
        std::optional<DateTime> StartedAt, ClaimedAt;
        float Boost;
        TimeSpan Elapsed;
        int Units;
        bool IsInProgress;
        /// What the area's storage shows as its most per minute: ten in ten minutes, twice that while boosted.
        double PerMinute = 1;
    };
    // Three units are carried and one is made each minute, so 90 s give 3 + 1 = 4 and a finished
    // run 3 + 10 = 13. A claim part-way takes the carried ones too: at 300 s five are made and one
    // went with the claim at 90 s, so 4 remain. A claim exactly at the start takes nothing, and
    // the carried units still count. A boost of 0.5 shortens the run to 300 s, so 150 s make 5,
    // and 8 are offered. A mine never started offers nothing, not even what it carries.
    const Case cases[] = {
        {"never started", {}, {}, 0, 90s, 0, false},
        {"never claimed", Noon, {}, 0, 90s, 4, true},
        {"claimed in an earlier run", Noon, Noon - 1s, 0, 2h, 13, false},
        {"claimed part-way", Noon, Noon + 90s, 0, 300s, 4, true},
        {"claimed after the end", Noon, Noon + 601s, 0, 2h, 0, false},
        {"boosted", Noon, {}, 0.5f, 150s, 8, true, 2},
        {"boosted and over", Noon, {}, 0.5f, 300s, 13, false},
        {"claimed at its start", Noon, Noon, 0, 90s, 4, true},
        // A run a fraction of a millisecond longer than it ends by the clock: its last unit comes after that end.
        {"claimed at the rounded end", Noon, Noon + 599999ms, 1e-6f, 2h, 1, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Name);
        SetTime(expected.Elapsed);
        // The two zeros are the mine's level and its run's level, and the 3 is what was carried
        // over. With a boost of 1e-6 the run lasts 599,999.4 ms, so a claim at 599,999 ms comes
        // just before the tenth unit and leaves it to be offered.
        const auto mine = Get<MineConverter>().Convert(
            {"mine", 0, 0, MineDefinitionDTO{"EARTH"}, expected.StartedAt, expected.ClaimedAt, 3, expected.Boost});
        EXPECT_EQ(mine->ComputeClaimableUnits(), expected.Units);
        EXPECT_EQ(mine->IsInProgress(), expected.IsInProgress);
        // The mark of the ad goes out with the run, and the rate in the storage falls back from 2
        // to 1 a minute at the same time.
        EXPECT_EQ(mine->IsCurrentlyBoostedByAd.Value(), expected.Boost > 0 && expected.IsInProgress);
        StorageModel storage;
        storage.AddClaimable(mine);
        EXPECT_DOUBLE_EQ(storage.MaxOutputPerMinute->Amount.Value(), expected.PerMinute);
        EXPECT_EQ(storage.GetDeliveredXp(), 0) << "a mine's output brings no experience";
    }
}

// A unit every minute of a ten-minute run, every half minute while an ad halves it; the run's end counts as over.
TEST_F(TownModels, AMineCountsDownToItsNextUnitAndToItsEnd) {
    struct Case {
        float Boost;
        TimeSpan Elapsed;
        double NextUnit, Remaining;
        bool IsInProgress;
    };
    // After 90 s the second unit is 30 s away and the end 510 s. With a boost of 0.5 a unit comes
    // every 30 s, so at 45 s the next is 15 s away and the end 300 - 45 = 255 s. Once the run is
    // over the time to the next unit stays at 0, but the remaining time goes on below zero, to
    // -100 s at 700 s, so whoever displays it must expect negative values.
    const Case cases[] = {
        {0, 0s, 60000, 600000, true}, {0, 90s, 30000, 510000, true}, {0, 599s, 1000, 1000, true},
        {0, 600s, 0, 0, false},       {0, 700s, 0, -100000, false},  {0.5f, 45s, 15000, 255000, true},
        {0.5f, 300s, 0, 0, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.Boost << " " << expected.Elapsed.TotalMilliseconds());
        SetTime(expected.Elapsed);
        const auto mine =
            Get<MineConverter>().Convert({"mine", 0, 0, MineDefinitionDTO{"EARTH"}, Noon, {}, 0, expected.Boost});
        EXPECT_DOUBLE_EQ(mine->NextBatchInMilliseconds(), expected.NextUnit);
        EXPECT_DOUBLE_EQ(mine->CurrentRemainingTimeInMilliseconds(), expected.Remaining);
        EXPECT_EQ(mine->IsInProgress(), expected.IsInProgress);
        EXPECT_EQ(mine->CompleteAt(), Noon + TimeSpan::FromMilliseconds(600000 * (1 - expected.Boost)));
    }
}

TEST_F(TownModels, AMineIsUpgradedForTheNextLevelsCostUntilItsLast) {
    const auto definition =
        MineDefinitionConverter().Convert(ParseJson<MineDefinitionDTO>(R"({"id": "EARTH", "levels": [
        {"cost": [], "output": {"symbol": "EARTH", "amount": 10}, "millisecondsPerCompletion": 600000},
        {"cost": [{"symbol": "MUD", "amount": 6}], "output": {"symbol": "EARTH", "amount": 32}, "millisecondsPerCompletion": 60000},
        {"cost": [{"symbol": "CLAY", "amount": 9}], "output": {"symbol": "EARTH", "amount": 64}, "millisecondsPerCompletion": 60000}]})"));
    MineModel mine("mine", definition, Get<TimeProvider>());
    // The price for leaving a level is stored on the level after it: a mine at level 0 pays the 6
    // MUD listed with the second entry. At the last level there is no such entry and asking for
    // the price throws, so MaxLevelReached has to be checked first.
    for (const auto& [level, cost] : std::vector<std::pair<int, std::string>>{{0, "MUD 6"}, {1, "CLAY 9"}}) {
        mine.Level.Set(level);
        EXPECT_FALSE(mine.MaxLevelReached()) << level;
        const auto& paid = *mine.CurrentUpgradeCost();
        EXPECT_EQ(paid.Symbol.Value() + " " + std::to_string(static_cast<int>(paid.Amount.Value())), cost);
    }
    mine.Level.Set(2);
    EXPECT_TRUE(mine.MaxLevelReached());
    EXPECT_THROW(mine.CurrentUpgradeCost(), std::logic_error);

    // A snapshot of the same mine is taken up whole, and one of another mine is refused.
    MineModel fresh("mine", definition, Get<TimeProvider>());
    fresh.Level.Set(1);
    fresh.StartedAt.Set(Noon);
    mine.UpdateFrom(fresh);
    EXPECT_EQ(mine.Level.Value(), 1);
    EXPECT_EQ(mine.StartedAt.Value(), Noon);
    EXPECT_THROW(mine.UpdateFrom(MineModel("other", definition, Get<TimeProvider>())), std::invalid_argument);
}

// Ten units in ten minutes: one a minute, sixty an hour, more when the run is shortened, and nothing consumed.
TEST_F(TownModels, AMineLevelNamesItsRateWithAndWithoutABoost) {
    const auto& level = Get<HalvoraConfigurationModel>().GetMineDefinition("EARTH", Casing::Exact)->Levels.at(0);
    EXPECT_DOUBLE_EQ(level.OutputPerHour(), 60);
    EXPECT_DOUBLE_EQ(level.OutputPerMinute(), 1);
    // The argument is the share of the time that is left, not the share cut away: 60 / 0.8 = 75.
    EXPECT_DOUBLE_EQ(level.GetOutputPerHour(0.8), 75);
    EXPECT_TRUE(level.MaxInputsPerMinute().empty());
}

TEST_F(TownModels, AFactoryTakesUpASkillAndAProficiencyThatArriveLater) {
    const auto factory = Get<FactoryConverter>().Convert(Factory("kept"));
    // The result is thrown away at once, so this factory is gone before the skill and the
    // proficiency arrive. Their arrival has to reach the kept factory and must not touch the
    // destroyed one.
    Get<FactoryConverter>().Convert(Factory("dropped while it waits"));

    const auto skill = std::make_shared<WorkshopSkillModel::Level>();
    skill->ProductionTimeBonus = 0.5f;
    Get<WorkshopModel>().Upsert(std::make_shared<WorkshopSkillModel>("MUD", skill, nullptr));
    const auto discount = std::make_shared<ProficiencyResourceModel::Level>();
    discount->InputDiscountFactor = 0.75;
    Get<ProficiencyModel>().Upsert(std::make_shared<ProficiencyResourceModel>("MUD"))->CurrentLevel.Set(discount);

    // The skill shortens even the run under way, from 60 s to 30 s, so 15 s make half of the 4
    // units; without it there would be 1. The discount factor multiplies the input: 8 * 0.75 = 6.
    EXPECT_EQ(factory->CalculateClaimableUnits((Noon + 15s).ToUnixMilliseconds()), 2);
    EXPECT_EQ(GetValueBySymbol(factory->EffectiveInputCost(), "EARTH"), 6);
    // Unused input goes by whole units. A progress of 0.3 is 1.2 of 4 units, so one is made and
    // three are missing, which leaves 6 * 3/4 = 4.5. Scaling by the progress itself would give
    // 4.2.
    factory->CurrentProgress = 0.3;
    EXPECT_EQ(GetValueBySymbol(factory->GetUnusedResources(), "EARTH"), 4.5);
}

TEST_F(TownModels, AStorageSumsItsProducersAndLetsGoOfThem) {
    SetTime(30s);
    // The two workers halve the time used for the rates, but not the runs under way. At 30 s these
    // are half done, with 2 + 5 = 7 units at 2 experience each, while the rates count the cut: (4
    // + 10) * 2 = 28 MUD and (8 + 12) * 2 = 40 EARTH a minute.
    auto area = Area({Factory("a"), std::nullopt, Factory("b", 1)}, 2);
    // This list keeps both factories alive when the area is reset below. Empty slots are left out
    // of it, so index 1 here is the factory from slot 2.
    const FactoryList factories = area->PresentFactories();
    EXPECT_EQ(factories[1]->AreaPosition.Value(), 2);
    EXPECT_EQ(factories[1]->UpgradeCost, nullptr);

    area->Storage.AddAllClaimables(area->Factories);
    EXPECT_EQ(area->Storage.GetDeliveredUnits(), 7);
    EXPECT_EQ(area->Storage.GetDeliveredXp(), 14);
    EXPECT_DOUBLE_EQ(area->Storage.MaxOutputPerMinute->Amount.Value(), 28);
    EXPECT_DOUBLE_EQ(GetValueBySymbol(area->Storage.MaxInputsPerMinute, "EARTH"), 40);
    factories[0]->AddDeliveredUnits(2);
    EXPECT_EQ(area->Storage.GetDeliveredUnits(), 9) << "units that arrive add to what waits";

    // The storage follows its producers without being filled again. The first now makes 10 a
    // minute at twice the speed and the second 10 without help, which gives 20 + 10 = 30.
    factories[0]->Level.Set(1);
    factories[1]->SetNextProductionTimeReductionBooster(0);
    EXPECT_DOUBLE_EQ(area->Storage.MaxOutputPerMinute->Amount.Value(), 30);

    // The storage goes away with its area while the factories live on. They must no longer report
    // to it, or the changes below would reach a destroyed object. Their own upgrade cost still
    // follows the level, back to 5 MUD.
    area.reset();
    factories[0]->Level.Set(0);
    factories[0]->SetNextProductionTimeReductionBooster(0);
    EXPECT_EQ(factories[0]->UpgradeCost->Amount.Value(), 5);
}

TEST_F(TownModels, WorkersAndEventWorkersTogetherCutTheRunsOfAnArea) {
    // Four units a minute unhelped; the first worker cuts a quarter of each run, the second half.
    const struct {
        int workers;
        int eventWorkers;
        double outputPerMinute;
    } cases[] = {{0, 0, 4}, {1, 0, 4 / 0.75}, {0, 1, 4 / 0.75}, {1, 1, 8}, {2, 0, 8}, {0, 2, 8}};
    // Both kinds of workers are added up before the cut is chosen, so one of each gives the same 4
    // / 0.5 = 8 as two of one kind.
    for (const auto& [workers, eventWorkers, outputPerMinute] : cases) {
        const std::vector<std::optional<CraftingFactoryDTO>> slots{Factory("a")};
        const auto area =
            Get<AreaConverter>().Convert({"MUD", "area", slots, workers, eventWorkers, "plot", 0, "meadow"});
        EXPECT_NEAR(area->PresentFactories()[0]->OutputPerMinute(), outputPerMinute, 1e-4)
            << workers << " workers and " << eventWorkers << " event workers";
    }
}

TEST_F(TownModels, AFactoryWhoseNextLevelIsFreeHasNoUpgradeCost) {
    const FactoryLevelDefinitionConverter levels;
    Get<HalvoraConfigurationModel>().FactoryDefinitionModels.push_back(
        FactoryDefinitionConverter(levels).Convert(ParseJson<FactoryDefinitionDTO>(R"({
        "id": "CLAY", "experiencePerOutput": 1, "levels": [
            {"cost": [], "input": [], "output": {"symbol": "CLAY", "amount": 1}, "millisecondsPerCompletion": 60000},
            {"cost": [], "input": [], "output": {"symbol": "CLAY", "amount": 2}, "millisecondsPerCompletion": 60000}]})")));
    const auto factory = Get<FactoryConverter>().Convert({FactoryDTO{"free", 0, FactoryDefinitionDTO{"CLAY"}},
                                                          FactoryCraftingStateDTO{0, Noon}, std::vector<BoosterDTO>()});

    // A null cost does not prove that the last level is reached: a second level exists here and
    // simply costs nothing. The output of 1 shows that the factory is still on its first.
    EXPECT_EQ(factory->UpgradeCost, nullptr);
    EXPECT_EQ(factory->Output->Amount.Value(), 1);
}

TEST_F(TownModels, AnAreaIsMergedSlotBySlot) {
    const auto area = Area({Factory("a"), std::nullopt, Factory("b")});
    const auto last = area->Factories[2];
    last->SetDeliveredUnits(9);

    // Slots are matched by position and then by id. Slot 0 gets a factory with another id and slot
    // 1 stays empty. Slot 2 names the factory already held, so that object stays, pointers to it
    // remain good, and it takes up the new values: level 1, and no delivered units in place of the
    // 9.
    area->UpdateFrom(*Area({Factory("c"), std::nullopt, Factory("b", 1)}));
    EXPECT_EQ(area->Factories[0]->Id(), "c");
    EXPECT_THAT(area->Factories.Items(), ElementsAre(testing::_, nullptr, last));
    EXPECT_EQ(last->Level.Value(), 1);
    EXPECT_EQ(last->GetDeliveredUnits(), 0);

    // A snapshot with fewer slots than the area holds keeps the first ones and lets the rest go.
    const auto first = area->Factories[0];
    area->UpdateFrom(*Area({Factory("c")}));
    EXPECT_THAT(area->Factories.Items(), ElementsAre(first));
    area->UpdateFrom(*Area({}));
    EXPECT_TRUE(area->Factories.IsEmpty());
}

// Content fetched again may give a factory's kind a level more or fewer than the factory was built with, so one side
// of the merge may have an upgrade cost that the other lacks.
TEST_F(TownModels, AFactoryIsMergedAcrossContentWithALevelMoreOrFewer) {
    const auto topped = Area({Factory("top", 1)});
    const auto based = Area({Factory("base")});
    const auto top = topped->Factories[0];
    const auto base = based->Factories[0];
    // Level 1 is the last of the two, so this factory starts without a cost, while the other
    // starts with the 5 MUD that lead to level 1.
    ASSERT_EQ(top->UpgradeCost, nullptr);
    ASSERT_EQ(base->UpgradeCost->Amount.Value(), 5);
    // Replaces the whole list of factory kinds, so the snapshots converted next rest on other
    // content than the factories already held.
    const auto useMud = [&](const char* levels) {
        const FactoryLevelDefinitionConverter converter;
        Get<HalvoraConfigurationModel>().FactoryDefinitionModels = {FactoryDefinitionConverter(converter).Convert(
            ParseJson<FactoryDefinitionDTO>(std::string(R"({"id": "MUD", "levels": [)") + levels + "]}"))};
    };
    const auto withBooster = [](CraftingFactoryDTO slot, TimeSpan startsAfterNoon) {
        slot.Boosters = {BoosterDTO{Noon + startsAfterNoon, Noon + startsAfterNoon + 5min, 0.5f}};
        return slot;
    };
    const char* const level =
        R"({"cost": [{"symbol": "MUD", "amount": 7}], "input": [], "output": {"symbol": "MUD", "amount": 1},
            "millisecondsPerCompletion": 60000})";

    useMud((std::string(level) + "," + level + "," + level).c_str());
    topped->UpdateFrom(*Area({withBooster(Factory("top", 1), 1min)}));
    based->UpdateFrom(*Area({withBooster(Factory("base"), 2min)}));
    // The snapshot has a cost of 7 here, but the held factory has none to update and stays
    // without. The other has one on both sides and goes from 5 to 7. The boosters are compared as
    // well, since the merge has to go on past a cost that only one side has.
    EXPECT_EQ(top->UpgradeCost, nullptr);
    EXPECT_EQ(top->Boosters[0]->StartTime, Noon + 1min);
    EXPECT_EQ(base->UpgradeCost->Amount.Value(), 7);
    EXPECT_EQ(base->Boosters[0]->StartTime, Noon + 2min);

    // Now the lack is on the other side: with a single level the snapshot has no cost, and the
    // held 7 stays as it was while the booster still moves.
    useMud(level);
    based->UpdateFrom(*Area({withBooster(Factory("base"), 3min)}));
    EXPECT_EQ(base->UpgradeCost->Amount.Value(), 7);
    EXPECT_EQ(base->Boosters[0]->StartTime, Noon + 3min);
}

// A friend's town pairs its areas with their mine and creature hut; only an area that holds one takes up the fresh one.
TEST_F(TownModels, AnAreaMergesTheMineAndHutOnlyWhereBothSidesHoldThem) {
    const auto mine = [&](std::optional<DateTime> startedAt) {
        return Get<MineConverter>().Convert({"mine", 0, 0, MineDefinitionDTO{"EARTH"}, startedAt});
    };
    // A hut comes out of a converted town, which builds huts only when the record has a production
    // cycle. The hut is used after that town is gone, so the returned pointer has to keep it
    // alive.
    const auto hut = [&](double production) {
        const HalvoraDTO record{
            .ZibProductionCycle = ZibProductionCycleDTO{Noon, 60'000},
            .Zibs = std::vector{
                ZibDTO{ResourceDTO{"WATER", production}, ResourceDTO{"WATER", 0}, {}, ZibMetaDTO{.Rarity = "Rare"}}}};
        return Get<HalvoraConverter>().Convert(record)->GetZibHutBySymbol("water");
    };
    const auto fresh = Area({});
    fresh->Mine = mine(Noon);
    fresh->ZibHut = hut(12);

    const auto area = Area({});
    // This side holds neither mine nor hut yet, so the merge has to pass over the fresh pair.
    area->UpdateFrom(*fresh);
    area->Mine = mine(std::nullopt);
    area->ZibHut = hut(5);
    const auto heldMine = area->Mine;
    const auto heldHut = area->ZibHut;
    // Now both sides hold them. The objects stay the same and only their contents change: the
    // mine's start from none to noon and the creature's production from 5 to 12.
    area->UpdateFrom(*fresh);
    EXPECT_EQ(area->Mine, heldMine);
    EXPECT_EQ(heldMine->StartedAt.Value(), Noon);
    EXPECT_EQ(area->ZibHut, heldHut);
    EXPECT_EQ(heldHut->Zibs[0]->ProductionAmount(), 12);

    // A snapshot without a mine or a hut removes neither of them.
    area->UpdateFrom(*Area({}));
    EXPECT_EQ(area->Mine, heldMine);
    EXPECT_EQ(area->ZibHut, heldHut);

    // Another mine's snapshot is refused, and a mine at its last level has no upgrade to price.
    const auto other = Get<MineConverter>().Convert({"other", 0, 0, MineDefinitionDTO{"EARTH"}});
    EXPECT_THROW(heldMine->UpdateFrom(*other), std::invalid_argument);
    EXPECT_THROW(heldMine->CurrentUpgradeCost(), std::logic_error);
    // Plots are told apart by their id, whatever its case.
    EXPECT_EQ(LandPlotModel("Plot-A"), LandPlotModel("plot-a"));
    EXPECT_NE(LandPlotModel("Plot-A"), LandPlotModel("Plot-B"));
}

TEST_F(TownModels, AFactoryKeepsTheBoostersTheSnapshotRepeatsAndTakesUpTheOthers) {
    const auto withBoosters = [](std::vector<BoosterDTO> boosters) {
        auto slot = Factory("a");
        slot.Boosters = std::move(boosters);
        return slot;
    };
    const BoosterDTO early{Noon, Noon + 5min, 0.5f};
    const BoosterDTO late{Noon + 10min, Noon + 20min, 0.5f};
    const auto area = Area({withBoosters({early})});
    // The reference stays good through the merges below because each snapshot names the same
    // factory, which is updated in place and not replaced.
    const auto& boosters = area->Factories[0]->Boosters;
    const auto held = boosters[0];

    area->UpdateFrom(*Area({withBoosters({early, late})}));
    ASSERT_EQ(boosters.Count(), 2);
    // The repeated booster remains the same object, so whoever holds it sees no change, and the
    // new one is added behind it.
    EXPECT_EQ(boosters[0], held);
    EXPECT_EQ(boosters[1]->StartTime, late.StartTime);

    // A booster that the snapshot no longer lists is dropped, and the later one moves to the
    // front.
    area->UpdateFrom(*Area({withBoosters({late})}));
    ASSERT_EQ(boosters.Count(), 1);
    EXPECT_EQ(boosters[0]->EndTime, late.EndTime);

    // One that starts with the held one and ends later is another booster.
    area->UpdateFrom(*Area({withBoosters({{late.StartTime, late.EndTime + 5min, 0.5f}})}));
    ASSERT_EQ(boosters.Count(), 1);
    EXPECT_EQ(boosters[0]->EndTime, late.EndTime + 5min);
}

TEST_F(TownModels, ARunThatABoosterFinishedEarlyIsNoLongerRunning) {
    auto slot = Factory("a");
    slot.Boosters = {BoosterDTO{Noon, Noon + 5min, 0.5f}};
    const auto factory = Area({slot})->Factories[0];
    // IsRunning looks at CurrentProgress, which does not move by itself. The factory first fills
    // in the production data, the progress is computed from it for the provider's time, and the
    // result is stored back before the question is asked.
    const auto progressAt = [&](TimeSpan afterNoon) {
        SetTime(afterNoon);
        ProductionData data;
        factory->UpdateProductionData(data);
        factory->CurrentProgress =
            FactoryCore::GetProductionResult(data, Get<TimeProvider>().Now().ToUnixMilliseconds()).ProductionProgress;
        return factory->IsRunning();
    };
    // Twice the speed ends the minute's run after half of it.
    EXPECT_TRUE(progressAt(20s));
    // The minute is not over at 45 s, but these count as 90 of the 60 seconds needed, so progress
    // stands at its cap of 1.
    EXPECT_FALSE(progressAt(45s));
}

// A run of four in a minute. A booster that slows it to half leaves it half done at its minute's end, which ends it.
TEST_F(TownModels, AFactoryRunsFromItsStartToItsEndAndCountsDownTheRest) {
    auto slot = Factory("a");
    slot.Boosters = {BoosterDTO{Noon, Noon + 1min, 2}};
    const auto slowed = Area({slot})->Factories[0];
    const auto plain = Area({Factory("b")})->Factories[0];
    const auto refresh = [&](FactoryModel& factory) {
        ProductionData data;
        factory.UpdateProductionData(data);
        factory.CurrentProgress =
            FactoryCore::GetProductionResult(data, Get<TimeProvider>().Now().ToUnixMilliseconds()).ProductionProgress;
    };
    struct Case {
        TimeSpan Elapsed;
        bool IsPlainRunning, IsSlowedRunning;
        /// While there is a progress to report.
        std::optional<double> PlainRemaining;
    };
    // A progress of 0 does not count as running, so both factories are idle at the very start,
    // where a mine is already in progress. The slowed one shows the second condition: at one
    // minute its progress is only 0.5, yet the time of the run is up and it has stopped. The plain
    // one has 60 - 15 = 45 s left after 15 s.
    const Case cases[] = {
        {0s, false, false, {}}, {15s, true, true, 45000}, {59999ms, true, true, 1}, {1min, false, false, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Elapsed.TotalMilliseconds());
        SetTime(expected.Elapsed);
        refresh(*plain);
        refresh(*slowed);
        EXPECT_EQ(plain->IsRunning(), expected.IsPlainRunning);
        EXPECT_EQ(slowed->IsRunning(), expected.IsSlowedRunning);
        if (expected.PlainRemaining) {
            EXPECT_DOUBLE_EQ(plain->CurrentRemainingTimeInMilliseconds(), *expected.PlainRemaining);
        }
    }
    EXPECT_DOUBLE_EQ(slowed->CurrentProgress, 0.5);
}

TEST_F(TownModels, AFactoryNeverStartedHoldsOnlyWhatItCarriesAndHasNothingUnused) {
    // Two hours are far past the end of any run here, so a missing start that was taken for a
    // moment in time would show up as units made. Unlike a mine that never started, the factory
    // still offers the 3 units it carries.
    SetTime(2h);
    const auto factory =
        Get<FactoryConverter>().Convert({FactoryDTO{"idle", 0, FactoryDefinitionDTO{"MUD"}},
                                         FactoryCraftingStateDTO{0, {}, {}, 3}, std::vector<BoosterDTO>()});
    EXPECT_FALSE(factory->WasStarted());
    EXPECT_EQ(factory->CalculateClaimableUnits(Get<TimeProvider>().Now().ToUnixMilliseconds()), 3);
    EXPECT_EQ(factory->CalculateMissingUnits(), 0);
    EXPECT_EQ(GetValueBySymbol(factory->GetUnusedResources(), "EARTH"), 0);
}

// The server's clock may run a little ahead, so a plot's booster counts from two seconds before its start.
TEST(PlotBooster, RunsFromJustBeforeItsStartToItsEndAndNamesItsSpeedAsABonus) {
    const DateTime start(2026, 1, 1, 10);
    const BoosterModel booster({start, start + 5min, 0.5f});
    // Both ends belong to the window: exactly two seconds ahead and exactly the end count as
    // running, and one millisecond further out on either side does not.
    const std::pair<TimeSpan, bool> moments[] = {
        {-2001ms, false}, {-2s, true}, {0s, true}, {5min, true}, {5min + 1ms, false},
    };
    for (const auto& [offset, isRunning] : moments) {
        EXPECT_EQ(booster.IsRunning(start + offset), isRunning) << offset.TotalMilliseconds();
    }
    // Half the time is twice the speed: the factory's modal reads "+100%".
    EXPECT_FLOAT_EQ(booster.ProductionSpeedBoost(), 1);
    // The bonus works out as value / (1 - value): 0.75 / 0.25 = 3, or +300%, and a value of 0
    // gives no bonus. It does not depend on the window, which is empty here.
    EXPECT_FLOAT_EQ(BoosterModel({start, start, 0.75f}).ProductionSpeedBoost(), 3);
    EXPECT_FLOAT_EQ(BoosterModel({start, start, 0}).ProductionSpeedBoost(), 0);
}

TEST_F(TownModels, CreaturesAreHousedByProductWithTheBestFirst) {
    const auto zib = [](const char* symbol, double production, double held) {
        return ZibDTO{ResourceDTO{symbol, production}, ResourceDTO{symbol, held}, {}, ZibMetaDTO{.Rarity = "Rare"}};
    };
    HalvoraDTO record{.Zibs = std::vector{zib("WATER", 5, 2.7), zib("FIRE", 1, 0), zib("WATER", 12, 1.6)}};
    record.Zibs->at(0).Meta->DisplayName = "Ripple";
    // The record has creatures but no production cycle yet, and without one no hut is built.
    EXPECT_TRUE(Get<HalvoraConverter>().Convert(record)->ZibHuts.IsEmpty());

    record.ZibProductionCycle = {Noon, 60'000};
    const auto hut = Get<HalvoraConverter>().Convert(record)->GetZibHutBySymbol("water");
    EXPECT_EQ(hut->Zibs[0]->ProductionAmount(), 12);
    EXPECT_EQ(hut->OutputPerCycle()->Amount.Value(), 17);
    // What each creature holds is rounded down by itself: 2.7 and 1.6 give 2 + 1 = 3, where
    // rounding their sum of 4.3 would give 4. The FIRE creature is housed elsewhere and counts
    // neither here nor in the 5 + 12 = 17 per cycle.
    EXPECT_EQ(hut->ComputeClaimableUnits(), 3);
    StorageModel storage;
    storage.AddClaimable(hut);
    EXPECT_EQ(storage.GetDeliveredUnits(), 3);
    EXPECT_EQ(storage.GetDeliveredXp(), 0) << "creatures bring no experience";
    EXPECT_EQ(storage.MaxOutputPerMinute->Amount.Value(), 0) << "creatures make no rate a minute";

    // Creatures that produce as much keep the order they came in.
    record.Zibs->push_back(zib("WATER", 5, 0));
    record.Zibs->back().Meta->DisplayName = "Drizzle";
    const auto equals = Get<HalvoraConverter>().Convert(record)->GetZibHutBySymbol("water");
    ASSERT_EQ(equals->Zibs.Count(), 3);
    EXPECT_EQ(equals->Zibs[1]->Meta.Value()->DisplayName.Value(), "Ripple");
    EXPECT_EQ(equals->Zibs[2]->Meta.Value()->DisplayName.Value(), "Drizzle");
    EXPECT_EQ(hut->MillisecondsPerCompletion(), 60'000);

    // The countdown shrinks as the cycle runs and stops at zero once it is over.
    SetTime(15s);
    EXPECT_EQ(hut->CurrentRemainingTimeInMilliseconds(), 45'000);
    EXPECT_FLOAT_EQ(hut->CurrentProgress(), 0.25f);
    SetTime(2min);
    EXPECT_EQ(hut->CurrentRemainingTimeInMilliseconds(), 0);

    // The cycle is over when its length has passed, and not a millisecond before.
    SetTime(59'999ms);
    EXPECT_FALSE(hut->ProductionCycle.IsFinishedCycle(Get<TimeProvider>()));
    SetTime(1min);
    EXPECT_TRUE(hut->ProductionCycle.IsFinishedCycle(Get<TimeProvider>()));
}

TEST_F(TownModels, ARecordThatDoesNotFitTheTownIsRefused) {
    // The defects in order: mines given as null, a mine without a definition, an id in the wrong
    // case, a level past the only one, a rarity in the wrong case, and a product that creatures
    // cannot be housed by. Ids and rarities in a record have to match exactly, unlike the symbol
    // that a hut is looked up by.
    const char* const towns[] = {
        R"({"mines": null})",
        R"({"mines": [{"id": "m"}]})",
        R"({"mines": [{"id": "m", "definition": {"id": "earth"}}]})",
        R"({"mines": [{"id": "m", "level": 1, "definition": {"id": "EARTH"}}]})",
        R"({"zibProductionCycle": {}, "zibs": [{"production": {"symbol": "FIRE"}, "meta": {"rarity": "rare"}}]})",
        R"({"zibProductionCycle": {}, "zibs": [{"production": {"symbol": "MUD"}, "meta": {"rarity": "Rare"}}]})",
    };
    for (const char* town : towns) {
        EXPECT_ANY_THROW(Get<HalvoraConverter>().Convert(ParseJson<HalvoraDTO>(town))) << town;
    }
    // A level beyond the definition's is refused as damaged, before anything looks it up.
    EXPECT_THROW(Get<MineConverter>().Convert({"mine", 1, 0, MineDefinitionDTO{"EARTH"}}), JsonException);
    // The level of the run is checked as well as the mine's own, since either is used to look up a
    // level definition.
    EXPECT_THROW(Get<MineConverter>().Convert({"mine", 0, 1, MineDefinitionDTO{"EARTH"}}), JsonException);
    EXPECT_THROW(Get<FactoryConverter>().Convert(Factory("factory", 2)), JsonException);
    EXPECT_THROW(Get<FactoryConverter>().Convert(Factory("factory", -1)), JsonException);
    // The plot exists, but it has no area at position 1.
    EXPECT_ANY_THROW(Get<AreaConverter>().Convert({.LandPlotPosition = 1, .LandPlotName = "Meadow"}));
    // A slot that is present but names no factory is refused. Only a missing optional stands for
    // an empty slot.
    EXPECT_ANY_THROW(Area({CraftingFactoryDTO()}));
}

// A record that leaves out a producer's run level or its boost runs the first level without a boost.
TEST_F(TownModels, AProducerWithoutItsRunLevelOrBoostRunsItsFirstLevelUnboosted) {
    SetTime(90s);
    const auto mine =
        Get<MineConverter>().Convert({.Id = "mine", .Definition = MineDefinitionDTO{"EARTH"}, .StartedAt = Noon});
    EXPECT_EQ(mine->CurrentRunLevel.Value(), 0);
    EXPECT_EQ(mine->BoostValue.Value(), 0);
    EXPECT_FALSE(mine->IsCurrentlyBoostedByAd.Value());
    // Nothing carried is given either, so 90 s leave just the one unit made in the first minute.
    EXPECT_EQ(mine->ComputeClaimableUnits(), 1);

    const auto factory =
        Get<FactoryConverter>().Convert({FactoryDTO{"factory", 1, FactoryDefinitionDTO{"MUD"}},
                                         FactoryCraftingStateDTO{.StartedAt = Noon}, std::vector<BoosterDTO>()});
    // The factory itself stands on level 1, but that is not taken over for its run: the run makes
    // the 4 units of level 0 and not the 10 of level 1.
    EXPECT_EQ(factory->CurrentRunLevel.Value(), 0);
    EXPECT_EQ(factory->CurrentRunLevelDefinition().RunOutput().Amount.Value(), 4);
}

// Only a product with building costs can be built, and a flexible area builds from the first level whatever its slot.
TEST_F(TownModels, AnAreaBuildsOnlyAProductWithCostsAndAFlexibleOneFromTheFirstLevel) {
    auto& configuration = Get<HalvoraConfigurationModel>();
    // The two prices differ so that a wrong choice shows: the flexible one is 3 EARTH, and the
    // fixed one is 5 EARTH from level 4 on.
    configuration.FactoryBuildingCosts = {
        FactoryBuildingCostModel(ParseJson<FactoryBuildingCostDTO>(R"({"symbol": "MUD",
        "flexibleBuildingCost": {"symbol": "EARTH", "amount": 3},
        "fixedBuildingCosts": [{"cost": {"symbol": "EARTH", "amount": 5}, "requiredLevel": 4}]})"))};
    const auto area = [&](const char* symbol) {
        return Get<AreaConverter>().Convert(
            {symbol, "area", std::vector<std::optional<CraftingFactoryDTO>>(), 0, 0, "plot", 0, "meadow"});
    };
    // The area's symbol differs from that of the building costs in case, and the two still match.
    const auto mud = area("mud");
    // The level of 0 and the price of 3 hold only for a flexible area, so the test stops here if
    // this is not one.
    ASSERT_TRUE(mud->IsFlexibleArea());
    EXPECT_TRUE(configuration.HasFactoryBuildingCosts(*mud));
    EXPECT_EQ(configuration.GetLevelForBuildingFactory(*mud, 0), 0);
    EXPECT_EQ(configuration.GetFactoryBuildCost(*mud, 0)->Amount.Value(), 3);
    EXPECT_FALSE(configuration.HasFactoryBuildingCosts(*area("CLAY")));
    EXPECT_FALSE(configuration.HasFactoryBuildingCosts(*area("")));
}

// The plots that show even while their event is not running are those marked so, in the content's order.
TEST_F(TownModels, OnlyThePlotsMarkedAlwaysVisibleAreListedAsSuch) {
    // The list already holds the fixture's Meadow, which is not marked. It must be missing from
    // the names collected below, though it makes the count of plots 4.
    auto& plots = Get<HalvoraConfigurationModel>().LandPlotDefinitions;
    for (const auto& [name, isAlwaysVisible] : {std::pair{"Blossom", true}, {"Frost", false}, {"Harvest", true}}) {
        plots.push_back(std::make_shared<LandPlotDefinitionModel>(
            LandPlotDefinitionDTO{.Name = name, .AlwaysVisible = isAlwaysVisible, .EventName = name}));
    }
    std::vector<std::string> names;
    for (const auto& plot : Get<HalvoraConfigurationModel>().GetAlwaysVisibleLandPlotDefinitions()) {
        names.push_back(plot->Name);
    }
    EXPECT_THAT(names, ElementsAre("Blossom", "Harvest"));
    EXPECT_EQ(plots.size(), 4);

    // A plot is found by its name, and an event's plots by the event's, whatever their case.
    const auto& content = Get<HalvoraConfigurationModel>();
    const auto frost = content.GetLandPlotDefinitionsByEventName("frost");
    ASSERT_EQ(frost.size(), 1);
    EXPECT_EQ(frost[0]->Name, "Frost");
    EXPECT_EQ(content.GetLandPlotDefinitionByName("harvest")->Name, "Harvest");
    // An unknown plot gives null, which callers have to check for, whereas an unknown kind of
    // factory throws.
    EXPECT_EQ(content.GetLandPlotDefinitionByName("Nowhere"), nullptr);
    // A producer's kind is found by its exact id, or by any case of it when asked so.
    EXPECT_THROW(content.GetFactoryDefinition("mud", Casing::Exact), std::runtime_error);
    EXPECT_EQ(content.GetFactoryDefinition("mud", Casing::Ignore)->Id, "MUD");
    EXPECT_EQ(content.GetMineDefinition("EARTH", Casing::Exact)->Id, "EARTH");
}

TEST(Highlights, AreStoredAndReadBackInOrder) {
    // Without a record the converter still returns a model, with an empty list, so the result can
    // be used without a check.
    EXPECT_TRUE(HighlightDeserializeConverter().Convert(std::nullopt)->HighlightedRecipes.IsEmpty());
    // MUD is given twice: duplicates survive both directions, so the list must not be turned into
    // a set.
    const auto model = HighlightDeserializeConverter().Convert(HighlightDTO{{"MUD", "CLAY", "MUD"}});
    EXPECT_THAT(model->HighlightedRecipes.Items(), ElementsAre("MUD", "CLAY", "MUD"));
    EXPECT_THAT(HighlightSerializeConverter().Convert(*model).HighlightedRecipes, ElementsAre("MUD", "CLAY", "MUD"));
}

// A damaged answer that leaves out a count, a share, a level, a coordinate or a factor reads it as none: no slot to
// build, nothing refunded, a slot open from the first level, the first row or column, no tokens for a resource.
TEST(TownRecords, AFieldMissingFromAnAnswerReadsAsZero) {
    const AreaDefinitionModel area(ParseJson<AreaDefinitionDTO>(R"({"type": "Factory", "symbol": "MUD"})"));
    EXPECT_EQ(area.FactorySlotsCount, 0);
    EXPECT_EQ(area.RefundFactor, 0);
    // A missing price is null and not a price of zero, so it has to be checked before use, unlike
    // the plain numbers above.
    EXPECT_EQ(area.Cost, nullptr);
    EXPECT_EQ(CoordinateModel(ParseJson<CoordinateDTO>(R"({"x": 3})")), CoordinateModel(3, 0));
    EXPECT_EQ(CoordinateModel(ParseJson<CoordinateDTO>(R"({"y": 4})")), CoordinateModel(0, 4));

    const ResourceMetadataModel resource(
        ParseJson<ResourceMetadataDTO>(R"({"symbol": "FIRE", "conversions": [{"symbol": "vor"}]})"));
    // The missing factor does not make the conversion disappear. It is still found, whatever the
    // case of its symbol, and has a factor of 0.
    EXPECT_EQ(resource.TryGetConversion("VOR")->Factor, 0);
    EXPECT_EQ(resource.Rank, 0);
    EXPECT_EQ(resource.ChainId, 0);
    EXPECT_TRUE(resource.IsInitialResource());

    const FactoryBuildingCostModel costs(ParseJson<FactoryBuildingCostDTO>(R"({"symbol": "MUD",
        "flexibleBuildingCost": {"symbol": "EARTH", "amount": 1}, "fixedBuildingCosts": [{"cost": {"symbol": "EARTH"}}]})"));
    // The cost in this entry lacks its amount as well, and the entry is kept all the same.
    EXPECT_EQ(costs.FixedBuildingCosts.at(0).RequiredLevel, 0);
}

} // namespace
} // namespace Trelk::Core
