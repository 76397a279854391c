#include "sandbox/SandboxTest.h"
#include "sandbox/graphql/Schema.h"

namespace Trelk::Sandbox {
namespace {

using SandboxGraphQL = SandboxTest;

/// Everything below a type that can be asked for without arguments.
std::string SelectEverything(const GraphQL::Schema& schema, const std::string& name, std::set<std::string> above = {}) {
    const auto& type = schema.Type(name);
    above.insert(name);
    std::string selection;
    for (const auto& field : type.Fields) {
        if (field.Arguments.empty() && !above.contains(field.Type.Name)) {
            selection += " " + field.Name + SelectEverything(schema, field.Type.Name, above);
        }
    }
    if (type.Is == GraphQL::TypeDefinition::Kind::Union) {
        for (const auto& member : type.Members) {
            selection += " ... on " + member + SelectEverything(schema, member, above);
        }
    }
    return type.Fields.empty() && selection.empty() ? "" : " { __typename" + selection + " }";
}

TEST_F(SandboxGraphQL, EveryFieldResolvesForEveryReadyMadeAccount) {
    const auto everything = SelectEverything(GraphQL::Schema(GraphQL::SchemaText()), "Query");
    for (const auto& [account, plots] : {std::pair{"new", 1u}, {"mid", 3u}, {"late", 6u}}) {
        sandbox.Become(account, account);
        const auto data = sandbox.Query(everything);
        EXPECT_EQ(data["account"]["landPlots"].Size(), plots) << account;
        EXPECT_EQ(data["account"]["resources"].Size(), data["resources"].Size()) << account;
    }
}

TEST_F(SandboxGraphQL, OnlyWhatIsSelectedComesBack) {
    sandbox.Become("ann");
    const auto data = sandbox.Query(R"(query Named($id: ID, $user: String!) {
        account { id power id }  # A repeated field is answered once, with its selections merged.
        account { skillPoints }
        build: masterpiece(id: $id) {
            profileByUserId(userId: $user) { position }
            leaderboardRewards { rewards { __typename ... on Resource { amount } ... on OnChainToken { symbol } } }
        }
    })",
                                    Json::Object({{"id", 1}, {"user", "ann"}}));

    EXPECT_EQ(data["account"].ToString(), R"({"id":"ann","power":60,"skillPoints":0})");
    EXPECT_TRUE(data["build"].At("profileByUserId").IsNull());
    EXPECT_EQ(
        data["build"]["leaderboardRewards"][0]["rewards"].ToString(),
        R"([{"__typename":"Badge"},{"__typename":"OnChainToken","symbol":"DRISK"},{"__typename":"Resource","amount":40}])");
}

