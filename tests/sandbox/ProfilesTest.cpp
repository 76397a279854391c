/*
 * Checks which display names the server accepts, first by asking the isValidDisplayName query for
 * a table of names and then by trying to take a name in use. Name switches the player before it
 * mutates, so ann is the one who asks throughout the table, and her own name stays free to her in
 * another case.
 */
#include "sandbox/SandboxTest.h"
#include "sandbox/players/Players.h"

namespace Trelk::Sandbox {
namespace {

class SandboxProfiles : public SandboxTest {
protected:
    void Name(const std::string& uid, const std::string& name) {
        sandbox.Become(uid);
        Mutate(fmt::format(R"(changeDisplayName(displayName: "{}") {{ uid }})", name));
    }
};

TEST_F(SandboxProfiles, ANameFitsTheLengthsAndIsTakenByEveryOtherPlayerAndRivalWhateverItsCaseButNotByItsBearer) {
    Name("bob", "Lantern Keeper");
    Name("ann", "Ada");
    std::string rival;
    // Reading the name from the rival itself keeps this case right whatever that rival is called.
    Change([&](const Context& player) { rival = RivalAt(player, 3).Identity.DisplayName.value(); });
    // The lengths are tried on both sides of each bound: "Ab" has 2 characters and "Abc" 3,
    // "Twenty Letters Exact" has 20 and "Twenty-one Letters Ok" 21.
    const struct {
        std::string Name;
        Json Verdict;
    } cases[] = {
        {"ADA", Json::Parse(R"({"isValid":true,"reason":null})")},
        {"lantern keeper", Json::Parse(R"({"isValid":false,"reason":"That name is already taken."})")},
        {rival, Json::Parse(R"({"isValid":false,"reason":"That name is already taken."})")},
        {"Quiet Harbour", Json::Parse(R"({"isValid":true,"reason":null})")},
        {"Abc", Json::Parse(R"({"isValid":true,"reason":null})")},
        {"Ab", Json::Parse(R"({"isValid":false,"reason":"A name has 3 to 20 characters."})")},
        {"Twenty Letters Exact", Json::Parse(R"({"isValid":true,"reason":null})")},
        {"Twenty-one Letters Ok", Json::Parse(R"({"isValid":false,"reason":"A name has 3 to 20 characters."})")},
    };
    for (const auto& [name, verdict] : cases) {
        EXPECT_EQ(
            sandbox.Query(R"(query($name: String!) { isValidDisplayName(displayName: $name) { isValid reason } })",
                          Json::Object({{"name", name}}))["isValidDisplayName"],
            verdict)
            << name;
    }
    EXPECT_REFUSED(Name("ann", "Lantern keeper"), "already taken");
}

} // namespace
} // namespace Trelk::Sandbox
