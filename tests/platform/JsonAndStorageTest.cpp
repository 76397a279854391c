/*
 * Covers JSON text, its mapping to described structs, and the files that keep preferences. Json is
 * checked for exact round trips and for what it refuses; Card and Album then show how records
 * treat names, defaults, absent values and misfits. The Storage fixture gives its tests a folder
 * of their own on disk and removes it afterwards.
 */
#include "platform/json/Records.h"
#include "platform/json/Stored.h"
#include "platform/numerics/Uuid.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Trelk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Rarity, COMMON, RARE)

struct Card {
    // The JSON key differs from the field's name here, in reading and in writing alike.
    static constexpr JsonName JsonNames[] = {{"Kind", "__typename"}};

    std::string Kind;
    Rarity Tier{};
    // The default stays when the key is absent and also when its value is null.
    int Count = 1;
};
BOOST_DESCRIBE_STRUCT(Card, (), (Kind, Tier, Count))

struct Album {
    BigInteger XPTotal;
    std::vector<Card> Cards;
    std::optional<DateTime> OpenedAt;
    // Two layers keep three states apart: absent, null and a text. OpenedAt has one layer, so when
    // absent it is written as null.
    Omittable<std::optional<std::string>> Note;
};
BOOST_DESCRIBE_STRUCT(Album, (), (XPTotal, Cards, OpenedAt, Note))

TEST(Json, KeepsOrderDigitsAndText) {
    // Numbers keep their digits as written: 1.50 keeps its last zero, and thirty digits are not
    // rounded.
    const std::string text = R"({"z":[1.50,123456789012345678901234567890,-1e-7,0],"a":{"ä":"\"\\\n\u0001😀"},"e":{}})";
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    EXPECT_EQ(Json::Parse(" 12.50 ").ToString(), "12.50");
    EXPECT_EQ(Json::Parse("-7").AsInt(), -7);
    EXPECT_EQ(Json::Parse(R"({"a":[1,[]]})").ToIndentedString(), "{\n  \"a\": [\n    1,\n    []\n  ]\n}");
    // Equality goes by value, so 1.0 equals 1 and the order of members does not matter.
    EXPECT_EQ(Json::Parse(R"({"a":1.0,"b":2})"), Json::Parse(R"({"b":2,"a":1})"));
}

/// `{"k0":0,"k1":1,...}` with the members in the order given.
std::string ObjectText(const std::vector<std::pair<int, int>>& members) {
    std::string text = "{";
    for (const auto& [key, value] : members) {
        text += fmt::format("{}\"k{}\":{}", text.size() > 1 ? "," : "", key, value);
    }
    return text + "}";
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValueInObjectsOfAnySize) {
    for (const int size : {3, 16, 17, 40, 5000}) {
        std::vector<std::pair<int, int>> members;
        for (int key = 0; key < size; ++key) {
            members.emplace_back(key, key);
        }
        // For size 3 the text holds k0:0, k1:1, k2:2, k1:-2, k2:-3, k1:-1 and must read as k0:0,
        // k1:-1, k2:-3.
        auto expected = members;
        expected[1].second = -1;
        expected[size - 1].second = -3;
        members.emplace_back(1, -2);
        members.emplace_back(size - 1, -3);
        members.emplace_back(1, -1);

        const Json parsed = Json::Parse(ObjectText(members));
        EXPECT_EQ(parsed.ToString(), ObjectText(expected)) << size;
        EXPECT_EQ(parsed.Get(fmt::format("k{}", size - 1)).AsInt(), -3) << size;

        std::ranges::reverse(expected);
        EXPECT_EQ(parsed, Json::Parse(ObjectText(expected))) << size;
        // After the reversal the front is the last key, whose -3 becomes 7; one differing value
        // must make the objects unequal.
        expected.front().second = 7;
        EXPECT_NE(parsed, Json::Parse(ObjectText(expected))) << size;
    }
}

TEST(Records, AMapOfManyEntriesKeepsEachAndItsOrder) {
    using Amounts = std::map<std::string, int>;
    Amounts amounts;
    for (int index = 0; index < 3000; ++index) {
        // Padded with zeros so that the map's text order is also the order of the numbers, which
        // puts R02999 last.
        amounts[fmt::format("R{:05}", index)] = index;
    }
    const Json written = ToJson(amounts);
    ASSERT_EQ(written.Size(), amounts.size());
    EXPECT_EQ(written.Members().back().Key, "R02999");
    EXPECT_EQ(FromJson<Amounts>(Json::Parse(written.ToString())), amounts);
}

