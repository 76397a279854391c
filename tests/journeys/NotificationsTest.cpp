/*
 * Checks which reminders the game schedules, when it asks for push permission and for a rating,
 * and how the notification client starts up. Most tests launch the game, change the account, the
 * clock or the device, and then read the pending notifications or the modals on screen. Device and
 * rating state is set before Launch, and experience is written on the backend, so a Restart
 * follows before its effect is checked. The last test needs no game: it builds the client by hand
 * around a recording kit and a network that refuses to send.
 */
#include "app/utils/ServiceKitDependencyInitializer.h"
#include "auth/controllers/AuthController.h"
#include "backend/models/TimeProvider.h"
#include "engagement/clients/NotificationClient.h"
#include "engagement/controllers/NotificationController.h"
#include "platform/kits/Device.h"
#include "platform/kits/LocalNotifications.h"
#include "platform/net/Http.h"
#include "platform/signin/SignInService.h"
#include "platform/time/Clock.h"
#include "progression/controllers/ResearchController.h"
#include "progression/models/ResearchTreeModel.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Context.h"
#include "state/controllers/FactoryController.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/Game.h"
#include "ui/models/PageModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

class Notifications : public Game {
protected:
    // Gives titles only, whatever the time or the id, so the tests that use it look for a title
    // among possible others.
    std::vector<std::string> Scheduled() {
        std::vector<std::string> titles;
        for (const auto& notification : Resolve<INotificationKit>().Pending()) {
            titles.push_back(notification.Title);
        }
        return titles;
    }

    // Writes to the player's account on the backend and does not tell the running game. Callers
    // restart afterwards so that the game loads the new value.
    void SetExperience(int64_t points) {
        Backend().As(Uid(), [points](const Sandbox::Context& player) {
            player.Own<Sandbox::Account>().ExperiencePoints = points;
        });
    }
};

TEST_F(Notifications, PowerAResearchAndALongRunAreRemindedAndShownWhenTheirTimeComes) {
    Launch("late");
    int started = 0;
    for (const auto& area : Resolve<LandPlotRepository>().GetAllAreas()) {
        for (const auto& factory : area->PresentFactories()) {
            try {
                Resolve<FactoryController>().StartFactory(*area, *factory);
                ++started;
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
                // Lacking inputs or power: the next one may start.
            }
        }
    }
    // Without a running factory the reminder for a long run might have no cause, so the test stops
    // here if none could be started.
    ASSERT_GT(started, 0);
    const auto researches = Resolve<ResearchTreeModel>().GetNextResearchesToUnlock();
    ASSERT_FALSE(researches.empty());
    Await(Resolve<ResearchController>().StartResearch(researches.front()));
    Advance(2s);
    SetFocus(false);
    Step();

    EXPECT_THAT(Scheduled(), Contains("Battery full"));
    EXPECT_THAT(Scheduled(), Contains("Research complete"));
    // Either title will do, because the reminder goes to whichever run ends first, and that
    // depends on the account.
    EXPECT_THAT(Scheduled(), testing::AnyOf(Contains("Your factory is done"), Contains("Your mine is full")));
    SetFocus(true);

    // A day puts the expected reminders past their time, so the relaunch has to report them as
    // shown.
    Clock::Advance(TimeSpan::FromDays(1));
    Restart();
    std::vector<std::string> shown;
    for (const auto& entry : Reports("notifications")) {
        if (entry.Contains("shown")) {
            shown.push_back(entry["title"].AsString());
        }
    }
    EXPECT_THAT(shown, Contains("Research complete"));
    EXPECT_THAT(shown, Contains("Battery full"));
}

