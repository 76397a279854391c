/*
 * Runs the GraphQL client and the start-up loader built on it against a recorded HTTP layer, with
 * answers given by hand and time moved by Pass. A query goes from the client through the retry
 * harness to the transport and lands in http.Requests; the answer then decides between result,
 * modal, retry and crash report. The start-up tests put the aggregated client on the same stack
 * and note what its readers receive. A call stays open until http.Answer, so the order of answers
 * is part of each scenario.
 */
#include "backend/clients/GraphQLClient.h"

#include "backend/BackendTest.h"
#include "backend/clients/AggregatedHalvoraClient.h"
#include "backend/clients/GraphQLHTTPClient.h"
#include "backend/models/TimeProvider.h"
#include "platform/kits/CrashReporter.h"
#include "platform/storage/Files.h"

#include <filesystem>

namespace Trelk::Core {
namespace {

using namespace testing;

struct CrashCounter : ICrashReporter {
    void ConfigureScope(const std::function<void(CrashReportScope&)>&) override {}
    void CaptureException(const std::exception_ptr&, const Data&) override { ++Reports; }
    void CaptureMessage(const std::string&, const Data&) override {}

    int Reports = 0;
};

// Puts an empty error and one with an unknown code in front of the real one, so the client has to
// look past entries it cannot classify. The doubled braces are fmt's escape for literal ones.
std::string Refusal(std::string_view code) {
    return fmt::format(R"({{"errors":[{{}},{{"extensions":{{"code":"odd"}}}},{{"extensions":{{"code":"{}"}}}}]}})",
                       code);
}

class GraphQL : public BackendTest {
protected:
    GraphQL() { client.AddHeader({"Authorization", "Bearer first"}); }

