/*
 * Runs the masterpiece client and controller against a backend that holds its answers back, so a
 * test can stop a poll, move it or queue forecasts while a request is still open. The clock and
 * the frames advance together in small steps, which makes the delays repeatable. Sent queries and
 * their variables are recorded in order, and the tests judge timing by counting them. The last two
 * tests need no backend and check the leaderboard and forecast models directly.
 */
#include "app/utils/Timer.h"
#include "auth/models/AuthUserModel.h"
#include "auth/models/LiteProfileModel.h"
#include "backend/clients/IGraphQLClient.h"
#include "masterpieces/controllers/MasterpieceController.h"
#include "masterpieces/converters/MasterpieceConverter.h"
#include "masterpieces/converters/OnChainTokenItemConverter.h"
#include "masterpieces/models/MasterpieceLeaderboardModel.h"
#include "masterpieces/models/MasterpiecePredictionModel.h"
#include "platform/async/Frame.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"
#include "state/converters/AccountConverter.h"
#include "state/converters/ResourceConverter.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

const DateTime Start(2030, 1, 1);

/// A backend whose answers wait until the test releases them, one by one.
class HeldGraphQL : public IGraphQLClient {
public:
    // Records the request and returns a task that stays unfinished until Release completes its
    // source. Queries and Variables grow together, so one index finds both halves of a request.
    Task<std::optional<Json>> ExecuteQuery(std::string query, Json variables, bool) override {
        Queries.push_back(std::move(query));
        Variables.push_back(std::move(variables));
        return _pending.emplace_back().GetTask();
    }
    // Takes the same path as a plain query, so both kinds count in the same lists and wait in the
    // same queue.
    Task<std::optional<Json>> ExecuteQueryResilient(std::string query, Json variables, bool auth) override {
        return ExecuteQuery(std::move(query), std::move(variables), auth);
    }
    void AddHeader(Header) override {}
    void RemoveHeader(const std::string&) override {}
    void ClearHeaders() override {}
    void EnableMaintenancePopup(bool) override {}

    // Answers the oldest open request first. At least one must be waiting, because front() on an
    // empty vector is undefined.
    void Release(std::string_view data) {
        // The source is copied and taken out before it is completed. Completing it can resume the
        // caller, which may send another query and grow _pending, and a reference into the vector
        // would then dangle.
        const auto answer = _pending.front();
        _pending.erase(_pending.begin());
        answer.SetResult(std::optional(Json::Parse(data)));
    }
    // Counts the requests still unanswered, whereas Queries.size() counts all that were sent.
    std::size_t Waiting() const { return _pending.size(); }

    std::vector<std::string> Queries;
    std::vector<Json> Variables;

private:
    std::vector<TaskSource<std::optional<Json>>> _pending;
};

constexpr std::string_view Build7 = R"({"masterpiece": {"id": 7, "name": "Seven", "type": "SOLO", "collectedPoints": 1,
    "requiredPoints": 10, "resources": [], "leaderboard": [], "squadLeaderboard": [], "resourcesByUserId": []}})";

class MasterpieceRequests : public testing::Test {
protected:
    MasterpieceRequests() {
        Clock::Freeze(Start);
        // Both builds are held from the start, so an answer for build 7 has a model to update and
        // the collection's size shows whether one was added.
        for (const int id : {7, 8}) {
            auto build = std::make_shared<MasterpieceModel>();
            build->MasterpieceId.Set(id);
            masterpieces.Upsert(build);
        }
    }
    ~MasterpieceRequests() override { Clock::Release(); }

    // Moves the clock before each frame, so code run by the frame sees the new time. A span that
    // is no multiple of 0.05 s is rounded up, and rounding in the subtraction can add a step, so
    // callers keep clear of the exact limit, such as 3.1 s for a 3000 ms poll.
    void Wait(Seconds span) {
        for (Seconds left = span; left > Seconds(0); left -= Seconds(0.05)) {
            Clock::Freeze(Clock::UtcNow().AddSeconds(0.05));
            Frame::Step(Seconds(0.05));
        }
    }

