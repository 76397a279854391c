#include "chain/models/OnChainTokenModel.h"
#include "masterpieces/controllers/EventSchedule.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "platform/async/Frame.h"
#include "progression/models/ResearchProgress.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/clients/AccountClient.h"
#include "state/clients/UnlockClient.h"
#include "state/controllers/BatteryController.h"
#include "state/controllers/IBatteryFillModal.h"
#include "state/controllers/IRewardedAdOffers.h"
#include "state/converters/AccountConverter.h"
#include "state/converters/BalancingConverters.h"
#include "state/models/AdWatchCountModel.h"
#include "state/models/GameResourcesMetadataModel.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class AccountRules : public testing::Test, public Owner {
protected:
    // The balancing has to be filled before the first Apply, whose converter is given it. It sets
    // level thresholds of 0, 100 and 250, a cap of 10 power, and one point back every 60 s. The
    // account then starts with a full battery, 8 EARTH and 1 MUD, and the tests count from these
    // numbers.
    AccountRules() {
        Clock::Freeze(DateTime(2026, 1, 1));
        const AccountLevelConverter levels;
        balancing.UpdateFrom(*GameBalancingConverter(levels).Convert(ParseJson<GameBalancingDTO>(R"({
            "levels": [{"index": "0", "points": 0}, {"index": "1", "points": 100}, {"index": "2", "points": 250}],
            "gameConfiguration": {"maxPower": 10, "powerPerRefill": 1, "millisecondsToRefill": 60000}})")));
        Apply(R"({"power": 10, "resources": [{"symbol": "EARTH", "amount": 8}, {"symbol": "MUD", "amount": 1}]})");
    }

    // The clock is frozen through static calls, so the freeze would outlast this fixture if it
    // were not released.
    ~AccountRules() override { Clock::Release(); }

    /// Applies a snapshot with these members, and the required lists empty unless given.
    void Apply(std::string_view members) {
        // The members are read over this record, so whatever they leave out keeps the value given
        // here.
        auto record =
            ParseJson<AccountDTO>(R"({"claimedMasterpieceIds": [], "eventBoosters": [], "adWatchCounts": []})");
        ReadInto(Json::Parse(members), record);
        account.UpdateFrom(*AccountConverter(balancing).Convert(record));
    }

    // Moves in steps of one second, with the clock ahead of the frame so that each frame sees the
    // new time. Waits and refills thus get a frame per second instead of one large jump.
    static void Pass(std::chrono::seconds span) {
        for (auto passed = 0s; passed < span; passed += 1s) {
            Clock::Advance(1s);
            Frame::Step(1s);
        }
    }

    // Gives 0 for a symbol that the account does not hold.
    double Held(std::string_view symbol) const { return GetValueBySymbol(account.Resources, symbol); }

    // Declared before the account, which is constructed from it.
    GameBalancingModel balancing;
    AccountModel account{balancing};
};

TEST_F(AccountRules, TheLevelFollowsTheExperience) {
    std::vector<int> announced;
    account.SubscribeToLevelIndex(Life(), balancing.Levels, [&](int level) { announced.push_back(level); });

    // Walks across the thresholds in both directions: 250 itself already counts as level 2, 99 is
    // still level 0, and points below the first threshold give -1.
    for (const auto [points, level] : {std::pair{99, 0}, {300, 2}, {250, 2}, {100, 1}, {-1, -1}}) {
        account.ExperiencePoints.Set(points);
        EXPECT_EQ(account.LevelIndex.Value(), level) << points;
    }
    // Only changes are announced. Level 0 at 99 points matches the starting level, and 250 stays
    // in the level that 300 had reached, so five settings give three calls.
    EXPECT_THAT(announced, ElementsAre(2, 1, -1));
}

// Levels are the same level when the server gives them the same index, whatever their thresholds.
TEST(AccountLevels, AreMatchedByTheirIndex) {
    const AccountLevelModel first{"1", 100};
    EXPECT_EQ(first, (AccountLevelModel{"1", 250}));
    EXPECT_NE(first, (AccountLevelModel{"2", 100}));
}

