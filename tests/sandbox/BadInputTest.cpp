#include "sandbox/SandboxTest.h"
#include "sandbox/graphql/Endpoint.h"

namespace Trelk::Sandbox {
namespace {

/// The sandbox's own record of the announcements that a player has read, as it is stored.
struct ReadList {
    static constexpr auto Collection = "readAnnouncements";

    std::vector<int> Ids;
};
BOOST_DESCRIBE_STRUCT(ReadList, (), (Ids))

struct BadInput {
    std::string Operation;
    std::string Reason;

    friend void PrintTo(const BadInput& input, std::ostream* out) { *out << input.Operation; }
};

class SandboxBadInput : public SandboxTest, public testing::WithParamInterface<BadInput> {
protected:
    /// The first error of the operation, as the wire carries it.
    Json ErrorOf(const std::string& operation) {
        const auto body = Json::Object({{"query", operation}}).ToString();
        const auto answer = Json::Parse(sandbox
                                            .SendAsPlayer({.Method = "POST",
                                                           .Path = GraphQL::EndpointPath,
                                                           .Headers = {{"content-type", "application/json"}},
                                                           .Body = body})
                                            .Body);
        return answer.Contains("errors") ? answer.At("errors").At(0) : Json();
    }

    std::vector<int> ReadAnnouncements() {
        std::vector<int> ids;
        Change([&](const Context& player) { ids = player.Own<ReadList>().Ids; });
        return ids;
    }
};

TEST_P(SandboxBadInput, IsRefusedAsSuchAndChangesNothing) {
    sandbox.Become("ann", "mid");
    const auto before = ReadAnnouncements();
    const auto error = ErrorOf(GetParam().Operation);
    ASSERT_TRUE(error.IsObject()) << "accepted";
    EXPECT_THAT(error.At("message").AsString(), testing::HasSubstr(GetParam().Reason));
    EXPECT_EQ(error.At("extensions").At("code"), Json("422"));
    EXPECT_EQ(ReadAnnouncements(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SandboxBadInput,
    testing::Values(
        BadInput{R"(mutation { markAnnouncementRead(announcementId: "x") })", "no announcement x"},
        BadInput{R"(mutation { markAnnouncementRead(announcementId: "2147483648") })", "no announcement 2147483648"},
        BadInput{R"(mutation { markAnnouncementRead(announcementId: 4294967297) })", "no announcement 4294967297"},
        BadInput{R"(mutation { markAnnouncementRead(announcementId: 77) })", "no announcement 77"},
        BadInput{R"(mutation { markAnnouncementRead(announcementId: "-1") })", "no announcement -1"},
        BadInput{R"({ exactInputQuote(input: {inputSymbol: "MUD", outputSymbol: "COIN", inputAmount: 1e308}) {
                        output { amount } } })",
                 "is no amount of MUD"},
        BadInput{R"({ exactOutputQuote(input: {inputSymbol: "COIN", outputSymbol: "MUD", outputAmount: 1e300}) {
                        input { amount } } })",
                 "is no amount of MUD"},
        BadInput{R"({ predictMintLiquidityPosition(input: {tokenASymbol: "MUD", amountA: "0", tokenBSymbol: "COIN"}) {
                        token0 { amount } } })",
                 "\"0\" is no amount to invest"},
        BadInput{"{ vaultUpgrade(vaultLevel: 2147483647) { upgradePerks { capacity } } }", "no level 2147483647"},
        BadInput{"{ vaultUpgrade(vaultLevel: -5) { upgradePerks { capacity } } }", "no level -5"}));

} // namespace
} // namespace Trelk::Sandbox
