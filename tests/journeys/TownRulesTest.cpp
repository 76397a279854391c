/*
 * Drives the town's controllers directly and checks that the client's own reckoning of balances,
 * runs and workers matches the server's. A test launches a prepared account, moves the clock with
 * Pass, acts, and then calls ExpectTheServerToAgree, which uploads the queued actions and compares
 * the figures before and after the reply. ExpectRefusal covers the opposite case, an action that
 * must throw and leave the figures alone. The last fixture builds on the same helpers to take
 * actions at random from a fixed seed, so a failing sequence can be repeated.
 */
#include "backend/clients/UserActionsBatchClient.h"
#include "platform/numerics/Uuid.h"
#include "platform/storage/Files.h"
#include "progression/clients/ResearchClient.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/ResearchTreeModel.h"
#include "sandbox/core/Context.h"
#include "sandbox/town/Town.h"
#include "state/controllers/AreaBoosterController.h"
#include "state/controllers/AreaController.h"
#include "state/controllers/FactoryController.h"
#include "state/controllers/HalvoraController.h"
#include "state/controllers/MineController.h"
#include "state/controllers/ResourceController.h"
#include "state/controllers/StorageController.h"
#include "state/controllers/ZibHutController.h"
#include "state/factories/PlotModelFactory.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/Game.h"

#include <random>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Plays the town through its controllers, against the sandbox.
class TownRules : public Game {
protected:
    ~TownRules() override {
        // The directory is set only by a test that edits the content; for the others there is
        // nothing to remove.
        if (!ContentDirectory.empty()) {
            std::filesystem::remove_all(ContentDirectory);
        }
    }

    /// The game's content with one passage of a file written otherwise, for the sandbox that starts next.
    void EditContent(const std::string& file, const std::string& from, const std::string& to) {
        // Copying to a directory with a fresh name leaves the real configuration untouched and
        // keeps runs side by side from sharing an edit. The sandbox must start after this, so the
        // call belongs before Launch.
        ContentDirectory = testing::TempDir() + "halvora-town-" + Uuid::V4();
        std::filesystem::copy(AssetPath("config"), ContentDirectory, std::filesystem::copy_options::recursive);
        auto text = Files::Read(ContentDirectory + "/" + file);
        // A passage that is no longer in the file has to stop here: replace at npos would throw,
        // with a far less telling message.
        ASSERT_NE(text.find(from), std::string::npos);
        // Only the first occurrence is replaced, so the passage must be long enough to single out
        // the intended entry.
        Files::Write(ContentDirectory + "/" + file, text.replace(text.find(from), from.size(), to));
    }