    CrashCounter crashes;
    GraphQLConfiguration configuration{"http://g", 41};
    GraphQLHTTPClient transport{configuration, http, crashes};
    GraphQLClient client{harness, transport, factory, crashes, {.Community = "https://chat.example"}};
};

// Whitespace is folded before the length is measured, or the first query would not fit. The
// mutation is short enough for GET and is posted all the same.
TEST_F(GraphQL, SendsShortQueriesByGetAndEverythingElseByPost) {
    client.ExecuteQuery("\n  query {\n\t a23456789012 }  ");
    client.ExecuteQuery("query { a234567890123 }");
    client.ExecuteQuery("mutation { m }", Json::Object({{"id", 1}}));

    EXPECT_EQ(http.Requests[0].Url, "http://g?query=query+%7B+a23456789012+%7D");
    EXPECT_EQ(http.Requests[1].Body, R"({"query":"query { a234567890123 }","variables":null})");
    EXPECT_EQ(http.Requests[2].Body, R"({"query":"mutation { m }","variables":{"id":1}})");
    EXPECT_THAT(FailureOf(client.ExecuteQuery("{ a }")), HasSubstr("Unable to create web request for query { a }"));
}

TEST_F(GraphQL, AGivenHeaderReplacesTheDefaultOfTheSameName) {
    client.AddHeader({"Content-Type", "application/graphql+json"});
    client.ExecuteQuery("mutation { m }");
    std::vector<std::string> types;
    for (const auto& header : http.Requests.at(0).Headers) {
        if (header.Key == "Content-Type") {
            types.push_back(header.Value);
        }
    }
    EXPECT_THAT(types, ElementsAre("application/graphql+json"));
}

TEST_F(GraphQL, WaitsForSignInAndSendsNothingOffline) {
    // Without headers the query is held back before the connection is looked at: a minute passes
    // without a failure although the network is off. The new header releases it, and the missing
    // connection then ends it with neither request nor modal.
    client.ClearHeaders();
    Network::OverrideReachable(false);
    const auto query = client.ExecuteQuery("query { a }");
    Pass(1min);
    EXPECT_FALSE(query.IsCompleted());

    client.AddHeader({"Authorization", "Bearer second"});
    Pass(1ms);
    EXPECT_THAT(FailureOf(query), EndsWith("No internet connection"));
    EXPECT_THAT(http.Requests, IsEmpty());
    EXPECT_THAT(modals.Open(), IsEmpty());
}

TEST_F(GraphQL, EachKindOfAnswerHasItsModalItsRetriesAndItsFailure) {
    const std::string outdated = R"({"errorCode":"OUTDATED_VERSION","errorMessage":"Too old","minAppVersion":"2.0"})";
    // A row repeats one answer to every attempt. Codes are matched by exact case: "FORBIDDEN"
    // stops after one request, while "forbidden" counts as unknown and is retried.
    const struct {
        int Status;
        std::string Body, Modal, Failure;
        // Includes the first attempt, so 4 means three retries and 1 means that the answer is
        // final.
        size_t Requests;
    } cases[] = {
        {200, Refusal("UNAUTHENTICATED"), "", "UNAUTHENTICATED : Data: [", 2},
        {200, Refusal("FORBIDDEN"), "Game is paused: .*server: https://chat.example", "FORBIDDEN : ", 1},
        {200, Refusal("forbidden"), "Unknown error: An unknown error.*", "UNKNOWN : Data: ", 4},
        {200, Refusal("INTERNAL_SERVER_ERROR"), "", "INTERNAL_SERVER_ERROR : ", 1},
        {200, "<html>", "", "Not JSON", 4},
        {400, outdated, "", "Too old", 4},
        {400, "{}", "Unknown error.*", "UNKNOWN : Http returned 400 Data: {}", 4},
        {0, "", "Unknown error.*", "UNKNOWN : ", 4},
        {503, "Later", "", "503 : Data: ", 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} {}", row.Status, row.Body));
        http.Requests.clear();
        crashes.Reports = 0;
        const auto query = client.ExecuteQueryResilient("query { a }");
        // 3001 ms is just past the retry delay, so a retry is open again before the condition is
        // tested. With a shorter step the loop would end early and leave the run unfinished.
        while (http.Open() > 0) {
            http.Answer(row.Status, row.Body);
            EXPECT_THAT(fmt::to_string(fmt::join(modals.Open(), "|")),
                        MatchesRegex(row.Modal.empty() ? "^$" : row.Modal));
            modals.Close();
            Pass(3001ms);
        }
        EXPECT_THAT(FailureOf(query), AllOf(StartsWith("AggregateException"), HasSubstr("(" + row.Failure)));
        EXPECT_EQ(http.Requests.size(), row.Requests);
        // Answers with status 200 are not reported, whatever they contain; other statuses count
        // once per attempt, so status 0 gives four reports and 503 gives one.
        EXPECT_EQ(crashes.Reports, row.Status == 200 ? 0 : row.Requests);
    }
}

// Brackets the delay: nothing is open at 2999 ms, the retry is at 3001 ms. An "errors" of null
// must count as no error, and the last minute shows that a success schedules nothing more.
TEST_F(GraphQL, ARetryWaitsThreeSecondsAndItsSuccessEndsTheRun) {
    const auto query = client.FetchResilient("query { a }");
    http.Answer(200, "broken");
    Pass(2999ms);
    EXPECT_EQ(http.Open(), 0);
    Pass(2ms);
    http.Answer(200, R"({"data":{"a":1},"errors":null})");
    Pass(1min);

    EXPECT_EQ(query.Result().ToString(), R"({"a":1})");
    EXPECT_EQ(http.Requests.size(), 2);
}

// An attempt that fails without a reason is retried like any other, and the run ends with a reason of its own.
TEST_F(GraphQL, AnAttemptThatFailsWithoutAReasonFailsTheRunWithOne) {
    const Lifetime life;
    int attempts = 0;
    const auto run = harness.Run(
        life,
        [&] {
            ++attempts;
            const TaskSource<int> source;
            // Faults the task with an empty list, which leaves the harness no exception to pass
            // on, so the expected "Task failed" has to come from elsewhere than the attempt.
            source.SetExceptions({});
            return source.GetTask();
        },
        1, 100);
    Pass(1s);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(attempts, 2);
    try {
        std::rethrow_exception(run.Failures().front());
    } catch (const AggregateException& failure) {
        ASSERT_EQ(failure.InnerExceptions.size(), 1u);
        EXPECT_EQ(Describe(failure.InnerExceptions.front()), "runtime_error: Task failed");
    }
}

class StartupSync : public GraphQL {
protected:
    StartupSync() { SetDataDirectory(std::filesystem::temp_directory_path() / Uuid::V4()); }
    // Removes whatever folder DataDirectory() names at this point, so tests must leave the
    // directory as the constructor set it.
    ~StartupSync() override { std::filesystem::remove_all(DataDirectory()); }

