/*
 * Tests the app's helpers for text, sequences, observable lists, feature flags, links, the
 * journal, configuration and the command line. Most cases sit on a boundary, such as the longest
 * name left uncut or an answer that omits a field, so the expected values double as the exact
 * rules. The journal and configuration tests write real files under the data path.
 */
#include "app/clients/GameFeatureClient.h"
#include "app/models/GameFeaturesModel.h"
#include "app/models/GameLinksModel.h"
#include "app/root/AppConfiguration.h"
#include "app/root/SceneInstaller.h"
#include "app/utils/CommandLine.h"
#include "app/utils/DeviceUtils.h"
#include "app/utils/SerializableDictionary.h"
#include "app/utils/StringExtensions.h"
#include "app/utils/Utils.h"
#include "platform/kits/Journal.h"
#include "platform/storage/Files.h"
#include "support/LoggedErrors.h"

namespace Trelk::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Helpers, DurationsShowTheirTwoLargestUnits) {
    // Halves round to the even second, so 1500 and 2500 both give 2s. Rounding comes before the
    // split into units, which turns 59'999 into 1m. The sign is dropped, and empty units are
    // skipped: a day and a second is "1d 1s".
    const std::pair<double, const char*> cases[] = {{500, "0s"},           {1500, "2s"},         {2500, "2s"},
                                                    {59'999, "1m"},        {-61'000, "1m 1s"},   {3'661'000, "1h 1m"},
                                                    {86'401'000, "1d 1s"}, {90'061'000, "1d 1h"}};
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(ToHumanReadableTime(milliseconds), text);
    }
    // Zero takes its sign from the function and argument used, not from the value.
    EXPECT_EQ(ToHumanReadableTime(0, true), "-0s");
    EXPECT_EQ(ToSignedHumanReadableTime(0), "+0s");
}

TEST(Helpers, NamesAreCutByCharactersNotBytes) {
    // Ä takes two bytes in UTF-8, so this name has 15 characters but 16 bytes and would be cut if
    // bytes were counted. One more character brings the cut to 15 and the dots.
    EXPECT_EQ(ToShortDisplayName("ÄBCDEFGHIJKLMNO"), "ÄBCDEFGHIJKLMNO");
    EXPECT_EQ(ToShortDisplayName("ÄBCDEFGHIJKLMNOP"), "ÄBCDEFGHIJKLMNO...");
    EXPECT_EQ(ToWalletAddressFormatted("ABCDEFGHI"), "ABCDEFGHI");
    // Ten characters is the shortest address to be shortened, to its first five and last four,
    // although the result is longer.
    EXPECT_EQ(ToWalletAddressFormatted("ABCDEFGHIJ"), "ABCDE...GHIJ");
    // The snowman is a symbol outside the emoji ranges that are removed, so it stays.
    EXPECT_EQ(RemoveEmojis("Zoë😀☃"), "Zoë☃");
    // The rest of the word is lowered too.
    EXPECT_EQ(CapitalizeFirstLetter("öL"), "Öl");
    // Inner runs of white space shrink to one space, while those at the ends vanish.
    EXPECT_EQ(RemoveWhiteSpaces("  a \t b  "), "a b");
    // The last part is cut to ten characters; when it is empty its dash remains.
    EXPECT_EQ(FormatReleaseId("2.0.1", 7, "abcdefghijklmnop"), "2.0.1-7-abcdefghij");
    EXPECT_EQ(FormatReleaseId("2.0.1", 0, ""), "2.0.1-0-");
}

TEST(Helpers, SequencesKeepOrderAndDuplicates) {
    std::vector old{1, 2}, fresh{2, 3, 3};
    // These results are lazy views of both vectors, so the vectors must outlive them.
    const auto added = GetNewElements(old, fresh);
    const auto removed = GetRemovedElements(old, fresh);
    const auto kept = GetIntersectingElements(old, fresh);
    EXPECT_THAT(added, ElementsAre(3, 3));
    EXPECT_THAT(removed, ElementsAre(1));
    EXPECT_THAT(kept, ElementsAre(2));
    // Each walk reads the sequences as they are then.
    old.push_back(3);
    fresh.push_back(4);
    EXPECT_THAT(added, ElementsAre(4));
    EXPECT_THAT(removed, ElementsAre(1));
    // Common elements come from the second sequence with its duplicates: 3 is once in the old one
    // but twice in the fresh one.
    EXPECT_THAT(kept, ElementsAre(2, 3, 3));
    // The first match wins, though index 2 holds a 3 as well.
    EXPECT_EQ(GetIndex(fresh, [](int item) { return item == 3; }), 1);
    EXPECT_EQ(GetIndex(fresh, [](int) { return false; }), 3);
}