    AccountModel& Player() { return Resolve<AccountModel>(); }
    FactoryController& FactoryActions() { return Resolve<FactoryController>(); }
    MineController& MineActions() { return Resolve<MineController>(); }
    AreaModel& AreaOf(std::string_view symbol) {
        return *Resolve<LandPlotRepository>().GetAllAreasBySymbol(symbol).at(0);
    }
    MineModel& EarthMine() { return *Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0); }
    double Held(std::string_view symbol) { return GetValueBySymbol(Player().Resources, symbol); }

    /// Moves the clock without running a frame, and delivers what the factories have made, as their belts would.
    void Pass(TimeSpan span) {
        // Delivered once before the clock moves, for what is already made, and once after, for
        // what the span has added. The time provider is updated in between, or the second delivery
        // would still reckon with the old time.
        Deliver();
        Clock::Advance(span);
        Resolve<TimeProvider>().UpdateNowTime();
        Deliver();
    }

    // Claims all that the area's factories have delivered, added up over all of them. Units made
    // but not yet delivered are not in the sum, so Pass has to run first.
    void Claim(const AreaModel& area) {
        int units = 0;
        for (const auto& factory : area.PresentFactories()) {
            units += factory->GetDeliveredUnits();
        }
        FactoryActions().ClaimAreaOutput(area, area.PresentFactories(), units);
    }

    // Builds in the first empty slot, if there is one and its price can be paid. The slot is
    // tested first, so a full area pays nothing and no cost is looked up for slot -1. True means
    // that a factory really stands in the slot afterwards.
    bool TryBuild(AreaModel& area) {
        auto& town = Resolve<HalvoraController>();
        town.UpdateAreaPlots(area);
        const int slot = area.Factories.IndexOf(nullptr);
        if (slot < 0 || !town.TryBuyProducer(town.Configuration().GetFactoryBuildCost(area, slot))) {
            return false;
        }
        town.RebuildFactoryRuin(area, slot);
        return area.Factories[slot] != nullptr;
    }

    void Research(const AreaModel& area) {
        const auto research = Resolve<ResearchTreeModel>().GetById(area.Symbol.Value());
        Await(Resolve<ResearchClient>().StartResearch(research->Symbol));
        // The duration is in milliseconds; the two seconds on top put the claim clearly past the
        // end of the research. Advance is used here rather than Pass, so the game keeps running
        // meanwhile.
        Advance(std::chrono::milliseconds(research->Duration) + 2s);
        Await(Resolve<ResearchClient>().ClaimResearch(research->Symbol, area.Id, area.LandPlot.lock()->Id(),
                                                      area.LandPlotPosition));
    }

    // Takes a copy of the values, which later changes to the player leave as it is. Power is not
    // among them; ExpectRefusal compares it separately.
    std::map<std::string, double> Figures() {
        std::map<std::string, double> figures{{"experience", Player().ExperiencePoints.Value().ToDouble()},
                                              {"workers", Player().AssignedNormalWorkers.Value()}};
        for (const auto& resource : Player().Resources) {
            figures[resource->Id()] = resource->Amount.Value();
        }
        return figures;
    }

    /// Uploads the actions, and expects the reply to change nothing that the client has worked out.
    void ExpectTheServerToAgree() {
        // Both must be read before Sync, because the reply overwrites the player's figures.
        const auto computed = Figures();
        const DateTime before = Player().UpdatedAt;
        Sync();
        // Without a newer time stamp no reply has been applied, and the loop below would compare
        // the client's figures with themselves and pass.
        ASSERT_GT(Player().UpdatedAt, before) << "No reply was applied";
        for (const auto& [name, value] : Figures()) {
            EXPECT_NEAR(computed.at(name), value, 1e-6) << name;
        }
    }

    void ExpectRefusal(const std::string& message, const std::function<void()>& action) {
        // Taken before the action, so that a refusal which comes after part of the price was paid
        // shows up as a difference.
        const auto figures = Figures();
        const float power = Player().Power.Value();
        EXPECT_THAT(action, ThrowsMessage<std::exception>(HasSubstr(message)));
        EXPECT_EQ(Figures(), figures) << message;
        EXPECT_EQ(Player().Power.Value(), power) << message;
    }

private:
    // Hands each factory the units that its progress reports as newly produced. GetDeliveredUnits,
    // and with it Claim, depends on this having run.
    void Deliver() {
        for (const auto& factory : Resolve<LandPlotRepository>().GetAllFactories()) {
            ProductionProgressData progress;
            if (FactoryActions().UpdateProductionProgress(factory, progress)) {
                factory->AddDeliveredUnits(progress.ProducedUnits);
            }
        }
    }
};