TEST_F(Notifications, LevelFourAsksForPushAndLevelSixAsksOnceForARatingThenForFeedback) {
    // Cleared before Launch, together with the rating answer, so that the game starts with neither
    // question settled.
    ThisDevice.PushToken.clear();
    HasAnsweredRating = false;
    Launch();
    // Enough points for both prompts; ThePromptsWaitForTheirLevels finds that 170 brings the push
    // prompt alone.
    SetExperience(320);
    Restart();
    // Together with the next second this brackets the delay: nothing after 2.5 s, the prompt after
    // 3.5 s.
    Advance(2500ms);
    EXPECT_FALSE(IsShown("RateUsModal")) << "it waits three seconds";
    Advance(1s);
    EXPECT_TRUE(IsShown("RateUsModal"));
    Advance(500ms);
    Tap("AnnouncementModal/OkButton");
    Advance(5s);
    // The rating comes 3 s after the level, over the permission prompt, which stays open under it.
    ASSERT_TRUE(IsShown("NotificationPermissionModal"));
    SavePicture("rate-us");
    ASSERT_TRUE(IsShown("RateUsModal"));
    // A player who is not pleased is led to the feedback form, which takes the place of the
    // rating.
    Tap("RateUsModal/NotReally");
    Advance(1s);
    ASSERT_TRUE(IsShown("FeedbackModal"));
    EXPECT_FALSE(IsShown("RateUsModal"));
    SavePicture("feedback");
    Tap("FeedbackModal/Send");
    ASSERT_EQ(ThisDevice.OpenedUrls().size(), 1u);
    EXPECT_THAT(ThisDevice.OpenedUrls()[0], HasSubstr("mailto:"));
    // The mail carries the player's id, so that the feedback can be matched to an account.
    EXPECT_THAT(ThisDevice.OpenedUrls()[0], HasSubstr(Uid()));
    Tap("FeedbackModal/Close");
    Advance(1s);
    EXPECT_FALSE(IsShown("FeedbackModal"));

    ASSERT_TRUE(IsShown("NotificationPermissionModal"));
    SavePicture("notification-permission");
    Tap("NotificationPermissionModal/Allow");
    Advance(1s);
    EXPECT_FALSE(IsShown("NotificationPermissionModal"));

    // A desktop never gets a push token, yet the player's answer holds across launches.
    Restart();
    Advance(5s);
    EXPECT_FALSE(IsShown("NotificationPermissionModal")) << "an answered permission stays answered";
    EXPECT_FALSE(IsShown("RateUsModal")) << "the prompt comes once";

    // Signing out forgets the game's own preferences, the rating's among them; the device keeps its answer.
    Resolve<AuthController>().Logout();
    WaitFor("StartNewGame");
    Tap("StartNewGame");
    WaitForTown();
    // The new game has an account of its own, so the experience has to be raised again.
    SetExperience(320);
    Restart();
    Advance(4s);
    // The announcement need not appear here, so it is closed only when it is in the way.
    if (IsShown("AnnouncementModal/OkButton")) {
        Tap("AnnouncementModal/OkButton");
    }
    Advance(5s);
    EXPECT_FALSE(IsShown("NotificationPermissionModal")) << "the device's answer outlives a sign-out";
    EXPECT_TRUE(IsShown("RateUsModal"));
}

