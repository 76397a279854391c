/*
 * Drives the event controller with a frozen clock and checks which event it displays and which it
 * counts as running. Announcements go as JSON through the event client into a shared event
 * collection, and the controller's choice is read back from that collection. Time moves when a
 * test moves it, so starts and ends are met exactly. Later tests add the conditions that hide an
 * event, such as level, plot and scanned code, and the claiming of boosters against scripted
 * server answers.
 */
#include "masterpieces/controllers/EventController.h"

#include "app/utils/Timer.h"
#include "backend/models/TimeProvider.h"
#include "masterpieces/clients/EventClient.h"
#include "masterpieces/controllers/UniversalLinkHandler.h"
#include "masterpieces/converters/EventConverter.h"
#include "platform/async/Frame.h"
#include "platform/kits/Device.h"
#include "state/models/AccountModel.h"
#include "state/models/EventBoosterModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "support/LoggedErrors.h"
#include "support/ScriptedGraphQL.h"
#include "world/factories/LandPlotFactory.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

const DateTime Launch(2030, 1, 1);

// Keeps the codes in memory, so a test can read back what was last saved. Stored stays empty until
// the first Save, and Load then reports that nothing was kept.
struct RememberedCodes : IDataPersistingClient<ScannedEventCodesDTO> {
    void Save(const ScannedEventCodesDTO& codes) override { Stored = codes; }
    std::optional<ScannedEventCodesDTO> Load() override { return Stored; }

    std::optional<ScannedEventCodesDTO> Stored;
};

// Start and end are seconds counted from Launch. The skin matches the fixture's garden plot and
// symbol definition, so a test that wants a hidden event has to change a field afterwards.
EventDTO Festival(int id, int startSecond, int endSecond) {
    return {.Id = id,
            .StartTime = Launch.AddSeconds(startSecond),
            .EndTime = Launch.AddSeconds(endSecond),
            .SkinName = "Blossom"};
}

class TimedEvents : public testing::Test {
protected:
    TimedEvents() {
        // The freeze comes before UpdateNowTime so that the time provider starts at Launch;
        // GoToSecond keeps the same order.
        Clock::Freeze(Launch);
        time.UpdateNowTime();
        // Ties the Garden plot to the Blossom skin. Without such a plot an event is not displayed,
        // as the Frost one shows below.
        configuration.LandPlotDefinitions.push_back(
            std::make_shared<LandPlotDefinitionModel>(LandPlotDefinitionDTO{.Name = "Garden", .EventName = "Blossom"}));
        controller.Initialize();
        links.Initialize();
    }
    // The clock is frozen through a static call, so the freeze would otherwise outlast this
    // fixture and reach later tests.
    ~TimedEvents() override { Clock::Release(); }

    void Announce(std::vector<EventDTO> announced) {
        client.UpdateEventsFromResponse(ToJson(EventCollectionDTO{std::move(announced), {{"Blossom", {"PETAL"}}}}));
    }

    // The second counts from Launch, not from the current moment. The frame step afterwards lets
    // work that waits on frames see the new time.
    void GoToSecond(int second) {
        Clock::Freeze(Launch.AddSeconds(second));
        time.UpdateNowTime();
        Frame::Step(Seconds(0.1));
    }

    /// The ids of the displayed and the running event; 0 for none.
    std::pair<int, int> Current() const {
        const auto id = [](const auto& event) { return event ? event->EventId : 0; };
        return {id(events.CurrentDisplayedEvent.Value()), id(events.CurrentRunningEvent.Value())};
    }

    // Members are built in this order and destroyed in reverse, so whatever the client, links and
    // controller refer to must stand above them.
    Testing::ScriptedGraphQL server;
    Device device;
    RememberedCodes codes;
    TimeProvider time;
    Timer timer;
    GameBalancingModel balancing;
    AccountModel account{balancing};
    HalvoraConfigurationModel configuration;
    EventCollectionModel events;
    EventConverter converter;
    EventClient client{converter, events, server};
    UniversalLinkHandler links{device};
    LandPlotContainer landPlots{.LandPlotDataList = {{"Garden", {}}}, .LandPlotUI = {}};
    EventController controller{client, events, account, time, timer, links, codes, configuration, landPlots};
};

TEST_F(TimedEvents, TheEarliestRunsUntilItsLatestEndAndThenTheNextIsShown) {
    Announce({Festival(2, 100, 200), Festival(1, 10, 20)});
    EXPECT_EQ(Current(), std::pair(1, 0));

    GoToSecond(11);
    // The end moves from second 20 to 50 while the event is running, so at second 30 it must still
    // run.
    Announce({Festival(2, 100, 200), Festival(1, 10, 50)});
    GoToSecond(30);
    EXPECT_EQ(Current(), std::pair(1, 1));

    GoToSecond(51);
    // Event 2 is displayed from second 51 though it starts at 100, hence the running id of 0.
    EXPECT_EQ(Current(), std::pair(2, 0));
    EXPECT_FALSE(events.GetEventById(1));
}