TEST_F(TownRules, ANewPlayerMinesBuildsProducesAndLevelsUp) {
    Launch();
    Resolve<HalvoraController>().RebuildMineRuin("earth");
    Resolve<HalvoraController>().BuildMine("earth");
    const double before = Held("EARTH");
    MineActions().StartMine(EarthMine());
    // Fifteen units in thirty seconds: the first one alone is there to claim after three.
    Pass(3s);
    MineActions().ClaimMineOutput(EarthMine());
    // Thirty seconds for fifteen units is one every two seconds: after three seconds one is
    // finished and the second is not.
    EXPECT_EQ(Held("EARTH") - before, 1);
    ExpectRefusal("Mine is already running", [&] { MineActions().StartMine(EarthMine()); });
    Pass(1min);
    MineActions().ClaimMineOutput(EarthMine());
    ExpectRefusal("Nothing to Claim on Mine", [&] { MineActions().ClaimMineOutput(EarthMine()); });
    // The two claims together make exactly one run: 1 early and 14 after the end give 15.
    EXPECT_EQ(Held("EARTH") - before, EarthMine().Output.Value()->Amount.Value());
    ExpectTheServerToAgree();

    // A run left unclaimed is carried into the next, and claimed at that run's very start it is claimed once.
    MineActions().StartMine(EarthMine());
    Pass(1min);
    // The first run ended within the minute and nobody claimed it, so this start has to keep its
    // units. The claim straight after brings one run's output, as the new run has made nothing
    // yet.
    MineActions().StartMine(EarthMine());
    const double carried = Held("EARTH");
    MineActions().ClaimMineOutput(EarthMine());
    EXPECT_EQ(Held("EARTH") - carried, EarthMine().Output.Value()->Amount.Value());
    ExpectRefusal("Nothing to Claim on Mine", [&] { MineActions().ClaimMineOutput(EarthMine()); });
    ExpectTheServerToAgree();

    // The gift is made on the server, and the client holds it only after the Sync.
    Backend().Give("EARTH", 500);
    Sync();
    auto& area = AreaOf("MUD");
    Research(area);
    ASSERT_TRUE(TryBuild(area));
    const int slots = area.Factories.Count();
    int made = 0;
    // Runs and claims the one factory until the area offers a further slot. The bound of 200 units
    // ends the loop if that does not happen, and the check after it then fails.
    while (area.Factories.Count() == slots && made < 200) {
        FactoryActions().StartFactory(area, *area.Factories[0]);
        Pass(1min);
        Claim(area);
        made += area.Factories[0]->GetProductionData().OutputAmount;
    }
    EXPECT_GT(area.Factories.Count(), slots);
    // The new player began without mud, so the balance is the sum of all the claims, and the
    // proficiency has counted the same units.
    EXPECT_EQ(Held("MUD"), made);
    EXPECT_EQ(Resolve<ProficiencyModel>().GetById("MUD")->CollectedAmount.Value(), made);
    ExpectTheServerToAgree();

    // The mine's first upgrade costs six mud and yields thirty-two a run from then on.
    MineActions().UpgradeMine(EarthMine());
    EXPECT_EQ(EarthMine().Level.Value(), 1);
    EXPECT_EQ(EarthMine().Output.Value()->Amount.Value(), 32);
    EXPECT_EQ(Held("MUD"), made - 6);
    ExpectTheServerToAgree();

    // A run spends its point of power, and the first unit that it delivers, three in fifteen seconds, can be claimed
    // on its own.
    const float power = Player().Power.Value();
    FactoryActions().StartFactory(area, *area.Factories[0]);
    // The point of power is taken at the start of the run, not at its end or at the claim.
    EXPECT_EQ(Player().Power.Value(), power - 1);
    Sync();
    // Three units in fifteen seconds are one every five, so after six seconds there is one to
    // claim.
    Pass(6s);
    EXPECT_TRUE(FactoryActions().ReadyToClaim(area.PresentFactories()));
    const double mud = Held("MUD");
    Claim(area);
    EXPECT_EQ(Held("MUD") - mud, 1);
    ExpectTheServerToAgree();
}

TEST_F(TownRules, CarriedAndOfflineUnitsAreClaimableAfterARestart) {
    Launch("mid");
    Backend().Give("EARTH", 1000);
    Sync();
    for (int run = 0; run < 2; ++run) {
        // Ten minutes pass before each start, so the second start finds the first run finished and
        // unclaimed and carries its units along.
        Pass(10min);
        MineActions().StartMine(EarthMine());
        FactoryActions().StartFactory(AreaOf("MUD"), *AreaOf("MUD").Factories[0]);
    }
    Sync();
    // Moves the clock alone, with no delivery on the client: the second run has to be found
    // finished by the restarted game.
    Clock::Advance(3h);
    Restart();

    const auto factory = AreaOf("MUD").Factories[0];
    // One carried run and one finished while the game was closed make twice the output, for the
    // mine and the factory alike.
    EXPECT_EQ(EarthMine().ComputeClaimableUnits(), 2 * EarthMine().Output.Value()->Amount.Value());
    EXPECT_EQ(factory->ComputeClaimableUnits(), 2 * factory->Output->Amount.Value());
}