// Every research has a reminder of its own, however many run at once.
TEST_F(Notifications, EveryResearchIsRemindedOfOnItsOwn) {
    Launch();
    auto& kit = Resolve<INotificationKit>();
    // Pending returns a list by value, so cancelling inside the loop does not disturb the
    // iteration. What Launch scheduled is cleared so that only the reminders made below are
    // counted.
    for (const auto& notification : kit.Pending()) {
        kit.Cancel(notification.Id);
    }
    constexpr int researches = 10;
    for (int i = 1; i <= researches; ++i) {
        Resolve<NotificationController>().ScheduleAreaClearedNotification(i * 60);
        // Moves the clock on so that no two reminders are scheduled at the same instant. They must
        // stay apart even when only a millisecond separates them.
        Clock::Advance(TimeSpan::FromMilliseconds(1));
    }
    std::vector<int> minutes;
    for (const auto& notification : kit.Pending()) {
        if (notification.Title == "Research complete") {
            // The clock has moved 10 ms since the first reminder was scheduled, so that one is
            // about 59.99 s away, or 0.9998 minutes. Rounding gives 1, where cutting off would
            // give 0.
            minutes.push_back(
                static_cast<int>(std::lround((notification.FireAt - Clock::UtcNow()).TotalSeconds() / 60)));
        }
    }
    std::ranges::sort(minutes);
    EXPECT_THAT(minutes, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    // One that ends within the second still gets its reminder; one that is already over gets none.
    for (const int seconds : {1, 0, -1}) {
        SCOPED_TRACE(seconds);
        for (const auto& notification : kit.Pending()) {
            kit.Cancel(notification.Id);
        }
        Resolve<NotificationController>().ScheduleAreaClearedNotification(seconds);
        EXPECT_EQ(kit.Pending().size(), seconds > 0 ? 1u : 0u);
    }
}

// Push is asked for from the fifth level on (index 4), the rating from the sixth (index 5): neither before.
TEST_F(Notifications, ThePromptsWaitForTheirLevels) {
    ThisDevice.PushToken.clear();
    HasAnsweredRating = false;
    Launch();
    const struct {
        int64_t Points;
        bool AsksForPush;
    } levels[] = {{80, false}, {169, false}, {170, true}};
    // The rows climb on one account, and 169 and 170 sit on either side of the push threshold. The
    // row that expects a prompt comes last, so a prompt it leaves open cannot affect another row.
    for (const auto& [points, asksForPush] : levels) {
        SCOPED_TRACE(points);
        SetExperience(points);
        Restart();
        Advance(4s);
        if (IsShown("AnnouncementModal/OkButton")) {
            Tap("AnnouncementModal/OkButton");
        }
        // Nine seconds in all since the restart, well past the three that the rating waits, so its
        // absence is not just a matter of looking too early.
        Advance(5s);
        EXPECT_EQ(IsShown("NotificationPermissionModal"), asksForPush);
        EXPECT_FALSE(IsShown("RateUsModal"));
    }
}

TEST_F(Notifications, APromptThatComesUnderATapInFlightStaysOpenAndTheNextTapsGoWhereTheyAreAimed) {
    // A ready-made account asks for push at once and for a rating 3 s later: the player has just closed the first
    // and taps the world tab as the second appears.
    ThisDevice.PushToken.clear();
    HasAnsweredRating = false;
    Launch("mid");
    Tap(WaitFor("NotificationPermissionModal/Close"));
    ASSERT_FALSE(IsShown("RateUsModal"));
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("RateUsModal"); }, 5s));
    // The prompt has stood for only 0.4 s when the click lands, too short to count as seen.
    Advance(0.4s);
    // The centre is worked out once and clicked as a bare point, so whatever lies on top there
    // receives the click, be it the prompt or the button.
    const Vector2 worldTab = Find("WorldButton").ScreenRect().Center();
    ClickAt(worldTab);
    Advance(1s);
    EXPECT_TRUE(IsShown("RateUsModal")) << "a tap on its way when the prompt came closed it before it was seen";

    // Once it has been seen, a tap beside it closes it, and the next tap opens the world map at once.
    ClickAt(worldTab);
    Advance(1s);
    EXPECT_FALSE(IsShown("RateUsModal"));
    ClickAt(worldTab);
    Advance(1s);
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::GLOBAL_WORLD_MAP);

    // A modal that the player opened is expected: a quick tap beside it closes it as soon as it stands.
    Tap("SettingsButton");
    WaitFor("SettingsModal");
    // The same 0.4 s after which the click on the rating prompt was ignored. Here it must close
    // the modal, so what differs is who opened it.
    Advance(0.4s);
    // The point lies just inside the corner of the modal's whole area, which is beside its visible
    // panel.
    ClickAt(Find("SettingsModal").ScreenRect().Min() + Vector2{4, 4});
    Advance(1s);
    EXPECT_FALSE(IsShown("SettingsModal")) << "a modal the player opened waited to be seen";
}

