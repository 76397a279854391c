#include "platform/net/Http.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/storage/Files.h"
#include "sandbox/SandboxTest.h"

#include <filesystem>

namespace Trelk::Sandbox {
namespace {

using Admin = SandboxTest;

/// A cheat's form as the client writes it, with the given bearer.
HttpRequest Cheat(const std::string& path, const std::vector<FormPart>& form, const std::string& authorization) {
    const auto written = Trelk::HttpRequest::PostForm("http://sandbox/admin/api/v1/" + path, form);
    HttpRequest request{.Method = "POST", .Path = "/admin/api/v1/" + path, .Body = *written.Body};
    request.Headers["content-type"] = written.Headers.front().Value;
    if (!authorization.empty()) {
        request.Headers["authorization"] = authorization;
    }
    return request;
}

TEST_F(Admin, OnlyTheAdminTokenMayCheatAndTheCheatActsOnTheNamedPlayer) {
    sandbox.Become("ann", "mid");
    const std::string player = sandbox.SignIn("ann", "mid");
    const std::vector<FormPart> form{{.Name = "user-id", .Content = "ann"}, {.Name = "experience", .Content = "7"}};
    const auto experience = [&] {
        return sandbox.Query("{ account { experiencePoints } }")["account"]["experiencePoints"];
    };
    const auto before = experience().AsInt64();

    for (const std::string& refused : {std::string(), std::string("Bearer "), std::string("Bearer wrong"),
                                       "Bearer " + player, "Basic " + sandbox.AdminToken()}) {
        EXPECT_EQ(sandbox.Send(Cheat("account/add-experience", form, refused)).Status, 401) << refused;
    }
    EXPECT_EQ(experience().AsInt64(), before);

    const std::string bearer = "Bearer " + sandbox.AdminToken();
    EXPECT_EQ(sandbox.Send(Cheat("account/add-experience", form, bearer)).Status, 200);
    EXPECT_EQ(experience().AsInt64(), before + 7);

    const auto unknown = Cheat("account/add-experience", {{.Name = "user-id", .Content = "nobody"}, form[1]}, bearer);
    EXPECT_EQ(sandbox.Send(unknown).Status, 422);
    const auto faulty =
        Cheat("account/add-skill-points", {form[0], {.Name = "skill-points", .Content = "lots"}}, bearer);
    EXPECT_EQ(sandbox.Send(faulty).Status, 422);
    const auto power = Cheat("account/set-power", {form[0], {.Name = "power", .Content = "2.5"}}, bearer);
    EXPECT_EQ(sandbox.Send(power).Status, 200);
    EXPECT_EQ(sandbox.Query("{ account { power } }")["account"]["power"].AsDouble(), 2.5);
}

// The cheat that finishes research ends every study still running at once, so that it can be claimed.
TEST_F(Admin, FinishingResearchEndsTheRunningStudiesAtOnce) {
    sandbox.Become("ann", "mid");
    Mutate(R"(startResearch(symbol: "GLASS") { __typename })");
    const auto remaining = [&] {
        const Json researches = Fetch("researches { symbol remainingInMilliseconds }");
        for (const Json& study : researches.Items()) {
            if (study["symbol"] == "GLASS") {
                return study["remainingInMilliseconds"].AsInt64();
            }
        }
        return int64_t{-1};
    };
    EXPECT_EQ(remaining(), 1'200'000);
    const std::vector<FormPart> form{{.Name = "user-id", .Content = "ann"}};
    EXPECT_EQ(sandbox.Send(Cheat("research/finish-research", form, "Bearer " + sandbox.AdminToken())).Status, 200);
    EXPECT_EQ(remaining(), 0);
    const Json claimed = Mutate(fmt::format(
        R"(claimResearchByAreaId(symbol: "GLASS", areaId: "kiln", landPlotId: {}, landPlotPosition: 3) {{ researchState {{ claimed }} }})",
        Fetch("landPlots { id }")[2]["id"].ToString()));
    EXPECT_EQ(claimed["researchState"]["claimed"], true);
}

TEST(AdminToken, IsMadeOnceAndKeptWhereOnlyItsOwnerCanReadIt) {
    const auto folder = std::filesystem::temp_directory_path() / ("halvora-admin-" + Uuid::V4());
    const ScopeExit removed([&] { std::filesystem::remove_all(folder); });
    std::string first;
    {
        Server server({.DataDirectory = folder.string()});
        first = server.AdminToken();
    }
    const auto file = folder / "admin-token";
    EXPECT_EQ(Files::Read(file.string()), first);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Server again({.DataDirectory = folder.string()});
    EXPECT_EQ(again.AdminToken(), first);
    EXPECT_GE(first.size(), 32u);

    Server chosen({.AdminToken = "chosen"});
    EXPECT_EQ(chosen.AdminToken(), "chosen");
}

} // namespace
} // namespace Trelk::Sandbox