TEST_F(TownRules, ARunKeepsItsWorkersAndItsLevelUntilAWorkerLeaves) {
    Launch("mid");
    auto& area = AreaOf("CLAY");
    auto& factory = *area.Factories[0];
    auto& workers = Resolve<AreaBoosterController>();
    FactoryActions().StartFactory(area, factory);
    // Kept from the start of the run, to compare with after workers and level have changed.
    const float length = factory.CurrentDurationInMilliseconds();
    const double rate = factory.OutputPerMinute();
    Pass(TimeSpan::FromMilliseconds(length / 3));

    workers.SetBooster(area, 2, 0);
    EXPECT_GT(factory.OutputPerMinute(), rate);
    FactoryActions().UpgradeFactory(factory);
    // Neither the two workers nor the upgrade shortens the run already going, although the rate
    // shown has gone up.
    EXPECT_EQ(factory.CurrentDurationInMilliseconds(), length);
    ExpectRefusal("Factory is already running", [&] { FactoryActions().StartFactory(area, factory); });

    const double inputs = Held("MUD");
    // Going from two workers to one ends the run early. Part of the mud paid for it comes back,
    // and the units already delivered can still be claimed.
    workers.SetBooster(area, 1, 0);
    EXPECT_FALSE(factory.IsRunning());
    EXPECT_GT(Held("MUD"), inputs);
    Claim(area);
    ExpectTheServerToAgree();
}

TEST_F(TownRules, AWorkerJoiningBesideAnEventWorkerLeavesTheRunGoing) {
    Launch("mid");
    auto& area = AreaOf("CLAY");
    auto& factory = *area.Factories[0];
    auto& workers = Resolve<AreaBoosterController>();
    // The first number counts normal workers and the second event workers. Both are the new totals
    // for the area, not additions to it.
    workers.SetBooster(area, 0, 1);
    EXPECT_EQ(area.EventBoosterAmount.Value(), 1);
    FactoryActions().StartFactory(area, factory);
    Pass(TimeSpan::FromMilliseconds(factory.CurrentDurationInMilliseconds() / 3));

    workers.SetBooster(area, 1, 1);
    EXPECT_TRUE(factory.IsRunning());
    EXPECT_EQ(area.TotalAssignedBoosters(), 2);
    // An event worker speeds the next run as much as any other.
    const float mixed = factory.NextProductionTimeBoostFactor();
    // Two normal workers instead of one of each: the total is the same, and so must be the boost.
    workers.SetBooster(area, 2, 0);
    EXPECT_FLOAT_EQ(factory.NextProductionTimeBoostFactor(), mixed);

    // An area takes workers up to its limit, and the account up to its last one, counting those already there.
    auto& configuration = Resolve<AreaBoosterConfigurationModel>();
    const int limit = configuration.LimitPerArea();
    // Sets the account's total so that the next call uses up its last worker. With a limit of 4,
    // two workers here and two elsewhere, it is 4 - 2 + 4 - 1 = 5. Three normal workers here then
    // make 5 on the account, and the event worker brings the area to 4 without counting towards
    // the account.
    configuration.UnlockedAmount = Player().AssignedNormalWorkers.Value() - area.BoosterAmount.Value() + limit - 1;
    workers.SetBooster(area, limit - 1, 1);
    EXPECT_EQ(area.TotalAssignedBoosters(), limit);
    EXPECT_EQ(Player().AssignedNormalWorkers.Value(), configuration.UnlockedAmount);
}