    // Both readers append to the same list, which therefore shows which answers were applied and
    // in what order. The lambda keeps this and must not outlive the fixture.
    StartupSlices::Reader Reader(const std::string& key) {
        return [this, key](const Json& answer) { applied.push_back(answer.At(key).AsString()); };
    }

    std::vector<std::string> applied;
    StartupSlices slices{{"levels"}, {Reader("levels")}, {"events"}, {"id"}, {Reader("events")}, [] { return "me"; }};
    TimeProvider time;
    AggregatedHalvoraClient sync{client, time, slices, device};
    const std::string configurationAnswer = R"({"data":{"checksum":"1","levels":"configuration"}})";
    const std::string stateAnswer = R"({"data":{"events":"state"}})";
};

// The state is requested and answered first in both rounds, yet it is applied after the
// configuration. In the first round its own answer is good and it fails because the configuration
// does. The list ends with exactly two entries, so the failed round applied nothing.
TEST_F(StartupSync, TheStateWaitsForTheConfigurationAndFailsWithIt) {
    const auto state = sync.FetchHalvora();
    const auto failing = sync.FetchHalvoraConfiguration();
    http.Answer(200, stateAnswer);
    http.Answer(503);
    EXPECT_NE(FailureOf(state), "");
    EXPECT_NE(FailureOf(failing), "");

    const auto both = WhenAll({sync.FetchHalvora(), sync.FetchHalvoraConfiguration()});
    http.Answer(200, stateAnswer);
    http.Answer(200, configurationAnswer);
    EXPECT_TRUE(both.IsSucceeded());
    EXPECT_THAT(applied, ElementsAre("configuration", "state"));
}

TEST_F(StartupSync, MaintenanceIsAFailureThatIsNeitherCachedNorApplied) {
    client.EnableMaintenancePopup(true);
    const auto load = sync.FetchHalvoraConfiguration();
    http.Answer(200, Refusal("INTERNAL_SERVER_ERROR"));
    EXPECT_THAT(modals.Open(), ElementsAre(StartsWith("Maintenance: ")));
    modals.Close();

    EXPECT_NE(FailureOf(load), "");
    EXPECT_THAT(applied, IsEmpty());
    EXPECT_FALSE(Files::Exists(DataPath("halvora-cached-config")));
}

TEST_F(StartupSync, OnlyACurrentCacheSavesTheDownload) {
    const std::string cached = R"({"checksum":"1","levels":"cached"})";
    // ServerChecksum is raw JSON, hence the quotes within "1" and the bare null; empty means that
    // no checksum request is expected. A cache without a checksum must not match a null from the
    // server, an unreadable one leads straight to the download, and on the Web the stored file is
    // neither used nor replaced.
    const struct {
        std::string File, ServerChecksum;
        DevicePlatform Platform;
        std::string Applied, Kept;
    } cases[] = {
        {cached, R"("1")", DevicePlatform::Desktop, "cached", "cached"},
        {cached, R"("2")", DevicePlatform::Desktop, "configuration", "configuration"},
        {R"({"levels":"cached"})", "null", DevicePlatform::Desktop, "configuration", "configuration"},
        {"[", "", DevicePlatform::Desktop, "configuration", "configuration"},
        {cached, "", DevicePlatform::Web, "configuration", "cached"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.File + row.ServerChecksum);
        Files::Write(DataPath("halvora-cached-config"), row.File);
        device.Platform = row.Platform;
        AggregatedHalvoraClient launch(client, time, slices, device);
        const auto load = launch.FetchHalvoraConfiguration();
        if (!row.ServerChecksum.empty()) {
            http.Answer(200, R"({"data":{"checksum":)" + row.ServerChecksum + "}}");
        }
        if (row.Applied != "cached") {
            http.Answer(200, configurationAnswer);
        }
        ASSERT_TRUE(load.IsSucceeded());
        EXPECT_EQ(applied.back(), row.Applied);
        EXPECT_EQ(Json::Parse(Files::Read(DataPath("halvora-cached-config"))).At("levels").AsString(), row.Kept);
    }
}

} // namespace
} // namespace Trelk::Core