    /// Steps the clock a millisecond at a time.
    static void WaitMilliseconds(int count) {
        // Counting whole steps keeps the span exact, which the check at 200 and 201 ms depends on.
        for (int step = 0; step < count; ++step) {
            Clock::Freeze(Clock::UtcNow().AddMilliseconds(1));
            Frame::Step(Seconds(0.001));
        }
    }

    HeldGraphQL server;
    MasterpieceCollectionModel masterpieces;
    MasterpieceHistoryModel history;
    ResourceConverter resources;
    AvatarItemConverter avatars;
    AchievementBadgeItemConverter badges;
    OnChainTokenItemConverter tokens;
    ItemConverter items{resources, avatars, badges, tokens};
    MasterpieceConverter masterpieceConverter{items};
    MasterpieceContributionConverter contributionConverter;
    GameBalancingModel balancing;
    AccountConverter accountConverter{balancing};
    MasterpiecePredictionConverter predictionConverter;
    AccountModel account{balancing};
    Preferences preferences;
    AuthUserModel user{preferences};
    Timer timer;
    MasterpieceClient client{server,
                             masterpieces,
                             history,
                             masterpieceConverter,
                             contributionConverter,
                             accountConverter,
                             predictionConverter,
                             account,
                             user,
                             timer};
    MasterpieceController controller{client, timer};
};

TEST_F(MasterpieceRequests, AStopAlsoEndsAPollWhoseFetchIsUnderWay) {
    client.StartSingleMasterpiecePolling(7, 3000);
    Wait(Seconds(3.1));
    // An ASSERT, because Release below needs a waiting request.
    ASSERT_EQ(server.Queries.size(), 1);

    client.StopSingleMasterpiecePolling();
    server.Release(Build7);
    // Ten seconds would fit three more polls of 3000 ms, so a count still at 1 proves that the
    // late answer did not revive the poll.
    Wait(Seconds(10));
    EXPECT_EQ(server.Queries.size(), 1);
}

TEST_F(MasterpieceRequests, AStartForAnotherBuildMovesThePoll) {
    client.StartSingleMasterpiecePolling(7, 3000);
    Wait(Seconds(3.1));
    // The fetch for build 7 is still open when the poll moves to 8. Its answer then comes late,
    // and the next query must ask for 8, not 7.
    client.StartSingleMasterpiecePolling(8, 3000);
    server.Release(Build7);
    Wait(Seconds(3.1));
    ASSERT_EQ(server.Queries.size(), 2);
    EXPECT_EQ(server.Variables[1].At("id").AsInt(), 8);
    EXPECT_EQ(masterpieces.GetAll().size(), 2);
}

TEST_F(MasterpieceRequests, ForecastsGoOutOneAtATimeAndEachCallerGetsItsOwn) {
    const auto forecast = [](int points) {
        // The doubled braces are fmt escapes for literal ones; the lone {} takes the points.
        return fmt::format(R"({{"masterpiece": {{"id": 7, "predictReward": {{"masterpiecePoints": {},
            "experiencePoints": 0, "requiredPower": 0, "resources": []}}}}}})",
                           points);
    };
    std::vector<Task<std::shared_ptr<MasterpiecePredictionModel>>> calls;
    // All three are asked before any frame runs, with amounts 1, 2 and 3 to tell them apart.
    for (const int amount : {1, 2, 3}) {
        calls.push_back(controller.GetMasterpiecePrediction(7, {MakeResource("MUD", amount)}));
    }
    // Nothing has gone out after 0.15 s, and one query has after 0.25 s in total. The other two
    // stay back for as long as the first is unanswered, even a full second later.
    Wait(Seconds(0.15));
    EXPECT_EQ(server.Queries.size(), 0);
    Wait(Seconds(0.1));
    ASSERT_EQ(server.Queries.size(), 1);
    Wait(Seconds(1));
    EXPECT_EQ(server.Waiting(), 1);

    for (const int points : {10, 20, 30}) {
        server.Release(forecast(points));
        // Leaves more than the 0.2 s delay for the next forecast to go out before the loop
        // releases its answer.
        Wait(Seconds(0.3));
    }
    ASSERT_EQ(server.Queries.size(), 3);
    for (int index = 0; index < 3; ++index) {
        // Order ties request, answer and caller together: index 1 sent amount 2 and gets 20
        // points.
        EXPECT_EQ(server.Variables[index].At("resources")[0].At("amount").AsDouble(), index + 1);
        EXPECT_EQ(calls[index].Result()->MasterpiecePoints.Value(), 10.0f * (index + 1));
    }
}