TEST_F(TownRules, ARefusedActionChangesNothingAndSendsNothing) {
    Launch("late");
    auto& area = AreaOf("MUD");
    auto& factory = *area.Factories[0];
    auto& workers = Resolve<AreaBoosterController>();

    // The shortages are written straight into the client's model, and nothing is synced in this
    // test, so a reply cannot undo them.
    Player().RequireResource("EARTH").Amount.Set(1);
    ExpectRefusal("Insufficient resources: ", [&] { FactoryActions().StartFactory(area, factory); });
    // Earth is still at 1, so the lack of power has to be named even while a resource is short as
    // well.
    Player().Power.Set(0.5f);
    ExpectRefusal("Insufficient power (0.5)", [&] { FactoryActions().StartFactory(area, factory); });
    // At level 0 an upgrade is on offer, so its cost exists and the refusal can only come from the
    // balance.
    factory.Level.Set(0);
    ASSERT_TRUE(factory.UpgradeCost);
    const auto& cost = *factory.UpgradeCost;
    auto& paidWith = Player().RequireResource(cost.Symbol.Value());
    const double held = paidWith.Amount.Value();
    // One below the cost is the closest balance that must still be refused.
    paidWith.Amount.Set(cost.Amount.Value() - 1);
    ExpectRefusal("Not enough Resources to Upgrade Factory", [&] { FactoryActions().UpgradeFactory(factory); });
    auto& town = Resolve<HalvoraController>();
    EXPECT_FALSE(town.TryBuyProducer(MakeResource(cost.Symbol.Value(), cost.Amount.Value())));
    EXPECT_EQ(paidWith.Amount.Value(), cost.Amount.Value() - 1);
    paidWith.Amount.Set(held);
    ExpectRefusal("The town has no mine of SAND", [&] { town.BuildMine("SAND"); });
    // Levels count from 0, so the last one is the number of levels less one. The balance was
    // restored above, which leaves the level as the reason for the refusal.
    factory.Level.Set(static_cast<int>(factory.Definition->Levels.size()) - 1);
    ExpectRefusal("last level", [&] { FactoryActions().UpgradeFactory(factory); });
    ExpectRefusal("Nothing to claim in area MUD", [&] { Claim(area); });
    // Three normal and two event workers make the 5 of the message.
    ExpectRefusal("Number of workers 5 exceeds the limit 4", [&] { workers.SetBooster(area, 3, 2); });
    Player().AssignedNormalWorkers.Set(7);
    // Two keep within the area's limit of 4, so it is the account that refuses: 7 assigned and 2
    // more make 9 against 8.
    ExpectRefusal("Number of workers 9 exceeds the total amount 8", [&] { workers.SetBooster(area, 2, 0); });
    ExpectRefusal("Area is not flexible", [&] { Resolve<AreaController>().AssignSymbolToArea(area, "CLAY"); });
    ExpectRefusal("Only flexible areas can be bought", [&] { Resolve<AreaController>().BuyArea(area); });

    auto& hut = *Resolve<HalvoraModel>().GetZibHutBySymbol("WATER");
    hut.Zibs[0]->SetClaimableAmount(1000);
    // Gives the factory four units to claim, as the hut got its own above, so that only the
    // missing balance can stop the claims.
    factory.UnclaimedUnitsBeforeCurrentRun.Set(4);
    factory.SetDeliveredUnits(4);
    Player().Resources.RemoveIf([](const auto& held) { return held->Id() == "MUD" || held->Id() == "WATER"; });
    ExpectRefusal("no resource MUD", [&] { Claim(area); });
    ExpectRefusal("no resource WATER", [&] { Resolve<ZibHutController>().ClaimZibHutOutput(hut); });
    // The claims must fail before they take anything: the units are still there although no
    // balance could receive them.
    EXPECT_EQ(factory.GetDeliveredUnits(), 4);
    EXPECT_GE(hut.ComputeClaimableUnits(), 1000);
    // Covers all the refusals above at once: a single one that had queued its action would show
    // here.
    EXPECT_FALSE(Resolve<UserActionsBatchClient>().HasSomethingToSend());
}