TEST(Helpers, ListStreamsReportWhatEnters) {
    using Flag = std::shared_ptr<GameFeatureModel>;
    const auto flag = [](const char* name) { return std::make_shared<GameFeatureModel>(GameFeatureModel{name}); };
    ObservableList<Flag> list({flag("A"), flag("B")});
    std::string all, awaited;
    std::vector<int> differences;
    ObserveAll(list).Subscribe(Forever(), [&](const Flag& item) { all += item->Name; });
    Difference(list).Subscribe(Forever(), [&](int difference) { differences.push_back(difference); });
    for (const char* id : {"B", "C", "D"}) {
        // B is already in the list and is reported at once, C when it is added. D arrives only by
        // replacing an item, which does not count as becoming available.
        WhenItemAvailable(Forever(), list, id, [&](const Flag& item) { awaited += item->Name; });
    }
    list.Add(flag("C"));
    list.Set(1, flag("D"));
    list.RemoveAt(0);

    // Items present at subscription, added ones and replacements all show up here; the removal
    // adds nothing.
    EXPECT_EQ(all, "ABCD");
    EXPECT_EQ(awaited, "BC");
    // Only changes in length are reported, so the replacement between the addition and the removal
    // leaves no entry.
    EXPECT_THAT(differences, ElementsAre(1, -1));
}

TEST(Helpers, FailedWorkIsRolledBackAndLogged) {
    Testing::ExpectLoggedError("refused");
    bool wasUndone = false;
    TryExecuteAsyncWithRollback(
        Forever(), []() -> Task<> { throw std::runtime_error("refused"); }, [&] { wasUndone = true; });
    // Nothing is awaited before this check, so for work that fails at once the rollback must have
    // run before the call returned.
    EXPECT_TRUE(wasUndone);
}

TEST(Helpers, ADictionaryWithTooFewValuesKeepsItsCompletePairs) {
    Testing::ExpectLoggedError("keys (3) does not match the number of values (2)");
    SerializableDictionary<int, char> dictionary;
    dictionary.keys = {1, 2, 3};
    dictionary.values = {'a', 'b'};
    dictionary.OnAfterDeserialize();
    // The third key has no value and is dropped, with the mismatch logged rather than thrown.
    EXPECT_THAT(dictionary.Keys(), ElementsAre(1, 2));
}

TEST(Helpers, FlagsAndLinksKeepWhatALaterAnswerLeavesOut) {
    GameFeaturesModel features;
    GameFeatureClient client(features);
    client.UpdateFromResponse(
        Json::Parse(R"({"features": [{"name": "QUESTS", "active": true}, {"name": "EXCHANGE"}]})"));
    // A flag without "active" counts as off, and names are matched with their case.
    EXPECT_FALSE(features.IsFeatureEnabled("EXCHANGE") || features.IsFeatureEnabled("quests"));
    client.UpdateFromResponse(Json::Parse(R"({"features": [{"name": "EXCHANGE", "active": true}]})"));
    // The second answer names only one flag, and the other keeps its earlier state.
    EXPECT_TRUE(features.IsFeatureEnabled("EXCHANGE") && features.IsFeatureEnabled("QUESTS"));

    GameLinksModel links;
    links.UpdateFrom(Json::Parse(R"({"pendrelLinks": {"mainPage": "main", "equipmentPage": null}})"));
    // An empty answer must not erase the link stored before it.
    links.UpdateFrom(Json::Object());
    EXPECT_EQ(links.GetLink(GameLinkType::PendrelMainPage), "main");
    // A null link reads as an empty string.
    EXPECT_EQ(links.GetLink(GameLinkType::PendrelEquipmentPage), "");
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    Device device;
    // The scheme is matched without regard to case, and an accepted link is passed on unchanged.
    // The others are dropped without an exception.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "HTTPS://a.example", "mailto:a@b"}) {
        device.OpenUrl(url);
    }
    EXPECT_THAT(device.OpenedUrls(), ElementsAre("HTTPS://a.example", "mailto:a@b"));
}