// Of two that start at once, the one listed first stays shown.
TEST_F(TimedEvents, OfTwoStartingAtOnceTheFirstListedIsShown) {
    Announce({Festival(1, 10, 20), Festival(2, 10, 30)});
    EXPECT_EQ(Current(), std::pair(1, 0));
}

// One announced later that starts earlier is shown in place of the shown one, though both end at once.
TEST_F(TimedEvents, AnEarlierOneAnnouncedLaterIsShownThoughBothEndAtOnce) {
    Announce({Festival(2, 100, 200)});
    EXPECT_EQ(Current(), std::pair(2, 0));
    Announce({Festival(2, 100, 200), Festival(1, 10, 200)});
    EXPECT_EQ(Current(), std::pair(1, 0));
}

// The jump from 0 to 30 skips the whole span of event 1, 10 to 20. Event 2 moves up to be
// displayed, but must not count as running before second 100.
TEST_F(TimedEvents, OneThatPassesWholeDuringAPauseDoesNotStartTheNextEarly) {
    Announce({Festival(1, 10, 20), Festival(2, 100, 200)});
    GoToSecond(30);
    GoToSecond(31);
    EXPECT_EQ(Current(), std::pair(2, 0));

    GoToSecond(101);
    EXPECT_EQ(Current(), std::pair(2, 2));
}

TEST_F(TimedEvents, OneIsHiddenUntilThePlayerHasItsLevelAndItsCode) {
    auto secret = Festival(1, 10, 20);
    secret.Code = "MID NIGHT";
    auto advanced = Festival(2, 15, 20);
    advanced.MinLevelIndex = 3;
    // This one starts first, at second 1, so it would be displayed ahead of the others if its
    // missing plot did not matter.
    auto plotless = Festival(3, 1, 20);
    plotless.SkinName = "Frost";
    Announce({secret, advanced, plotless});
    EXPECT_EQ(Current(), std::pair(0, 0));

    // The required level is inclusive: 3 meets a minimum of 3. The change alone brings the event
    // up, with no new announcement.
    account.LevelIndex.Set(3);
    EXPECT_EQ(Current(), std::pair(2, 0));

    // The same code arrives percent-encoded in a link and then directly, yet is stored once. Event
    // 1 starts at 10, before event 2 at 15, so it takes over the display.
    device.LinkActivated.Raise("https://halvora.test/event?code=MID%20NIGHT");
    links.SetCode("MID NIGHT");
    EXPECT_EQ(Current(), std::pair(1, 0));
    EXPECT_THAT(codes.Stored->Codes, testing::ElementsAre("MID NIGHT"));
    // NIGHT occurs in both the encoded and the plain form, so neither may appear in the log.
    EXPECT_EQ(Testing::TimesLogged("NIGHT"), 0);
}

TEST_F(TimedEvents, AScannedCodeShowsItsEventAtOnceWhenItIsTheOnlyOneHeld) {
    auto secret = Festival(1, 10, 20);
    secret.Code = "MID NIGHT";
    Announce({secret});
    // A code that matches no announced event is still kept, which the stored list at the end
    // confirms.
    links.SetCode("DAWN");
    EXPECT_EQ(Current(), std::pair(0, 0));

    links.SetCode("MID NIGHT");
    EXPECT_EQ(Current(), std::pair(1, 0));

    // A code scanned again is kept once.
    links.SetCode("MID NIGHT");
    EXPECT_THAT(codes.Stored->Codes, testing::ElementsAre("DAWN", "MID NIGHT"));
}

TEST_F(TimedEvents, WorkersAreAvailableOnceAClaimHasGrantedSome) {
    Announce({Festival(1, 10, 20)});
    account.EventBoosters.Add(std::make_shared<EventBoosterModel>(EventBoosterDTO{.EventId = 1, .Amount = 2}));
    // The booster's own amount of 2 does not count as available before a claim.
    EXPECT_EQ(controller.AvailableEventBoostersForUser("PETAL"), 0);

    // The answers are queued ahead and used in order by the three claims: 0, then 1, then 4.
    server.Answer(R"({"claimEventBoosters": 0})");
    server.Answer(R"({"claimEventBoosters": 1})");
    server.Answer(R"({"claimEventBoosters": 4})");
    EXPECT_FALSE(controller.ClaimEventBooster(1).Result());
    // A claim that grants nobody leaves the booster unclaimed, so its Claim button stays.
    EXPECT_FALSE(account.EventBoosters[0]->Claimed.Value());
    // A single worker is a grant.
    EXPECT_TRUE(controller.ClaimEventBooster(1).Result());
    EXPECT_TRUE(account.EventBoosters[0]->Claimed.Value());
    EXPECT_EQ(controller.AvailableEventBoostersForUser("PETAL"), 1);
    EXPECT_TRUE(controller.ClaimEventBooster(1).Result());
    EXPECT_TRUE(account.EventBoosters[0]->Claimed.Value());
    // The latest grant replaces the earlier one: the count is 4, not 1 + 4 = 5.
    EXPECT_EQ(controller.AvailableEventBoostersForUser("PETAL"), 4);
    EXPECT_EQ(controller.AvailableEventBoostersForUser("MUD"), 0);
}

} // namespace
} // namespace Trelk::Core
