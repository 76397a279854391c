/*
 * Checks the texts that numbers turn into on screen, from shortened amounts, prices and production
 * rates to percentages and Roman numerals, and the five-decimal rounding of amounts. Most tests
 * walk a table of values and the text each must give, so a new case is one more row. Separators
 * and decimal points depend on the current culture, so the fixture sets en-US before each test and
 * puts the earlier culture back afterwards.
 */
#include "ui/utils/NumberExtensions.h"

#include "platform/text/Format.h"

using namespace Trelk;
using namespace Trelk::Core;

namespace {

class Numbers : public testing::Test {
    void SetUp() override { Culture::SetCurrent(Culture::Named("en-US")); }
    void TearDown() override { Culture::SetCurrent(_before); }

    // Read while the fixture is constructed, which comes before SetUp, so it holds the culture
    // from before the switch.
    Culture _before = Culture::Current();
};

// Whole rounds down, so -1.234 gives -2. For positive values Fraction rounds to two decimals below
// 10 and to one below 100, then cuts: 99.95 gives 100, but 123.9 gives 123. These two shorten from
// 10,000 on, the three-digit forms already from 1,000. Negative amounts are written out in full,
// and from 1e15 on every form stops at 999T+.
TEST_F(Numbers, AmountsInEveryForm) {
    const struct {
        double Value;
        std::string Whole, Fraction, Down, Up;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {0.123, "0", "0.12", "0.12", "0.13"},
        {0.999, "0", "1", "0.99", "1"},
        {1.239, "1", "1.24", "1.23", "1.24"},
        {3.004, "3", "3", "3", "3.01"},
        {9.25, "9", "9.25", "9.25", "9.25"},
        {9.999, "9", "10", "9.99", "10"},
        {10.001, "10", "10", "10", "10.1"},
        {12.345, "12", "12.3", "12.3", "12.4"},
        {99.95, "99", "100", "99.9", "100"},
        {10.25, "10", "10.3", "10.2", "10.3"},
        {100.5, "100", "100", "100", "101"},
        {123.9, "123", "123", "123", "124"},
        {999.9, "999", "999", "999", "1000"},
        {1000, "1,000", "1,000", "1k", "1k"},
        {1001, "1,001", "1,001", "1k", "1.01k"},
        {1099, "1,099", "1,099", "1.09k", "1.10k"},
        {1200, "1,200", "1,200", "1.2k", "1.2k"},
        {9999, "9,999", "9,999", "9.99k", "10.00k"},
        {10000, "10k", "10k", "10k", "10k"},
        {12345, "12.3k", "12.3k", "12.3k", "12.4k"},
        {99999, "99.9k", "99.9k", "99.9k", "100.0k"},
        {100500, "100k", "100k", "100k", "101k"},
        {123456, "123k", "123k", "123k", "124k"},
        {999999, "999k", "999k", "999k", "1000k"},
        {1e6, "1M", "1M", "1M", "1M"},
        {1234567, "1.2M", "1.2M", "1.23M", "1.24M"},
        {5.5e9, "5.5G", "5.5G", "5.5G", "5.5G"},
        {999.5e12, "999T", "999T", "999T", "1000T"},
        {1e15, "999T+", "999T+", "999T+", "999T+"},
        {1e40, "999T+", "999T+", "999T+", "999T+"},
        {-1.234, "-2", "-1.23", "-1.24", "-1.23"},
        {-3.004, "-4", "-3", "-3.01", "-3"},
        {-12345.678, "-12,346", "-12345.68", "-12345.68", "-12345.67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(ToGameString(c.Value), c.Whole);
        EXPECT_EQ(ToDecimalGameString(c.Value), c.Fraction);
        EXPECT_EQ(ToGameStringWith3Digits(c.Value), c.Down);
        // The last argument turns cutting down into rounding up. A carry keeps the unit it began
        // with, so 999999 becomes 1000k and not 1M, and 9999 becomes 10.00k.
        EXPECT_EQ(ToGameStringWith3Digits(c.Value, false, false), c.Up);
    }
    // A fraction under a hundredth is dropped, also below zero, and one of exactly a hundredth is kept.
    EXPECT_EQ(ToDecimalGameString(-1000.004), "-1,000");
    EXPECT_EQ(ToDecimalGameString(0.01), "0.01");
    // The float nearest to 2.01 lies just below it, at about 2.00999999, so cutting to two
    // decimals leaves 2.00.
    EXPECT_EQ(ToGameStringWith3Digits(2.01f), "2");
    EXPECT_EQ(ToDecimalGameString(-1.5, true), "1.5");
    // Cutting first takes -1.234 down to -1.24. Dropping the sign first would give 1.23.
    EXPECT_EQ(ToGameStringWith3Digits(-1.234, true), "1.24") << "cut down, then unsigned";
    EXPECT_EQ(ToGameString(BigInteger(12345)), "12.3k");
    EXPECT_EQ(ToGameString(BigInteger::Pow(10, 16)), "999T+");
    EXPECT_EQ(ToGameStringWith3Digits(BigInteger::Pow(10, 16)), "999T+");
    EXPECT_EQ(ToGameStringWith3Digits(BigInteger(1099), false, false), "1.10k");
    EXPECT_EQ(FormatNumberWithCommas(1234567.f), "1,234,567");
    EXPECT_EQ(FormatNumberWithCommas(-1234.6f), "-1,235");
    EXPECT_EQ(ToSignedDecimalGameStringWith3Digits(0), "+0");
    EXPECT_EQ(ToSignedDecimalGameStringWith3Digits(-2.5), "-2.5");
}

// Below a hundredth a price keeps its first three significant digits, the rest being cut. From a
// hundredth on it has two decimals, so 0.0125 reads 0.01.
TEST_F(Numbers, ACheapPriceNeverReadsAsFree) {
    const std::pair<double, std::string> cases[] = {
        {0.0098765, "0.00987"}, {0.00012349, "0.000123"}, {0.01, "0.01"}, {0.0125, "0.01"}, {4.2, "4.2"}, {0, "0"}};
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(ToPriceString(price), text) << price;
    }
}

TEST_F(Numbers, RatesPickTheirUnit) {
    // The unit is the shortest one in which the rate reaches 1. At 0.041 an hour a day brings
    // 0.984, so the week is used: 0.041 * 168 = 6.888.
    const std::pair<double, std::string> cases[] = {{0.01, "1.68/w"}, {0.041, "6.89/w"}, {1.0 / 24, "1/d"}, {1, "1/h"},
                                                    {59, "59/h"},     {60, "1/min"},     {90, "1.5/min"}};
    for (const auto& [perHour, text] : cases) {
        EXPECT_EQ(ToProductionString(perHour), text);
    }
    auto unit = ProductionFormat::Automatic;
    // The text is dropped, as the call is made for the unit it picks for 2 an hour and stores
    // through the pointer.
    ToProductionString(2, &unit);
    EXPECT_EQ(ToSignedProductionString(-1.004, unit), "-1/h");
    EXPECT_THROW(ToProductionString(1, ProductionFormat{9}), std::out_of_range);
}

TEST_F(Numbers, PercentagesAndNumerals) {
    // Percentages are cut, not rounded, and the second argument is the most decimals shown,
    // without padding zeros.
    EXPECT_EQ(ToPercent(0.256f), "25%");
    EXPECT_EQ(ToPercent(0.256f, 1), "25.6%");
    EXPECT_EQ(ToPercent(0.256f, 2), "25.6%");
    // Between them these use every numeral and every subtractive pair.
    for (const auto& [number, roman] : {std::pair{1994, "MCMXCIV"},
                                        {3888, "MMMDCCCLXXXVIII"},
                                        {444, "CDXLIV"},
                                        {3999, "MMMCMXCIX"},
                                        {7, "VII"},
                                        {0, ""},
                                        {4000, "4000"},
                                        {-5, "-5"}}) {
        // Numbers that the numerals cannot write, such as 4000 and negative ones, come back as
        // digits.
        EXPECT_EQ(ToRoman(number), roman) << number;
    }
}

TEST_F(Numbers, ExactTradeAmountsSurviveRounding) {
    // In doubles 0.29 * 100000 comes out just under 29000 and 0.07 * 100000 just over 7000, so a
    // bare floor or ceiling would give 0.28999 and 0.07001.
    EXPECT_EQ(FloorToLast5Digits(0.29), 0.29);
    EXPECT_EQ(CeilingToLast5Digits(0.07), 0.07);
    EXPECT_EQ(FloorToLast5Digits(0.123456), 0.12345);
    EXPECT_EQ(CeilingToLast5Digits(0.123451), 0.12346);
    EXPECT_EQ(CeilingToLast5Digits(Decimal(0.123451)), Decimal(0.12346));
    EXPECT_EQ(FloorToLast5Digits(Decimal(0.123459)), Decimal(0.12345));
    EXPECT_EQ(FloorToLast5Digits(0.5f), 0.5f);
    EXPECT_EQ(FloorToLast5Digits(2.f), 2.f);
    // Unlike 0.5 and 2, this result has no exact binary form, so the comparison allows a few units
    // in the last place.
    EXPECT_FLOAT_EQ(FloorToLast5Digits(0.123456f), 0.12345f);
}

} // namespace
