/*
 * Pins how text is measured, formatted, parsed and escaped, and how dates are read, written and
 * reckoned with. Most tests are tables of input and exact output, including malformed input that
 * must be refused. Several send a value out and back again, so that writer and reader are held to
 * the same form.
 */
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "platform/text/Url.h"
#include "platform/time/DateTime.h"

#include <gmock/gmock.h>

namespace Trelk {
namespace {

using namespace std::chrono_literals;

TEST(Strings, CountAndCutInUtf16Units) {
    // The letters take one unit each and the emoji two, so 1 + 1 + 2 = 4.
    EXPECT_EQ(Utf16Length("aä😀"), 4);
    EXPECT_EQ(Utf16Substring("aä😀b", 1, 3), "ä😀");
    // Three units end in the middle of the emoji, and its half is dropped so that no broken
    // character is left. Starting at unit 3 drops the other half in the same way.
    EXPECT_EQ(Utf16Substring("aä😀b", 0, 3), "aä");
    EXPECT_EQ(Utf16Substring("aä😀b", 3), "b");
    EXPECT_EQ(Utf16Substring("ab", 5), "");
}

TEST(Format, WritesNumbersByPattern) {
    // Halves go away from zero, and rounding works on the number's shortest decimal text: 1.005f
    // is stored as slightly less than 1.005, yet gives 1.01. A value that rounds to zero loses its
    // sign, as -0.004 does, and uses the third section of a pattern, so 0.2 prints "none".
    const std::tuple<NumberText, const char*, const char*> cases[] = {
        {1234567.891, "n2", "1,234,567.89"},
        {999.995, "n2", "1,000.00"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.004, "0.##", "0"},
        {1.005f, "0.##", "1.01"},
        {0.05, "0.#", "0.1"},
        {0.5, "#.##", ".5"},
        {1e21, "#,0", "1,000,000,000,000,000,000,000"},
        {1.5e-7, "f7", "0.0000002"},
        {7, "00", "07"},
        {7, "D3", "007"},
        {0.256, "0.#%", "25.6%"},
        {3, "+0;-0;0", "+3"},
        {-3, "+0;(0);0", "(3)"},
        {0.2, "+0;-0;none", "none"},
        {1.1f, "", "1.1"},
        {std::nan(""), "n2", "NaN"},
        {Decimal::Parse("0.1234567890123456785"), "n18", "0.123456789012345679"},
    };
    for (const auto& [number, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, pattern), expected) << number.Text() << " as " << pattern;
    }
    EXPECT_EQ(FormatNumber(1234.5, "n2", Culture::Named("de-DE")), "1.234,50");
}

TEST(Format, FillsPlaceholdersAndLeavesTheRest) {
    // Inserted text is not searched again, so the "{0}" given as an argument stays. Doubled braces
    // become single ones, and a placeholder without an argument or a closing brace is left as
    // written.
    EXPECT_EQ(Format("{1} of {0:n0}, {{0}} {2} {x", 12000, "{0}"), "{0} of 12,000, {0} {2} {x");
}

TEST(Format, ParsesNumbersOfACulture) {
    const Culture german = Culture::Named("de-DE");
    EXPECT_EQ(TryParseDecimal(" 1.234,50 ", german)->ToString(), "1234.50");
    EXPECT_EQ(TryParseDouble("-1,234.5"), -1234.5);
    EXPECT_EQ(TryParseDecimal("0."), 0);
    EXPECT_FALSE(TryParseDouble("1.2,3") || TryParseDouble("inf") || TryParseDecimal("1,2,3", german));
    EXPECT_FALSE(TryParseInt("2147483648") || TryParseInt("+-1") || TryParseInt(""));
}

TEST(Url, EscapesReversiblyAndFindsParameters) {
    // A space becomes a plus and a real plus becomes %2B, which is what makes the way back
    // unambiguous.
    EXPECT_EQ(EscapeForm("a b+ä/~"), "a+b%2B%C3%A4%2F~");
    EXPECT_EQ(UnescapeForm(EscapeForm("a b+ä%20")), "a b+ä%20");
    EXPECT_EQ(EscapeUrl("jwt_A-z.9~"), "jwt_A-z.9~");
    EXPECT_EQ(EscapeUrl("t&x=1 #/"), "t%26x%3D1%20%23%2F");
    // The query is split before it is unescaped; otherwise the %26 would cut the value off after
    // "a".
    EXPECT_EQ(Url::TryParse("https://example.com/play?x&ref-id=a%26b+c#top")->Parameter("ref-id"), "a&b c");
    EXPECT_FALSE(Url::TryParse("no address"));
}

TEST(Encoding, ReadsBothBase64AlphabetsAndRefusesStrayCharacters) {
    // These bytes need the two characters in which the alphabets differ: "+/8=" in one and "-_8"
    // in the other.
    const Bytes bytes{0xfb, 0xff};
    EXPECT_EQ(TryParseBase64(ToBase64(bytes)), bytes);
    EXPECT_EQ(TryParseBase64(ToBase64Url(bytes)), bytes);
    EXPECT_FALSE(TryParseBase64("a!b=") || TryParseHex("abc") || TryParseHex("zz"));
}

TEST(DateTime, ReadsAndWritesIso8601) {
    // An offset is taken off to reach UTC: 01:30 at +02:00 is 23:30 of the day before, here a leap
    // day. Digits past the seventh are cut, since rounding would end in 8.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00.000Z"},
        {"2024-03-01T01:30:00+02:00", "2024-02-29T23:30:00.000Z"},
        {"2024-03-01T12:00:05.123456789Z", "2024-03-01T12:00:05.1234567Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00.000Z"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToString(), expected);
    }
    for (const char* bad : {"", "2023-02-29", "2024-01-01T24:00:00Z", "2024-01-01T10:00:00Z!", "1700000000"}) {
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    }
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).ToString("MMM d 'at' h:mm tt"), "Nov 14 at 10:13 PM");
    // The span is negative and longer than a day, so sign, days and milliseconds all have to
    // survive the text.
    EXPECT_EQ(TimeSpan::TryParse(TimeSpan(-(26h + 90s + 5ms)).ToString()), -(26h + 90s + 5ms));
}

TEST(DateTime, TheMinimumTakesPartInArithmetic) {
    EXPECT_EQ(DateTime::MinValue.ToUnixMilliseconds(), -62'135'596'800'000);
    EXPECT_EQ((DateTime(2025, 1, 1) - DateTime::MinValue).Days(), 739'251);
    // Results outside the years 1 to 9999 stop at the nearest end instead of overflowing.
    EXPECT_EQ(DateTime::MinValue - 1h, DateTime::MinValue);
    EXPECT_EQ(DateTime(2025, 1, 1).AddDays(1e300).Year(), 9999);
}

} // namespace
} // namespace Trelk