// On leaving, the player is reminded of the run that ends first, factory or mine, among those that end later than
// the configured limit (half an hour when none is set), at its whole second.
TEST_F(Notifications, LeavingRemindsOfTheFirstRunToEndAfterTheLimit) {
    Launch("late");
    auto factories = Resolve<LandPlotRepository>().GetAllFactories();
    std::vector<std::shared_ptr<MineModel>> mines;
    for (const auto& mine : Resolve<HalvoraModel>().Mines) {
        mines.push_back(mine);
    }
    // Puts the longest runs first, because the cases below use the leading entries. A run must be
    // longer than the time it is to have left, or its start would fall in the future.
    const auto byLength = [](const auto& a, const auto& b) {
        return a->CurrentDurationInMilliseconds() > b->CurrentDurationInMilliseconds();
    };
    std::ranges::sort(factories, byLength);
    std::ranges::sort(mines, byLength);
    ASSERT_GE(factories.size(), 2u);
    ASSERT_FALSE(mines.empty());
    // Checking the second factory covers the first as well, since the list is sorted from long to
    // short.
    ASSERT_GT(factories[1]->CurrentDurationInMilliseconds(), 151000) << "runs long enough for every case";
    ASSERT_GT(mines[0]->CurrentDurationInMilliseconds(), 26000);

    constexpr auto factory = "Your factory is done";
    constexpr auto mine = "Your mine is full";
    // An empty title means that no reminder is expected. With a limit of 10, a factory with 9.5 s
    // left is passed over and a mine with 20.5 s left is reminded of at 20. A run with exactly 10
    // s left gets none, while 10.005 s gets one at 10. When both have 20 s left the mine wins. A
    // limit of 0 stands for 1800 s, so 1800 gives nothing and 1800.0005 gives a reminder.
    const struct {
        int Limit;
        std::vector<double> Factories, Mines; // seconds left
        std::string Title;
        int Seconds;
    } cases[] = {
        {10, {20.5}, {}, factory, 20},
        {10, {}, {20.5}, mine, 20},
        {10, {25.5}, {20.5}, mine, 20},
        {10, {20.5}, {25.5}, factory, 20},
        {10, {20.5, 25.5}, {}, factory, 20},
        {10, {25.5, 20.5}, {}, factory, 20},
        {10, {9.5}, {}, "", 0},
        {10, {}, {9.5}, "", 0},
        {10, {9.5, 20.5}, {}, factory, 20},
        {10, {20.5}, {9.5}, factory, 20},
        {10, {9.5}, {20.5}, mine, 20},
        {10, {10.005}, {}, factory, 10},
        {10, {9.995}, {}, "", 0},
        {10, {10}, {}, "", 0},
        {10, {}, {10}, "", 0},
        {10, {20}, {20}, mine, 20},
        {10, {139.9}, {}, factory, 139},
        {10, {150.1}, {}, factory, 150},
        {1, {1.5}, {}, factory, 1},
        {0, {150.5}, {20.5}, "", 0},
        {0, {}, {1800}, "", 0},
        {0, {}, {1800.0005}, mine, 1800},
    };
    auto& kit = Resolve<INotificationKit>();
    // A reference into the live configuration, so each assignment in the loop changes the limit
    // that the controller reads.
    auto& limit = Resolve<GameBalancingModel>().Configuration.FactoryCompleteNotifLimitSeconds;
    const DateTime now = Resolve<TimeProvider>().Now();
    for (const auto& [seconds, factoryLefts, mineLefts, title, fireIn] : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << seconds << " s, factories "
                                        << testing::PrintToString(factoryLefts) << ", mines "
                                        << testing::PrintToString(mineLefts));
        limit = seconds;
        for (std::size_t i = 0; i < factories.size(); ++i) {
            auto& factory = *factories[i];
            const double length = factory.CurrentDurationInMilliseconds();
            // Works back from the time left to the start. A run of 160000 ms with 20.5 s left has
            // 139500 ms behind it, so it started 139.5 s ago and its progress is about 0.87.
            // Factories that the row does not mention are made idle, with the minimum date as
            // their start and no progress.
            const double elapsed = i < factoryLefts.size() ? length - factoryLefts[i] * 1000 : 0;
            factory.StartedAt.Set(i < factoryLefts.size() ? now - TimeSpan::FromMilliseconds(elapsed)
                                                          : DateTime::MinValue);
            factory.CurrentProgress = elapsed / length;
        }
        for (std::size_t i = 0; i < mines.size(); ++i) {
            const double length = mines[i]->CurrentDurationInMilliseconds();
            // A mine that the row does not mention is given a start two full lengths ago, so its
            // run is long over and cannot be the next to end.
            const double elapsed = i < mineLefts.size() ? length - mineLefts[i] * 1000 : 2 * length;
            mines[i]->StartedAt.Set(now - TimeSpan::FromMilliseconds(elapsed));
        }
        // Clears the reminder of the previous row, which would otherwise be counted in this one.
        for (const auto& notification : kit.Pending()) {
            kit.Cancel(notification.Id);
        }
        Resolve<NotificationController>().ScheduleFactoryMineComplete();
        std::vector<std::pair<std::string, int>> reminders;
        for (const auto& notification : kit.Pending()) {
            // Rounding still shows whether the time was cut to a whole second: a reminder left at
            // 20.5 s would round to 21 and miss the expected 20.
            reminders.emplace_back(notification.Title, static_cast<int>(std::lround(
                                                           (notification.FireAt - Clock::UtcNow()).TotalSeconds())));
        }
        if (title.empty()) {
            EXPECT_THAT(reminders, testing::IsEmpty());
        } else {
            // Demands exactly one reminder, so a second one for a later run fails the row too.
            EXPECT_THAT(reminders, testing::ElementsAre(std::pair{title, fireIn}));
        }
    }
}