TEST_F(TownRules, AStoragePassesOverAnEmptyMineAndAHutFillsWithTheCycle) {
    Launch("mid");
    // An area of the test's own, belonging to no plot, so its storage can be filled with whatever
    // claimables a case needs.
    AreaModel area("area", nullptr, 0, AreaOf("EARTH").Definition);
    area.Storage.Type.Set(AreaType::Mine);
    // This mine is created here and not started, so it stays empty beside the town's own mine for
    // all the claims that follow.
    area.Storage.AddClaimable(Resolve<PlotModelFactory>().CreateMine(EarthMine().Definition));
    area.Storage.AddAllClaimables(Resolve<HalvoraModel>().GetMinesBySymbol("EARTH"));
    auto& storage = Resolve<StorageController>();
    // With every mine empty the claim is refused; passing over an empty one needs at least one
    // other with units.
    ExpectRefusal("Nothing to Claim on Mine", [&] { storage.ClaimOutput(area, 0); });

    MineActions().StartMine(EarthMine());
    Advance(70s);
    // Also the base for the water further down, so the hut's first claim is measured from here.
    const auto before = Figures();
    storage.ClaimOutput(area, area.Storage.GetDeliveredUnits());
    EXPECT_GT(Held("EARTH"), before.at("EARTH"));

    // A mine that has mined a single unit since is claimed, and the empty one beside it is passed over.
    ASSERT_TRUE(AdvanceUntil([&] { return EarthMine().ComputeClaimableUnits() > 0; }));
    ASSERT_EQ(EarthMine().ComputeClaimableUnits(), 1);
    const double earth = Held("EARTH");
    const int single = area.Storage.GetDeliveredUnits();
    storage.ClaimOutput(area, single);
    EXPECT_EQ(Held("EARTH") - earth, single);

    const auto hut = Resolve<HalvoraModel>().GetZibHutBySymbol("WATER");
    area.Storage.RemoveAllClaimables();
    area.Storage.Type.Set(AreaType::ZibHut);
    area.Storage.AddClaimable(hut);
    storage.ClaimOutput(area, area.Storage.GetDeliveredUnits());
    EXPECT_EQ(Held("WATER") - before.at("WATER"), hut->OutputPerCycle()->Amount.Value());
    ExpectTheServerToAgree();

    // A claim at the hut itself takes all that its creatures hold and leaves none of it behind.
    hut->Zibs[0]->SetClaimableAmount(3);
    const double water = Held("WATER");
    const int claimable = hut->ComputeClaimableUnits();
    Resolve<ZibHutController>().ClaimZibHutOutput(*hut);
    // Measured against the balance before the claim, and the hut must then be empty, so units are
    // neither lost nor left to be claimed twice.
    EXPECT_EQ(Held("WATER") - water, claimable);
    EXPECT_EQ(hut->ComputeClaimableUnits(), 0);
    ExpectRefusal("Nothing to claim in hut WATER", [&] { Resolve<ZibHutController>().ClaimZibHutOutput(*hut); });
    hut->Zibs[0]->SetClaimableAmount(1);
    Resolve<ZibHutController>().ClaimZibHutOutput(*hut);
    // Still counted from the balance before the previous claim, hence that claim's units plus this
    // one.
    EXPECT_EQ(Held("WATER") - water, claimable + 1) << "a single unit is claimed";
}

TEST_F(TownRules, ReassigningAnAreaSettlesItsOutputItsWorkersAndItsCosts) {
    // A first level may list a cost, which nobody pays: building a factory is paid apart, so none of it comes back.
    EditContent(
        "factories.json", R"({"cost": [], "input": [{"symbol": "STONE", "amount": 4}, {"symbol": "CERAMICS")",
        R"({"cost": [{"symbol": "CEMENT", "amount": 3}], "input": [{"symbol": "STONE", "amount": 4}, {"symbol": "CERAMICS")");
    // The sandbox reads the edited content only when it starts, so the launch comes after the
    // edit.
    Launch("late");
    auto& areas = Resolve<AreaController>();
    const auto all = Resolve<LandPlotRepository>().GetAllAreas();
    auto& area = **std::ranges::find_if(all, [](const auto& candidate) { return candidate->IsFlexibleArea(); });
    if (area.IsLocked.Value()) {
        areas.BuyArea(area);
    }
    areas.AssignSymbolToArea(area, "CEMENT");
    // Taken once the area is bought and has its symbol, so the price of the area stays out of the
    // refund reckoned below.
    const auto before = Figures();
    ASSERT_TRUE(TryBuild(area));
    // Held in a local, because the reassignment empties the area's list while the output is still
    // needed for the last sums.
    const auto factory = area.Factories[0];
    FactoryActions().UpgradeFactory(*factory);
    const auto paid = Figures();

    Resolve<AreaBoosterController>().SetBooster(area, 2, 0);
    FactoryActions().StartFactory(area, *factory);
    // Long enough for the run to finish, so its whole output is waiting when the area is given up.
    Pass(1h);
    const auto waiting = Figures();
    // No symbol at all clears the area: the waiting output is credited, the workers go back and
    // part of the costs is returned.
    areas.AssignSymbolToArea(area, std::nullopt);

    // Counts the cement that was really spent between the two snapshots. Had 10 gone at a factor
    // of 0.5, 5 would come back. The listed 3 were not paid, so refunding them too would make the
    // balance below too high.
    const double refund = (before.at("CEMENT") - paid.at("CEMENT")) * area.Definition->RefundFactor;
    EXPECT_GT(refund, 0);
    EXPECT_EQ(Held("CEMENT") - waiting.at("CEMENT"), factory->Output->Amount.Value() + refund);
    EXPECT_EQ(Player().AssignedNormalWorkers.Value(), before.at("workers"));
    EXPECT_EQ(area.TotalAssignedBoosters(), 0);
    EXPECT_TRUE(area.Factories.IsEmpty());
    ExpectTheServerToAgree();
}