TEST(Json, RefusesWhatIsNotJson) {
    // Among these are a byte that never occurs in UTF-8, text after a complete value, and 9,999
    // nested brackets, which must end in a refusal like the rest.
    for (const std::string& bad :
         std::vector<std::string>{"", "{", "{} x", "[1,]", "\"\xff\"", std::string(9999, '[')}) {
        EXPECT_FALSE(Json::TryParse(bad)) << bad.substr(0, 9);
    }
}

// A world that the sandbox keeps may grow past what a request from outside may bring, and must stay readable.
TEST(Json, TextFromOutsideHasALimitOnMembersThatKeptTextHasNot) {
    std::vector<std::pair<int, int>> members;
    // Counts up to and including 100,000, which makes 100,001 members.
    for (int key = 0; key <= 100'000; ++key) {
        members.emplace_back(key, key);
    }
    const std::string text = ObjectText(members);
    EXPECT_FALSE(Json::TryParse(text));
    const Json kept = ParseStored(text);
    EXPECT_EQ(kept.Members().size(), members.size());
    EXPECT_EQ(kept.Members().back().Value.AsInt(), 100'000);
}

TEST(Records, MatchKeysIgnoringCaseAndKeepAbsentApartFromNull) {
    // The big number comes as a string and is written as a number, 2.0 fits an int because it is
    // whole, and the unknown "other" is skipped.
    const auto album = ParseJson<Album>(
        R"({"XPTOTAL":"100000000000000000000","other":1,"note":null,"cards":[{"__typename":"A","tier":"RARE","count":2.0},{"count":null}]})");
    EXPECT_EQ(
        ToJson(album).ToString(),
        R"({"xpTotal":100000000000000000000,"cards":[{"__typename":"A","tier":"RARE","count":2},{"__typename":"","tier":"COMMON","count":1}],"openedAt":null,"note":null})");
    EXPECT_FALSE(ToJson(ParseJson<Album>("{}")).Contains("note"));
}

TEST(Records, NameThePathOfAValueThatDoesNotFit) {
    // Paths count from zero, so the second card is cards[1]. 3,000,000,000 is above 2,147,483,647,
    // the most a 32-bit int holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cards":[{},{"count":3000000000}]})", "out of range at cards[1].count"},
        {R"({"cards":[{"count":1.5}]})", "whole number at cards[0].count"},
        {R"({"cards":[{"tier":"EPIC"}]})", "\"EPIC\" at cards[0].tier"},
        {R"({"cards":{}})", "Expected an array but found an object at cards"},
        {R"({"openedAt":"soon"})", "at openedAt"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ParseJson<Album>(text); }, ThrowsMessage<JsonException>(HasSubstr(message)));
    }
}

class Storage : public testing::Test {
protected:
    ~Storage() override { std::filesystem::remove_all(folder); }

    // A fresh name for each test, so tests that run side by side do not share files.
    const std::string folder = std::filesystem::temp_directory_path() / Uuid::V4();
    // The folder "deep" does not exist yet, so the first write has to create it.
    const std::string path = folder + "/deep/preferences.json";
};

TEST_F(Storage, PreferencesSurviveARestartInAnOwnerOnlyFile) {
    Preferences first(path);
    first.SetString("name", "Zoë");
    first.SetInt("count", 3);
    first.SetInt("gone", 1);
    first.DeleteKey("gone");

    // Opened while the first is still alive, so the values must have reached the file without
    // waiting for its destructor.
    const Preferences second(path);
    EXPECT_EQ(second.GetString("name"), "Zoë");
    EXPECT_EQ(second.GetInt("count"), 3);
    // A text is not read as a number; the caller's fallback is returned.
    EXPECT_EQ(second.GetInt("name", -1), -1);
    EXPECT_FALSE(second.HasKey("gone"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Storage, DamagedPreferencesAreKeptAsideEachTime) {
    // The first is cut off; the second is valid JSON but not an object. Each is set aside under a
    // name of its own, so the later one does not overwrite the earlier.
    for (const char* damaged : {"{\"count\": 3", "[]"}) {
        Files::Write(path, damaged);
        Preferences preferences(path);
        EXPECT_FALSE(preferences.HasKey("count"));
        preferences.SetInt("count", 4);
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"count\": 3");
    EXPECT_EQ(Files::Read(path + ".2.damaged"), "[]");
}

TEST_F(Storage, PathsCannotLeaveTheirFolder) {
    // The last path goes down one folder and up two, so looking only at its start would not catch
    // it.
    for (const char* bad : {"/etc/passwd", "../x", "config/../../x"}) {
        EXPECT_THROW(AssetPath(bad), FileException) << bad;
        EXPECT_THROW(DataPath(bad), FileException) << bad;
    }
}

} // namespace
} // namespace Trelk