TEST_F(AccountRules, PowerRefillsPeriodByPeriodUpToTheCap) {
    // The refused spending must leave the 10 points untouched, since the steps below count down
    // from them.
    EXPECT_THAT([&] { account.DecreasePowerBy(11); },
                ThrowsMessage<std::runtime_error>(StrEq("Insufficient power (10) cannot decrease by 11")));
    account.DecreasePowerBy(1);
    Pass(40s);
    account.DecreasePowerBy(2);
    EXPECT_EQ(account.TryCalculateFullPowerRefillTimeInSecond(), 200);

    // The second spending did not restart the countdown. With 40 s gone before it, these 21 s pass
    // the 60 s mark and bring 7 points up to 8.
    Pass(21s);
    EXPECT_EQ(account.Power.Value(), 8);
    // Long enough for five refills, but only two points are missing, so power stops at 10 and the
    // countdown rests at 0.
    Pass(300s);
    EXPECT_EQ(account.Power.Value(), 10);
    EXPECT_EQ(account.MillisecondsUntilRefill.Value(), 0);

    // A battery's fill adds its amount at once, and also stops at the cap.
    account.DecreasePowerBy(3);
    account.IncreasePowerBy(2);
    EXPECT_EQ(account.Power.Value(), 9);
    account.IncreasePowerBy(5);
    EXPECT_EQ(account.Power.Value(), 10);
}

TEST_F(AccountRules, ASpentUnitOfPowerComesBackOnTheMillisecondOfItsRefill) {
    account.DecreasePowerBy(1);
    Pass(59s);
    // Adds 999 steps of one millisecond to the 59 s, reaching 59.999 s. The point must still be
    // missing then and come with the very next step, so neither rounding nor many tiny frames may
    // shift the refill.
    for (int millisecond = 1; millisecond < 1000; ++millisecond) {
        Clock::Advance(1ms);
        Frame::Step(1ms);
    }
    EXPECT_EQ(account.Power.Value(), 9);
    Clock::Advance(1ms);
    Frame::Step(1ms);
    EXPECT_EQ(account.Power.Value(), 10);
    EXPECT_EQ(account.MillisecondsUntilRefill.Value(), 0);
}

// Answers from its public fields, so a test sets the ad conditions by assigning to them.
class AdOffers : public IRewardedAdOffers {
public:
    bool IsSupported() const override { return Supported; }
    int BatteryFillValue() const override { return Fill; }
    float MineBoostValue() const override { return 0; }

    bool Supported = true;
    int Fill = 1;
};

/// Notes each placement that it is opened for; it shows only while a test says so.
class BatteryFillModal : public IBatteryFillModal {
public:
    // Opening does not set Shown, so later offers are not blocked by earlier ones and each can be
    // counted.
    void Open(const std::string& placement) override { Placements.push_back(placement); }
    bool IsOpen() const override { return Shown; }

    std::vector<std::string> Placements;
    bool Shown = false;
};

TEST_F(AccountRules, PowerIsOfferedOnlyWhereAnAdGivesSomeAndNoOfferIsOpen) {
    struct Case {
        const char* Name;
        bool Supported;
        int Fill;
        bool AlreadyOpen;
        bool Opens;
    };
    // Each row after the first changes one condition from the row that opens, so a failure points
    // to that condition. The battery is full in all of them, which shows that an offer asked for
    // by a tap does not depend on the charge.
    const Case cases[] = {
        {"an ad gives one point", true, 1, false, true},
        {"an ad gives nothing", true, 0, false, false},
        {"no ads here", false, 1, false, false},
        {"already open", true, 1, true, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Name);
        // Built anew for each case, so that no placement is carried over from the case before.
        AdOffers ads;
        ads.Supported = expected.Supported;
        ads.Fill = expected.Fill;
        BatteryFillModal modal;
        modal.Shown = expected.AlreadyOpen;
        BatteryController battery(account, ads, modal);
        battery.TryOpenBatteryFillModal(BatteryController::BatteryTapPlacement);
        EXPECT_EQ(modal.Placements.size(), expected.Opens ? 1 : 0);
    }
}