TEST_F(TownRules, AFlexibleAreaIsBoughtOnceForItsCost) {
    Launch("late");
    const auto all = Resolve<LandPlotRepository>().GetAllAreas();
    const auto flexible = *std::ranges::find_if(all, [](const auto& candidate) { return candidate->IsFlexibleArea(); });
    // The plot and the position identify the area across the restart, after which it has to be
    // looked up afresh.
    const std::string plotId = flexible->LandPlot.lock()->Id();
    const int position = flexible->LandPlotPosition;
    // On the server the area was never bought, so the game opens with it locked.
    Backend().As(Uid(), [&](const Sandbox::Context& player) {
        for (auto& plot : player.Own<Sandbox::Town>().Plots) {
            std::erase_if(plot.Areas,
                          [&](const auto& held) { return plot.Id == plotId && held.LandPlotPosition == position; });
        }
    });
    Restart();
    const auto areas = Resolve<LandPlotRepository>().GetAllAreas();
    auto& area = **std::ranges::find_if(areas, [&](const auto& candidate) {
        return candidate->LandPlot.lock()->Id() == plotId && candidate->LandPlotPosition == position;
    });
    ASSERT_TRUE(area.IsLocked.Value());

    auto& actions = Resolve<AreaController>();
    const auto& cost = *area.Definition->Cost;
    // A free area would make the refusal and the deduction below meaningless.
    ASSERT_GT(cost.Amount.Value(), 0);
    auto& paidWith = Player().RequireResource(cost.Symbol.Value());
    const double held = paidWith.Amount.Value();
    paidWith.Amount.Set(cost.Amount.Value() - 1);
    ExpectRefusal("Insufficient resources to buy area", [&] { actions.BuyArea(area); });
    EXPECT_TRUE(area.IsLocked.Value());
    paidWith.Amount.Set(held);

    actions.BuyArea(area);
    EXPECT_FALSE(area.IsLocked.Value());
    EXPECT_EQ(Held(cost.Symbol.Value()), held - cost.Amount.Value());
    ExpectRefusal("Area is already unlocked", [&] { actions.BuyArea(area); });
    ExpectTheServerToAgree();
    // The reply has been applied by now, so the server too regards the area as bought.
    EXPECT_FALSE(area.IsLocked.Value());
}

/// Takes actions by chance, among those that the town's views would offer.
class RandomPlay : public TownRules, public testing::WithParamInterface<const char*> {
protected:
    // Gives 0 up to limit - 1. The limit must be above zero, since a remainder by zero is
    // undefined; callers rule out empty lists first.
    int Below(int limit) { return static_cast<int>(_chance() % limit); }

    /// False when the chosen action is not on offer.
    bool TryAnAction() {
        const auto areas = Resolve<LandPlotRepository>().GetAllAreas();
        auto& area = *areas[Below(static_cast<int>(areas.size()))];
        if (area.LandPlot.lock()->IsLocked.Value()) {
            return false;
        }
        // Whichever mine area was drawn, the action goes to the earth mine.
        if (area.Definition->Type == AreaType::Mine) {
            return TryWith(EarthMine());
        }
        // One draw in four on a flexible area changes its purpose; the others go on to its
        // factories, or to building one where there are none.
        if (area.IsFlexibleArea() && Below(4) == 0) {
            return TryToReassign(area);
        }
        const FactoryList factories = area.PresentFactories();
        if (factories.empty()) {
            return area.IsFlexibleArea() && TryBuild(area);
        }
        return TryWith(area, *factories[Below(static_cast<int>(factories.size()))]);
    }

private:
    // The condition is worked out by the caller, while the action runs only if it holds. Anything
    // inside the action, such as drawing from a list that may be empty, is therefore skipped when
    // it is not on offer.
    static bool DoIf(bool isOffered, const std::function<void()>& action) {
        if (isOffered) {
            action();
        }
        return isOffered;
    }

