/*
 * Covers the REST client's single repeat and token handling, then the uploader that collects user
 * actions into batches and posts them through that client. Actions wait in a queue until an
 * interval, a count, a resume or an explicit flush starts a send, and http.Answer ends it.
 * Enqueuing alone sends nothing at once, so tests let at least a millisecond pass or flush before
 * they answer. Batch sizes are read back from the recorded request bodies.
 */
#include "backend/BackendTest.h"
#include "backend/clients/UserActionsBatchClient.h"

namespace Trelk::Core {
namespace {

using namespace testing;

using Rest = BackendTest;

// The one repeat is shared by 502 and 401: after either, the second answer is final, and its
// status names the failure. A further request would leave the call open and fail the check for
// completion. The other statuses end the call at once.
TEST_F(Rest, RepeatsARequestAtMostOnce) {
    const std::string outdated = R"({"errorCode":"OUTDATED_VERSION","errorMessage":"Too old"})";
    const struct {
        std::vector<int> Statuses;
        std::string Body, Failure;
    } cases[] = {
        {{502, 200}, "1", ""},
        {{502, 401}, "", "UnauthorizedAccessException: User is not authorized"},
        {{401, 502}, "", "BadGatewayException: Bad Gateway (502) error occurred"},
        {{500}, outdated, "VersionValidationException: Too old"},
        {{404}, "Gone", "WrappedException: It failed"},
        {{0}, "", "runtime_error: $0: $It failed"},
        {{200}, "", "JsonException: Not JSON"},
    };
    for (const auto& row : cases) {
        const auto call = api.ExecuteRequest("http://x", "GET");
        for (const int status : row.Statuses) {
            http.Answer(status, row.Body);
        }
        EXPECT_TRUE(call.IsCompleted()) << row.Failure;
        // Needed for the successful row, since its empty Failure is a prefix of any text and the
        // check below would accept every outcome.
        EXPECT_EQ(call.IsSucceeded(), row.Failure.empty());
        EXPECT_THAT(FailureOf(call), StartsWith(row.Failure));
    }
}

TEST_F(Rest, TheRepeatAfterA401CarriesTheRefreshedToken) {
    const TaskSource<> refreshed;
    api.OnUnauthorizedAccessRetry.Subscribe(Forever(), [&] { return refreshed.GetTask(); });
    api.ExecuteRequest("http://x", "GET");
    http.Answer(401);
    // The repeat waits for the subscriber's task, so the new token has to be in place before the
    // task is completed. In reverse order the repeat would go out with the former token.
    tokens.SetToken("second");
    refreshed.SetResult();

    ASSERT_EQ(http.Requests.size(), 2);
    EXPECT_EQ(http.Requests[1].Headers[0].Value, "Bearer second");

    tokens.ClearToken();
    EXPECT_THAT(FailureOf(api.ExecuteRequest("http://x", "GET")), EndsWith("Auth token has not been set"));
}

TEST_F(Rest, OnlyANewTokenIsAnnounced) {
    std::vector<std::string> announced;
    tokens.OnTokenChanged.Subscribe(Forever(), [&](const std::string& token) { announced.push_back(token); });
    tokens.SetToken("first");
    tokens.SetToken("second");
    tokens.SetToken("second");
    EXPECT_THAT(announced, ElementsAre("second"));
}

class Upload : public BackendTest {
protected:
    Upload() { uploader.Initialize(); }

    void Act(int count) {
        for (int index = 0; index < count; ++index) {
            uploader.EnqueueAction({"id", UserActionType::START_MINE, StartMineAction{"mine"}, 5});
        }
    }

    // Gives the number of actions per request in sending order. Every recorded request must have a
    // body with a "data" array, so this suits tests in which the uploader alone sends.
    std::vector<size_t> BatchSizes() const {
        std::vector<size_t> sizes;
        sizes.reserve(http.Requests.size());
        for (const auto& request : http.Requests) {
            sizes.push_back(Json::Parse(*request.Body).At("data").Size());
        }
        return sizes;
    }