TEST(Journal, StaysWithinTwoFilesAndKeepsTheNewest) {
    const Journal journal("test", 500);
    // A hundred records need well over the 1000 bytes that two files of 500 may hold, so the
    // oldest have to be discarded.
    for (int number = 0; number < 100; ++number) {
        journal.Write(Json::Object({{"number", number}}));
    }
    // Records are read from oldest to newest, which puts the last one written at the back.
    EXPECT_EQ(journal.Read().back()["number"].AsInt(), 99);
    for (const char* file : {"reports/test.jsonl", "reports/test.jsonl.old"}) {
        EXPECT_LE(Files::Read(DataPath(file)).size(), 500);
    }
}

TEST(Configuration, AFileChangesOnlyWhatItNamesAndAMistakeIsNamed) {
    const auto load = [](const char* text) {
        Files::Write(DataPath("own.json"), text);
        return AppConfiguration::Load(DataPath("own.json"));
    };
    const auto own = load(R"({"links": {"community": "https://ours.example"}})");
    EXPECT_EQ(own.Links.Community, "https://ours.example");
    // A setting that the file leaves out keeps its default.
    EXPECT_EQ(own.Links.SupportAddress, AppConfiguration::Load().Links.SupportAddress);

    // Each message must point to its cause: the file when the JSON is broken, the full path of a
    // misspelt key, the setting with a value of the wrong type, and the endpoint missing when only
    // its partner is given.
    const std::pair<const char*, const char*> mistakes[] = {
        {"{", "own.json"},
        {R"({"links": {"comunity": ""}})", "links.comunity"},
        {R"({"chain": {"chainId": "many"}})", "chainId"},
        {R"({"endpoints": {"http": "https://api.example"}})", "endpoints.webSocket"}};
    for (const auto& [text, named] : mistakes) {
        EXPECT_THAT([&] { load(text); }, ThrowsMessage<FileException>(HasSubstr(named)));
    }
}

TEST(Configuration, TheCommandLineTakesOptionsAndOneLink) {
    const auto parse = [](std::vector<const char*> arguments) { return CommandLine::Parse(arguments); };
    const auto parsed = parse({"--account", "mid", "https://halvora.example/?code=1"});
    EXPECT_EQ(parsed.Account, "mid");
    EXPECT_EQ(parsed.LaunchUrl, "https://halvora.example/?code=1");
    // An option without its value, a misspelt option and an account that could leave its directory
    // are all refused, since the account becomes a path segment below.
    EXPECT_THROW(parse({"--config"}), std::invalid_argument);
    EXPECT_THROW(parse({"--acount", "mid"}), std::invalid_argument);
    EXPECT_THROW(parse({"--account", "../mid"}), std::invalid_argument);

    EXPECT_EQ(parsed.ChosenDataDirectory("/home/a/halvora"), "/home/a/halvora/accounts/mid");
    // An explicit directory wins over the one derived from the account.
    EXPECT_EQ(parse({"--account", "late", "--data-dir", "/tmp/b"}).ChosenDataDirectory("/home/a/halvora"), "/tmp/b");
    EXPECT_EQ(parse({}).ChosenDataDirectory("/home/a/halvora"), std::nullopt);
}

// ./run prints the usage file without building, so its list of scenes must be the one the game defines.
TEST(Configuration, TheUsageNamesEverySceneTheGameDefines) {
    const std::string_view usage = CommandLine::Usage;
    const auto section = usage.find("Scenes for --scene:\n");
    // Stops the test here, because substr would throw on a position that was not found.
    ASSERT_NE(section, std::string_view::npos);
    std::vector<std::string> described;
    std::istringstream lines{std::string(usage.substr(section))};
    std::string line;
    // Skips the heading itself.
    std::getline(lines, line);
    // Reads to the end of the text, so the scenes must be the last section. Even a blank line
    // after them would add an empty name and fail the comparison.
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        described.push_back(name);
    }
    // The order has to agree as well, not just the set of names.
    EXPECT_EQ(described, SceneNames());
}

} // namespace
} // namespace Trelk::Core