TEST_F(AccountRules, AnEmptyBatteryOffersAFillOnceWhatEmptiedItHasBeenShown) {
    AdOffers ads;
    BatteryFillModal modal;
    BatteryController battery(account, ads, modal);
    // The controller is not called here: it notices by itself that the account's power has reached
    // 0. The last point is what matters, as going from 10 to 1 offers nothing.
    account.DecreasePowerBy(9);
    EXPECT_TRUE(modal.Placements.empty()) << "one point left";
    account.DecreasePowerBy(1);
    EXPECT_THAT(modal.Placements, ElementsAre(BatteryController::ZeroBatteryPlacement));

    // While a result is shown the offer waits for it, and comes only if the battery is still empty then.
    for (const int refilled : {0, 1}) {
        SCOPED_TRACE(refilled);
        modal.Placements.clear();
        // Puts a point back so that the battery can empty again, this time while the offer is
        // held.
        account.IncreasePowerBy(1);
        bool shown = false;
        // The wait reads a flag that is local to this round of the loop, so it has to finish
        // before the round ends. Setting the flag is not enough for that; the Pass below supplies
        // the frames in which it is noticed.
        battery.HoldEmptyBatteryOffer(WaitUntil([&] { return shown; }, Life()));
        account.DecreasePowerBy(1);
        EXPECT_TRUE(modal.Placements.empty());
        // With 0 the battery is still empty when the wait ends, and one offer follows. With 1 the
        // reason for the offer has gone, and it must be dropped instead of coming late.
        account.IncreasePowerBy(refilled);
        shown = true;
        Pass(1s);
        EXPECT_EQ(modal.Placements.size(), refilled == 0 ? 1 : 0);
    }
    // Once it has been shown, the battery offers again as it empties.
    account.DecreasePowerBy(1);
    EXPECT_THAT(modal.Placements, ElementsAre(BatteryController::ZeroBatteryPlacement));
}

TEST_F(AccountRules, TheCountdownRunsOnFromASnapshotThatIsGone) {
    Apply(R"({"power": 3, "powerMillisecondsUntilRefill": 2000})");
    // The 2 s left in the snapshot run out and give one point. The next needs a full minute, so
    // the third second adds nothing.
    Pass(3s);
    EXPECT_EQ(account.Power.Value(), 4);

    // Spending power while the countdown is about to end lets it end.
    Apply(R"({"power": 3, "powerMillisecondsUntilRefill": 1})");
    // Drops power to 2 with 1 ms left. Were the countdown to restart, the second that follows
    // would not bring it back to 3.
    account.DecreasePowerBy(1);
    Pass(1s);
    EXPECT_EQ(account.Power.Value(), 3);
}

TEST_F(AccountRules, AllThePowerCanBeSpentAndTheWaitForAFullOneIsCountedInWholeSeconds) {
    // No value means that the wait is unknown, which is kept apart from the 0 of a full battery
    // below.
    EXPECT_EQ(AccountModel(balancing).TryCalculateFullPowerRefillTimeInSecond(), std::nullopt)
        << "an account that the server has not described yet";
    EXPECT_EQ(account.TryCalculateFullPowerRefillTimeInSecond(), 0);

    // One refill of a minute after the 59.94 s that are left: 119.94 s, shown as 119.
    Apply(R"({"power": 9, "powerMillisecondsUntilRefill": 59940})");
    EXPECT_EQ(account.TryCalculateFullPowerRefillTimeInSecond(), 119);

    Apply(R"({"power": 2})");
    // Spending exactly what is held is allowed; only asking for more throws.
    account.DecreasePowerBy(2);
    EXPECT_EQ(account.Power.Value(), 0);
}

TEST_F(AccountRules, APaymentIsMadeWholeOrNotAtAll) {
    // Three ways to fall short: 5 + 5 exceeds the 8 EARTH although either part would fit, "mud"
    // does not match MUD because case counts, and CLAY is not held at all.
    const ResourceList refused[] = {
        {MakeResource("EARTH", 5), MakeResource("EARTH", 5)},
        {MakeResource("EARTH", 5), MakeResource("mud", 1)},
        {MakeResource("EARTH", 5), MakeResource("CLAY", 1)},
    };
    for (const auto& cost : refused) {
        EXPECT_THROW(account.DecreaseResourcesBy(cost), std::runtime_error);
    }
    // Adding follows the same rule. CLAY has no entry to add to, so the EARTH listed before it
    // must not be added either.
    EXPECT_THROW(account.IncreaseResourcesBy(refused[2]), std::runtime_error);
    EXPECT_EQ(Held("EARTH"), 8);

    // The two EARTH entries are apart in the list and together take exactly the 8 that are held,
    // so a cost is judged by its total per symbol.
    account.DecreaseResourcesBy(
        ResourceList{MakeResource("EARTH", 4), MakeResource("MUD", 1), MakeResource("EARTH", 4)});
    EXPECT_EQ(Held("EARTH") + Held("MUD"), 0);
}