// A forecast is asked of the server once a fifth of a second has passed since the player's edit, and not before.
TEST_F(MasterpieceRequests, AForecastGoesOutOnceAFifthOfASecondHasPassed) {
    const auto call = controller.GetMasterpiecePrediction(7, {MakeResource("MUD", 1)});
    // The limit itself is excluded: at 200 ms nothing is sent, and one more millisecond sends it.
    WaitMilliseconds(200);
    EXPECT_EQ(server.Queries.size(), 0) << "at exactly 200 ms";
    WaitMilliseconds(1);
    EXPECT_EQ(server.Queries.size(), 1) << "just after 200 ms";
}

// A leaderboard row keeps its profile object while the server sends one, so the views bound to it stay; a row that
// comes with no profile shows none, and one whose profile arrives takes it.
TEST(MasterpieceLeaderboard, ARowTakesItsProfileAsTheServerSendsIt) {
    // A null uid leaves the row without a profile, like a server row that comes with none.
    const auto row = [](const char* uid) {
        auto entry = std::make_shared<MasterpieceLeaderboardModel>();
        if (uid != nullptr) {
            entry->Profile.Set(std::make_shared<LiteProfileModel>());
            entry->Profile.Value()->UID.Set(uid);
        }
        return entry;
    };
    const auto held = row("ann");
    // Holds the profile object itself, so the check below compares identity and not just the uid.
    const auto kept = held->Profile.Value();
    held->UpdateFrom(*row("bob"));
    EXPECT_EQ(held->Profile.Value(), kept);
    EXPECT_EQ(kept->UID.Value(), "bob");

    held->UpdateFrom(*row(nullptr));
    EXPECT_EQ(held->Profile.Value(), nullptr);
    const auto fresh = row("cid");
    held->UpdateFrom(*fresh);
    // With no profile of its own, the row takes over the incoming object itself, not a copy.
    EXPECT_EQ(held->Profile.Value(), fresh->Profile.Value());
}

// The forecast stands out only once the planned contribution earns something: a point, an experience point or a
// resource back, each on its own.
TEST(MasterpieceForecast, ItHasAnOutcomeOnceItEarnsAnything) {
    // The -1 case shows that an outcome needs a value above zero, not merely one other than zero.
    const struct {
        float Points;
        float Experience;
        bool ResourceBack;
        bool Outcome;
    } cases[] = {
        {0, 0, false, false}, {1, 0, false, true}, {0, 1, false, true}, {0, 0, true, true}, {-1, -1, false, false},
    };
    for (const auto& [points, experience, resourceBack, outcome] : cases) {
        // A new model for each case, so a resource added in one does not carry over to the next.
        MasterpiecePredictionModel forecast;
        forecast.MasterpiecePoints.Set(points);
        forecast.ExperiencePoints.Set(experience);
        if (resourceBack) {
            forecast.Resources.Add(std::make_shared<ResourceModel>("MUD", 1));
        }
        EXPECT_EQ(forecast.HasOutcome(), outcome) << points << " points, " << experience << " experience";
    }
}

} // namespace
} // namespace Trelk::Core