    UserActionsBatchClient uploader{endpoints, api};
};

TEST_F(Upload, SendsAfterTenSecondsOrAtFiveActions) {
    uploader.EnqueueAction({"id", UserActionType::BUILD_FACTORY, BuildFactoryAction{{}, "f", 2, "a"}, 5});
    Pass(9999ms);
    EXPECT_THAT(http.Requests, IsEmpty());
    Pass(1ms);
    http.Answer(200);
    EXPECT_EQ(http.Requests[0].Url, "http://game.example/api/1/user-actions/ingest");
    EXPECT_EQ(
        http.Requests[0].Body,
        R"({"data":[{"id":"id","actionType":"BUILD_FACTORY","payload":{"definitionId":null,"factoryId":"f","areaPosition":2,"areaId":"a"},"time":5}]})");

    // Four actions wait through a second and the fifth releases all of them, long before the
    // interval ends. The minute that follows would reveal a leftover batch.
    Act(4);
    Pass(1s);
    Act(1);
    Pass(1ms);
    http.Answer(200);
    Pass(1min);
    EXPECT_THAT(BatchSizes(), ElementsAre(1, 5));
}

TEST_F(Upload, TheTenSecondsAreCountedAcrossAClockChange) {
    // Local clocks go back an hour here at 01:00 UTC; the interval must not stretch with them.
    const std::string formerZone = getenv("TZ") ? getenv("TZ") : "";
    // The former zone is kept as a string because setenv may invalidate the pointer from getenv.
    // The C library is sure to take up a changed TZ after tzset, so both the change and the
    // restoration are followed by it.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    Clock::Freeze(DateTime(2030, 10, 27, 0, 59, 50));
    Act(1);
    Pass(1ms);
    http.Answer(200);
    Act(1);
    Pass(10s);
    formerZone.empty() ? unsetenv("TZ") : setenv("TZ", formerZone.c_str(), 1);
    tzset();
    EXPECT_THAT(BatchSizes(), ElementsAre(1, 1));
}

// Six actions leave in one batch, so five is the count that triggers a send and not a cap on its
// size. The second Resume must not cause a second send.
TEST_F(Upload, APauseHoldsTheActionsUntilTheUploadsResume) {
    uploader.Pause();
    Act(6);
    Pass(1min);
    EXPECT_THAT(http.Requests, IsEmpty());
    uploader.Resume();
    uploader.Resume();
    Pass(1ms);
    http.Answer(200);
    Act(1);
    Pass(10s);
    http.Answer(200);
    EXPECT_THAT(BatchSizes(), ElementsAre(6, 1));
}

// A Resume without a Pause is not saved up, so the Pause after it still holds. An explicit flush
// sends regardless. The two flushes made during that send return at once and together lead to one
// more batch with the 2 new actions; the 5 added during that batch stay queued because the
// uploader is still paused.
TEST_F(Upload, FlushesDuringASendAddExactlyOneBatch) {
    uploader.Resume();
    uploader.Pause();
    Act(6);
    Pass(1min);
    const auto first = uploader.FlushAsync();
    Act(2);
    EXPECT_TRUE(uploader.FlushAsync().IsCompleted() && uploader.FlushAsync().IsCompleted());
    http.Answer(200);
    Act(5);
    http.Answer(200);
    Pass(1min);

    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_THAT(BatchSizes(), ElementsAre(6, 2));
    EXPECT_TRUE(uploader.HasSomethingToSend());
}

// Two kinds of failure end alike: status 500, and a subscriber that throws on a good answer. Both
// reach OnError, the flush itself succeeds, and the batch is gone from the queue.
TEST_F(Upload, AFailedBatchIsReportedAndNotSentAgain) {
    int errors = 0;
    uploader.OnError.Subscribe(Forever(), [&] { ++errors; });
    uploader.OnResponse.Subscribe(Forever(), [] { throw std::runtime_error("A subscriber failed"); });
    for (const int status : {500, 200}) {
        Act(1);
        const auto flush = uploader.FlushAsync();
        http.Answer(status);
        EXPECT_TRUE(flush.IsSucceeded());
    }
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(uploader.HasSomethingToSend());
}

// The loader appears at the fifteenth waiting action and a sixteenth adds no second one. Starting
// the send is not enough to remove it; the answer is. Dispose has to release it too, as no answer
// will follow.
TEST_F(Upload, AFullQueueBlocksTheGameUntilItDrainsOrTheSceneEnds) {
    Act(14);
    EXPECT_EQ(Loader::PendingCount(), 0);
    Act(1);
    EXPECT_EQ(Loader::PendingCount(), 1) << "fifteen waiting";
    Act(1);
    Pass(1ms);
    EXPECT_EQ(Loader::PendingCount(), 1);
    http.Answer(200);
    EXPECT_EQ(Loader::PendingCount(), 0);

    Act(15);
    uploader.Dispose();
    EXPECT_EQ(Loader::PendingCount(), 0);
}

} // namespace
} // namespace Trelk::Core