TEST_F(AccountRules, ASnapshotChangesOnlyWhatItLists) {
    Apply(R"({"wallets": [{"address": "0x1", "type": "SMART"}], "claimedMasterpieceIds": [4],
              "adWatchCounts": [{"adPlacement": "mine", "count": 1}]})");
    // Leaves out wallets and resources, which therefore stay as they were. The new claimed id and
    // ad placement join the earlier ones instead of replacing them.
    Apply(R"({"claimedMasterpieceIds": [5], "adWatchCounts": [{"adPlacement": "battery", "count": 2}]})");
    EXPECT_EQ(account.Wallets.Count(), 1);
    EXPECT_EQ(Held("EARTH"), 8);
    EXPECT_EQ(account.AdWatchCounts.Count(), 2);
    EXPECT_THAT(account.ClaimedMasterpieceIds.Items(), ElementsAre(4, 5));

    // An empty list that is present clears what was held, unlike one that is left out.
    Apply(R"({"updatedAt": "2026-01-01T00:00:01Z", "wallets": [], "resources": [], "skillPoints": 1})");
    // One second older than the snapshot before it, so it is ignored and the skill points stay at
    // 1.
    Apply(R"({"updatedAt": "2026-01-01T00:00:00Z", "skillPoints": 7})");
    EXPECT_TRUE(account.Wallets.IsEmpty() && account.Resources.IsEmpty());
    EXPECT_EQ(account.SkillPoints.Value(), 1);
    // Null is refused for a required list and not read as an empty one.
    EXPECT_THROW(Apply(R"({"eventBoosters": null})"), JsonException);
}

TEST_F(AccountRules, AnAmountCanBeObservedBeforeItIsHeld) {
    std::vector<double> seen;
    // Nothing is reported on subscribing, as CLAY is not held yet. The snapshot then gives 2, and
    // the two additions, through different overloads, make it 3 and 5. The MUD in the same
    // snapshot is not reported.
    account.ObserveResourceAmount("CLAY").Subscribe(Life(), [&](double amount) { seen.push_back(amount); });
    Apply(R"({"resources": [{"symbol": "CLAY", "amount": 2}, {"symbol": "MUD", "amount": 9}]})");
    account.IncreaseResourcesBy(MakeResource("CLAY", 1));
    account.IncreaseResourcesBy(std::vector<ResourceDTO>{{"CLAY", 2}});
    EXPECT_THAT(seen, ElementsAre(2, 3, 5));

    // A share of an amount is rounded as asked: up, down, or not at all.
    const auto five = MakeResource("CLAY", 5);
    // The exact half is 2.5. All three lines start from 5 again, because the original keeps its
    // amount.
    EXPECT_EQ(five->MultiplyAndCopy(0.5, RoundingMethod::Ceil)->Amount.Value(), 3);
    EXPECT_EQ(five->MultiplyAndCopy(0.5, RoundingMethod::Floor)->Amount.Value(), 2);
    EXPECT_EQ(five->MultiplyAndCopy(0.5)->Amount.Value(), 2.5);
}

// Rewards and costs are summed by symbol: a resource takes in only the amount of its own symbol, and a reward of
// another kind that happens to share the symbol is kept apart.
TEST(Resources, OnlyTheSameSymbolAddsItsAmount) {
    const auto clay = MakeResource("CLAY", 2);
    EXPECT_TRUE(clay->Combine(*MakeResource("CLAY", 3)));
    EXPECT_EQ(clay->Amount.Value(), 5);
    // A true result means that the other is of the same kind, not that something was added: MUD is
    // accepted here, yet the amount stays at 5. The token below has the right symbol but is
    // refused for its kind.
    EXPECT_TRUE(clay->Combine(*MakeResource("MUD", 4)));
    OnChainTokenModel token;
    token.Symbol = "CLAY";
    EXPECT_FALSE(clay->Combine(token));
    EXPECT_EQ(clay->Amount.Value(), 5);

    const ResourceList held{MakeResource("MUD", 1), clay};
    // Compares pointers, so the lookup has to return the held object itself and not an equal copy.
    EXPECT_EQ(GetBySymbol(held, "CLAY"), clay);
    EXPECT_EQ(GetValueBySymbol(held, "CLAY"), 5);
    EXPECT_EQ(GetValueBySymbol(held, "SAND"), 0);

    // Any amount above zero counts, however small, while a negative one does not.
    const std::pair<double, bool> amounts[] = {{0, false}, {0.001, true}, {1, true}, {-1, false}};
    for (const auto& [amount, any] : amounts) {
        EXPECT_EQ(MakeResource("CLAY", amount)->HasAnyAmount(), any) << amount;
    }
}