/// A device's notification service that only notes what it was asked to do.
class RecordingNotificationKit : public INotificationKit {
public:
    void RegisterChannel(const std::string& id, const std::string&, const std::string&, int) override {
        Channels.push_back(id);
    }
    void Schedule(const ScheduledNotification&) override {}
    void Cancel(int) override {}
    std::vector<ScheduledNotification> Pending() const override { return {}; }
    void FireDue(DateTime) override { ++DueShown; }

    std::vector<std::string> Channels;
    // Counts the calls to FireDue, not the notifications that were due.
    int DueShown = 0;
};

// Throws on every request, so the dependency check has to reach its verdict from the configuration
// alone.
class NoNetwork : public IHttpClient {
    Task<HttpResponse> Start(HttpRequest, const LifetimeToken&) override {
        throw std::logic_error("nothing may be sent");
    }
};

TEST(ServiceKit, AFailedCheckIsLoggedOnceAndLeavesTheDeviceWithoutChannelOrPushToken) {
    // The same text is expected in the log, in the exception and in the final count.
    constexpr auto failure = "Could not resolve all Firebase dependencies: UnavailableNotConfigured";
    ExpectLoggedError(failure);
    NoNetwork http;
    Device device;
    // The device holds a token in both rounds, so the permission status below depends on the check
    // and not on the token alone.
    device.PushToken = "device-token";
    for (const bool isConfigured : {true, false}) {
        SCOPED_TRACE(isConfigured ? "configured" : "not configured");
        SignInService service(http, isConfigured ? SignInConfiguration{.AccountsUrl = "http://127.0.0.1:9/accounts",
                                                                       .TokenUrl = "http://127.0.0.1:9/token"}
                                                 : SignInConfiguration{});
        // The service, the check, the kit and the client are built anew in each round, so the
        // first round's success cannot carry over into the second.
        ServiceKitDependencyInitializer dependencies(service);
        RecordingNotificationKit kit;
        AndroidNotificationClient client(kit, device, dependencies);
        client.Initialize();

        // No frame passes between Initialize and these reads, so the check must already be
        // finished, whether it succeeded or failed.
        const Task<> check = dependencies.AwaitForDependencyCheck();
        EXPECT_EQ(dependencies.AwaitForDependencyCheck(), check) << "one check, shared by every caller";
        EXPECT_EQ(check.IsSucceeded(), isConfigured);
        EXPECT_EQ(kit.Channels,
                  isConfigured ? std::vector<std::string>{"default_channel"} : std::vector<std::string>{});
        // The due notifications are fired once after a successful check and not at all after a
        // failed one.
        EXPECT_EQ(kit.DueShown, isConfigured ? 1 : 0);
        EXPECT_EQ(client.GetPermissionStatus(),
                  isConfigured ? NotificationPermissionStatus::GRANTED : NotificationPermissionStatus::DEFAULT);
        if (!isConfigured) {
            // Reading the result of the failed check throws the stored failure, which gives a
            // caller the reason.
            EXPECT_THAT([&] { check.Result(); }, testing::ThrowsMessage<std::runtime_error>(failure));
        }
    }
    // Counted over both rounds: the configured one logs nothing, and the other logs once although
    // the check is asked for more than once.
    EXPECT_EQ(TimesLogged(failure), 1);
}

} // namespace
} // namespace Trelk::Testing