TEST_F(SandboxGraphQL, AnOperationThatDoesNotFitTheSchemaIsAnError) {
    sandbox.Become("ann");
    const std::string leaderboard = "{ proficiencyLeaderboard(symbol: $s) { symbol } }";
    const struct {
        std::string Query;
        std::string Variables;
        std::string Error;
    } cases[] = {
        {"{ account { id", "{}", "Syntax error"},
        {R"({ masterpiece(id: "1) { id } })", "{}", "a string that ends"},
        {"{ account { nickname } }", "{}", R"(Cannot query field "nickname" on type "Account")"},
        {"{ account }", "{}", "needs a selection"},
        {"{ checksum { length } }", "{}", "cannot have a selection"},
        {"{ account { ... on Badge { url } } }", "{}", "is never a Badge"},
        {"{ checksum(of: 1) }", "{}", R"(takes no "of")"},
        {"{ proficiencyLeaderboard { symbol } }", "{}", R"(needs "symbol")"},
        {"{ masterpieceHistory(limit: 1.5) { id } }", "{}", "not a valid Int"},
        {"mutation { upgradeBuilding(buildingType: CASTLE) { building { level } } }", "{}", "not a valid BuildingType"},
        {leaderboard, "{}", "is not declared"},
        {"query($s: String) " + leaderboard, R"({"s": "MUD"})", "where String! is expected"},
        {"query($s: String!) " + leaderboard, "{}", "not a valid String!"},
        {"query($s: String!) " + leaderboard, R"({"s": 5})", "not a valid String!"},
        {"query($s: String!) { checksum }", R"({"s": "MUD"})", "never used"},
        {"mutation($i: SkipAdWatchInput!) { skipAdWatch(input: $i) { success } }", R"({"i": {"x": 1}})",
         "Unknown input"},
        {"{ masterpiece(id: " + std::string(100'000, '['), "{}", "nested too deeply"},
    };
    for (const auto& bad : cases) {
        EXPECT_REFUSED(sandbox.Query(bad.Query, Json::Parse(bad.Variables)), bad.Error);
    }
}

/// `count` times the field, each under an alias of its own when `aliased`.
std::string Repeated(const std::string& field, int count, bool aliased) {
    std::string selections;
    for (int index = 0; index < count; ++index) {
        selections += aliased ? fmt::format(" a{}: {}", index, field) : " " + field;
    }
    return "{" + selections + " }";
}

/// Fields whose cost grows with the players: nine chunks, and the boards of the masterpieces.
const std::string Chunks = "fetchWorldMapChunks(input: [{x: 0, y: 0}, {x: 1, y: 0}, {x: 2, y: 0}, {x: 0, y: 1}, "
                           "{x: 1, y: 1}, {x: 2, y: 1}, {x: 0, y: 2}, {x: 1, y: 2}, {x: 2, y: 2}]) { "
                           "profile { uid } }";
const std::string Board = "masterpieces { leaderboard { position } squadLeaderboard { position } "
                          "profileByUserId(userId: \"ann\") { position } }";

/// Fields nested that deep: `{ account { account { ... { id } } } }`.
std::string Nested(int depth) {
    std::string query = "id";
    for (int level = 1; level < depth; ++level) {
        query.insert(0, "account { ").append(" }");
    }
    return "{ " + query + " }";
}

TEST_F(SandboxGraphQL, AnOperationPastALimitIsRefusedNamingTheLimit) {
    sandbox.Become("ann");
    const struct {
        std::string Query;
        std::string Error;
    } cases[] = {
        {Repeated("__typename", 5000, false), ""},
        {Repeated("__typename", 5001, false), "more than 5000 fields"},
        {Repeated("serverTime", 100, true), ""},
        {Repeated("__typename", 101, true), "more than 100 aliases"},
        {Repeated("__typename", 50'000, true), "more than 100 aliases"},
        {Nested(12), "Cannot query field \"account\" on type \"Account\""},
        {Nested(13), "nests fields more than 12 deep"},
        {Repeated(Chunks, 10, true), ""},
        {Repeated(Chunks, 11, true), "more than 10 fields that list or look through many players"},
        {"{ " + Board + Board + " }", ""},
        {"{ a: " + Board + " b: " + Board + " c: " + Board + " d: " + Board + " }", "more than 10 fields that list"},
    };
    for (const auto& operation : cases) {
        if (operation.Error.empty()) {
            EXPECT_NO_THROW(sandbox.Query(operation.Query)) << operation.Query.substr(0, 40);
        } else {
            EXPECT_REFUSED(sandbox.Query(operation.Query), operation.Error);
        }
    }
    EXPECT_EQ(sandbox.Query(Repeated("serverTime", 100, true))["a99"], sandbox.Query("{ serverTime }")["serverTime"]);
}

TEST_F(SandboxGraphQL, APlayersFieldsNeedAGenuineBearer) {
    const auto ask = [&](const std::string& query, const std::string& bearer) {
        return sandbox
            .Send({"GET",
                   "/graphql",
                   {{"query", query}},
                   {{"authorization", "Bearer " + bearer}, {"content-type", "application/json"}}})
            .Body;
    };
    const auto ann = sandbox.SignIn("ann", "new");
    const auto bob = sandbox.SignIn("bob", "new");
    const auto socketToken =
        Json::Parse(sandbox.Send({"GET", "/api/1/socket/token", {}, {{"authorization", "Bearer " + ann}}}).Body);

    EXPECT_EQ(ask("{ account { id } }", ann), R"({"data":{"account":{"id":"ann"}}})");
    EXPECT_EQ(ask("{ serverTime }", ""), R"({"data":{"serverTime":"2031-05-04T12:00:00.000Z"}})");
    EXPECT_THAT(ask(R"(mutation { cancelResearch(symbol: "MUD") { __typename } })", ann), testing::HasSubstr("POST"));
    for (const auto& bearer : {std::string(), ann.substr(4), bob.substr(0, bob.rfind('.')) + ann.substr(ann.rfind('.')),
                               "jwt_" + socketToken["token"].AsString(), TestSandbox().SignIn("ann", "new")}) {
        EXPECT_THAT(ask("{ account { id } }", bearer), testing::HasSubstr("UNAUTHENTICATED")) << bearer;
    }
    Clock::Advance(TimeSpan::FromDays(366));
    EXPECT_THAT(ask("{ account { id } }", ann), testing::HasSubstr("UNAUTHENTICATED"));
}

} // namespace
} // namespace Trelk::Sandbox