// The catalogue tells the starting resources (sector 0) from those that factories make, finds a symbol exactly for
// its record and in any case for its rank, and lets a resource onto the chain only with the transfer feature.
TEST(ResourceCatalogue, SortsTheResourcesByTheirSectorAndFeatures) {
    GameResourcesMetadataModel metadata;
    metadata.UpdateFrom(ParseJson<std::vector<ResourceMetadataDTO>>(R"([
        {"symbol": "EARTH", "rank": 1, "sector": 0, "features": ["fixed"]},
        {"symbol": "CLAY", "rank": 3, "sector": 1, "features": ["transfer"]},
        {"symbol": "MUD", "rank": 0, "sector": 2, "features": ["fixed", "transfer"]}])"));

    // The order is that of the catalogue and not of rank, as MUD has the lower rank but comes
    // second.
    EXPECT_THAT(metadata.GetFactoryResourceSymbols(), ElementsAre("CLAY", "MUD"));
    const std::pair<const char*, bool> transferable[] = {{"EARTH", false}, {"CLAY", true}, {"MUD", true}};
    for (const auto& [symbol, expected] : transferable) {
        EXPECT_EQ(metadata.TryGetResourceMetadata(symbol)->Symbol, symbol);
        EXPECT_EQ(metadata.TryGetResourceMetadata(symbol)->IsTransferable(), expected) << symbol;
    }
    EXPECT_EQ(metadata.TryGetResourceMetadata("clay"), nullptr);
    // The index is the rank and not the position in the list: CLAY is second but gives 3. Rank 0
    // is a valid answer, which is why an unknown symbol gives -1.
    EXPECT_EQ(metadata.GetResourceIndex("clay"), 3);
    EXPECT_EQ(metadata.GetResourceIndex("mud"), 0);
    EXPECT_EQ(metadata.GetResourceIndex("SAND"), -1);
}

// Extends the account fixture with what the list of available resources is built from. It also
// acts as the storage behind the unlock client, so a test can read in stored what has been
// remembered; STONE is there from the start.
class AvailableResources : public AccountRules, public IDataPersistingClient<UnlockDTO> {
protected:
    AvailableResources() {
        // Runs after the list has been constructed, so the list must cope with ranks that arrive
        // later. STONE and COIN are left out of the catalogue.
        metadata.UpdateFrom({{"EARTH", 1}, {"MUD", 2}, {"CLAY", 3}, {"SAND", 4}, {"PETAL", 5}, {"FROST", 6}});
    }

    void Save(const UnlockDTO& record) override { stored = record; }
    std::optional<UnlockDTO> Load() override { return stored; }

    std::string Listed() const {
        std::vector<std::string> symbols;
        std::ranges::transform(available.Resources, std::back_inserter(symbols), &ResourceModel::Id);
        return Join(symbols, " ");
    }

    // Adds an entry directly, so a test can hold a new symbol or an amount of 0, where
    // IncreaseResourcesBy throws for a symbol without an entry.
    void Hold(const std::string& symbol, double amount) { account.Resources.Add(MakeResource(symbol, amount)); }

    void RunEvent(int id, const std::string& skin) {
        const auto event = std::make_shared<EventModel>(EventDTO{.Id = id, .StartTime = time.Now(), .SkinName = skin});
        events.CurrentDisplayedEvent.Set(event);
        events.CurrentRunningEvent.Set(event);
    }

    // Members are constructed in the order written, and the later ones are given those above them,
    // so available has to stay last.
    UnlockDTO stored{{"STONE"}};
    UnlockClient unlocked{*this};
    ResearchTreeModel researches;
    GameResourcesMetadataModel metadata;
    EventCollectionModel events;
    TimeProvider time;
    ResearchProgress progress{researches};
    Container unbound;
    EventSchedule schedule{events, Lazy<EventController>(unbound)};
    AvailableResourceModel available{progress, account, metadata, unlocked, schedule, time};
};