    bool TryWith(MineModel& mine) {
        switch (Below(3)) {
        case 0:
            return DoIf(!mine.IsInProgress(), [&] { MineActions().StartMine(mine); });
        case 1:
            return DoIf(mine.ComputeClaimableUnits() > 0, [&] { MineActions().ClaimMineOutput(mine); });
        default:
            return DoIf(!mine.MaxLevelReached() && Player().HasSufficientResources(mine.CurrentUpgradeCost()),
                        [&] { MineActions().UpgradeMine(mine); });
        }
    }

    bool TryWith(AreaModel& area, FactoryModel& factory) {
        // The cases are weighted: of eight draws one upgrades, one builds, one sets workers, two
        // claim and three start a run.
        switch (Below(8)) {
        case 0:
            return DoIf(!factory.MaxLevelReached() && Player().HasSufficientResources(factory.UpgradeCost),
                        [&] { FactoryActions().UpgradeFactory(factory); });
        case 1:
            return TryBuild(area);
        case 2:
            return TryToSetWorkers(area);
        case 3:
        case 4:
            return DoIf(FactoryActions().ReadyToClaim(area.PresentFactories()), [&] { Claim(area); });
        default:
            return DoIf(!factory.IsRunning() && Player().HasSufficientResources(factory.EffectiveInputCost()) &&
                            Player().HasPower(static_cast<float>(factory.CurrentLevelDefinition().BatteryCost)),
                        [&] { FactoryActions().StartFactory(area, factory); });
        }
    }

    bool TryToSetWorkers(AreaModel& area) {
        const auto& workers = Resolve<AreaBoosterConfigurationModel>();
        // One above the limit, so the draw covers 0 up to the limit itself; 0 takes all normal
        // workers away, which can end a run.
        const int count = Below(workers.LimitPerArea() + 1);
        // The workers already here are replaced, not added to, so they are taken off first. With 7
        // assigned, 2 of them here, and 8 unlocked, 5 are elsewhere: a count of 3 is offered and 4
        // is not.
        const int elsewhere = Player().AssignedNormalWorkers.Value() - area.BoosterAmount.Value();
        return DoIf(elsewhere + count <= workers.UnlockedAmount,
                    [&] { Resolve<AreaBoosterController>().SetBooster(area, count, 0); });
    }

    bool TryToReassign(AreaModel& area) {
        auto& areas = Resolve<AreaController>();
        // A locked area can only be bought; it gets a symbol in some later turn.
        if (area.IsLocked.Value()) {
            return DoIf(Player().HasSufficientResources(area.Definition->Cost), [&] { areas.BuyArea(area); });
        }
        auto symbols = Resolve<ResourceController>().GetSymbolsAssignableToFlexibleAreas().Researched;
        const auto fixed = Resolve<GameResourcesMetadataModel>().GetSymbolsFromFixedAreas();
        // Symbols that have fixed areas of their own are left out, so a flexible area is given
        // only the others.
        std::erase_if(symbols, [&](const auto& symbol) { return std::ranges::count(fixed, symbol) > 0; });
        return DoIf(!symbols.empty(),
                    [&] { areas.AssignSymbolToArea(area, symbols[Below(static_cast<int>(symbols.size()))]); });
    }

    // With a constant seed each account plays the same draws on every run, and a failure comes
    // back at the same batch.
    std::mt19937 _chance{7};
};

TEST_P(RandomPlay, NoBatchReplyMovesABalance) {
    Launch(GetParam());
    // Stops at the first batch with a failure, as later ones would start from figures that already
    // differ.
    for (int batch = 0; batch < 30 && !HasFailure(); ++batch) {
        SCOPED_TRACE(batch);
        // Only actions really taken count, as true adds one and false nothing. Time passes before
        // each attempt, taken or not, by 1 to 6000 milliseconds, so runs go on and new actions
        // come on offer.
        for (int taken = 0; taken < 12; taken += TryAnAction()) {
            Pass(std::chrono::milliseconds(1 + Below(6000)));
        }
        ExpectTheServerToAgree();
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, RandomPlay, testing::Values("mid", "late"));

} // namespace
} // namespace Trelk::Testing