TEST_F(AvailableResources, AResourceJoinsInRankOrderWhenItIsHeldResearchedOrRemembered) {
    // Removes EARTH, which is added again last with 0.5 and must still be listed first by its
    // rank.
    account.Resources.RemoveAt(0);
    Hold("STONE", 0);
    Hold("COIN", 50);
    Hold("SAND", 0);
    Hold("CLAY", 0);
    Hold("EARTH", 0.5);
    // STONE is listed with an amount of 0 because it is remembered, and comes last as it has no
    // rank. COIN has an amount but no catalogue entry, and SAND and CLAY are at 0, so these three
    // stay out.
    EXPECT_EQ(Listed(), "EARTH MUD STONE");

    account.IncreaseResourcesBy(MakeResource("SAND", 1));
    // Adding the research is not enough to list CLAY; it appears only once the research becomes
    // active.
    const auto research = researches.Upsert(std::make_shared<ResearchModel>(ResearchConfigurationDTO::Entry{"CLAY"}));
    EXPECT_EQ(Listed(), "EARTH MUD SAND STONE");

    research->State.Set(ResearchState::ACTIVE);
    EXPECT_EQ(Listed(), "EARTH MUD CLAY SAND STONE") << "researched, though none is held yet";
    // CLAY is already listed through its research, so gaining some must not list it twice.
    account.IncreaseResourcesBy(MakeResource("CLAY", 3));
    EXPECT_EQ(Listed(), "EARTH MUD CLAY SAND STONE");
    // Symbols that were added with an amount are remembered, including COIN, which is not listed.
    // SAND and CLAY were added at 0 and are listed without being stored.
    EXPECT_THAT(stored.UnlockedSymbols, ElementsAre("STONE", "EARTH", "MUD", "COIN"));
    const auto researched = available.GetAvailableResourcesResearched();
    ASSERT_EQ(researched.size(), 1);
    EXPECT_EQ(researched[0]->Id(), "CLAY");
}

// Rank zero is a rank like any other: such a resource comes before those ranked after it, and not after them.
TEST_F(AvailableResources, AResourceOfRankZeroIsListedFirst) {
    // Replaces the fixture's ranks and gives SAND the same rank as MUD, to settle where a tie
    // goes.
    metadata.UpdateFrom({{"ASH", 0}, {"EARTH", 1}, {"MUD", 2}, {"CLAY", 3}, {"SAND", 2}});
    Hold("ASH", 1);
    EXPECT_EQ(Listed(), "ASH EARTH MUD");
    Hold("CLAY", 1);
    EXPECT_EQ(Listed(), "ASH EARTH MUD CLAY");
    Hold("SAND", 1);
    EXPECT_EQ(Listed(), "ASH EARTH SAND MUD CLAY") << "a newcomer goes in front of those of its rank";
}

TEST_F(AvailableResources, AnEventsResourcesAreListedOnlyWhileItRuns) {
    // An event is tied to its resources by name: the skin given to RunEvent selects the definition
    // whose symbols may be listed.
    for (const EventDefinitionDTO& definition : {EventDefinitionDTO{"Blossom", {"PETAL"}}, {"Frost", {"FROST"}}}) {
        events.EventDefinitions.Add(std::make_shared<EventDefinitionModel>(definition));
    }
    Hold("PETAL", 5);
    Hold("FROST", 0);
    EXPECT_EQ(Listed(), "EARTH MUD");

    RunEvent(1, "Blossom");
    EXPECT_EQ(Listed(), "EARTH MUD PETAL");
    // The change of event takes PETAL away although 5 are still held. FROST now belongs to the
    // running event but is at 0, so it does not appear either.
    RunEvent(2, "Frost");
    EXPECT_EQ(Listed(), "EARTH MUD");

    events.CurrentRunningEvent.Set(nullptr);
    // Holding some FROST does not help once no event is running.
    account.IncreaseResourcesBy(MakeResource("FROST", 1));
    EXPECT_EQ(Listed(), "EARTH MUD");
}

// The server names each resource that an action lacked as "Resource SYMBOL" in its error.
TEST(AccountErrors, AnErrorNamesTheResourcesThatWereLacking) {
    // A symbol is read after the whole word "Resource" and white space, a tab included, and may
    // contain digits and underscores. "Resources: MUD" names none because the word continues, and
    // text without a symbol gives an empty list instead of an error.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Insufficient: Resource MUD, Resource \tCLAY_2 and more", {"MUD", "CLAY_2"}},
        {"Resources: MUD", {}},
        {"Resource", {}},
        {"", {}},
    };
    for (const auto& [text, symbols] : cases) {
        EXPECT_EQ(AccountClient::ParseError(text), symbols) << text;
    }
}

} // namespace
} // namespace Trelk::Core
