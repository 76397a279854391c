/*
 * Turns amounts, prices, rates and percentages into the short texts that the interface shows, and
 * rounds trade amounts to five decimals. Large numbers are divided by 1000 until they fit, and the
 * count of divisions picks the suffix; from 1e15 up there is none left and a fixed text is used.
 * Signed texts are made by formatting first, then replacing whatever sign is there. Rates pick a
 * unit, then go through ToDecimalGameString.
 */
#include "ui/utils/NumberExtensions.h"

#include "platform/text/Format.h"

namespace Trelk::Core::inline Utils::inline NumberExtensions {
namespace {

// Indexed by the number of divisions by 1000. A further suffix needs Largest raised a thousandfold
// as well.
constexpr std::array Symbols{"", "k", "M", "G", "T"};
constexpr auto TooLarge = "999T+";
/// The first value that has no suffix left.
constexpr double Largest = 1e15;
// The float overload of FloorToLast5Digits has this scale written out as 100'000, so the two must
// change together.
constexpr int TradeDecimals = 5;

std::string Write(const NumberText& number, std::string_view pattern = {}) {
    return FormatNumber(number, pattern, Culture::Current());
}

std::string Unsigned(std::string text, bool noSign = true) {
    if (noSign) {
        std::erase_if(text, [](char c) { return c == '+' || c == '-'; });
    }
    return text;
}

// Strips any sign from the text before adding its own, so a minus is never doubled. Zero gets a
// plus.
std::string Signed(double value, std::string text) {
    return (value < 0 ? "-" : "+") + Unsigned(std::move(text));
}

int DecimalsFor3Digits(const Decimal& value) {
    return value < 10 ? 2 : value < 100 ? 1 : 0;
}

/// Rounding up keeps the zeros of its last step ("1.10"); rounding down leaves none.
Decimal RoundTo3Digits(const Decimal& value, bool isFloor) {
    // With 12.34 this gives 12.3. Rounding up then adds one step of the last digit, 0.1, for 12.4,
    // while an exact 12.3 stays as it is.
    const Decimal down = value.Round(DecimalsFor3Digits(value), Rounding::Down).Normalized();
    return isFloor || down == value ? down : down + Decimal(BigInteger(1), DecimalsFor3Digits(down));
}

/// Through a decimal, because 0.29 is a little less than that in binary.
double RoundForTrade(double value, Rounding mode) {
    // Infinity and NaN fail this comparison too and come back unchanged, so they are never made
    // into a decimal.
    return std::abs(value) < Largest ? Decimal(value).Round(TradeDecimals, mode).ToDouble() : value;
}

} // namespace

std::string ToGameString(double value) {
    // Negative numbers of any size end here and get no suffix. Adding 0.0 turns a negative zero
    // into a plain one.
    if (value < 10'000) {
        return Write(std::floor(value) + 0.0, "n0");
    }
    // Written as a negation so that NaN, for which every comparison is false, also ends here.
    if (!(value < Largest)) {
        return TooLarge;
    }
    std::size_t divisions = 0;
    for (; value >= 1000; ++divisions) {
        value /= 1000;
    }
    // Cut off rather than rounded, so the text never promises more than there is: 19,999 reads
    // 19.9k and 123,456 reads 123k.
    return Write(value < 100 ? std::floor(value * 10) / 10 : std::floor(value)) + Symbols.at(divisions);
}

std::string ToGameString(const BigInteger& value) {
    // No digit is lost: whole numbers below 1e15 fit a double exactly, and larger ones all give
    // the same text.
    return ToGameString(value.ToDouble());
}

std::string ToDecimalGameString(double value, bool noSign) {
    // Less than a hundredth above a whole number counts as whole, so 5.004 reads 5.
    if (const double whole = std::trunc(value); std::abs(whole - value) < 0.01) {
        return ToGameString(whole);
    }
    return Unsigned(value < 100 ? Write(value, value < 10 ? "0.##" : "#.#") : ToGameString(value), noSign);
}

std::string ToGameStringWith3Digits(const Decimal& value, bool noSign, bool isFloor) {
    if (value < 100) {
        return Unsigned(Write(RoundTo3Digits(value, isFloor), "0.##"), noSign);
    }
    Decimal quotient = value;
    std::size_t divisions = 0;
    for (; quotient >= 1000; ++divisions) {
        quotient /= 1000;
    }
    // 1234 is divided once and reads 1.23k, or 1.24k when rounded up. 1e15 takes five divisions,
    // one past the last suffix.
    return Unsigned(
        divisions < Symbols.size() ? Write(RoundTo3Digits(quotient, isFloor)) + Symbols[divisions] : TooLarge, noSign);
}

std::string ToGameStringWith3Digits(double value, bool noSign, bool isFloor) {
    // Capping at Largest still leads to the too-large text, and keeps infinity away from the
    // decimal.
    return ToGameStringWith3Digits(Decimal(std::min(value, Largest)), noSign, isFloor);
}

std::string ToGameStringWith3Digits(const BigInteger& value, bool noSign, bool isFloor) {
    return ToGameStringWith3Digits(Decimal(std::min(value, BigInteger::FromDouble(Largest))), noSign, isFloor);
}

std::string ToSignedDecimalGameStringWith3Digits(double value, bool isFloor) {
    return Signed(value, ToGameStringWith3Digits(value, true, isFloor));
}

std::string ToPriceString(double value) {
    // Zero and negative prices must not count as below a cent, because the logarithm below needs a
    // positive number.
    const bool isBelowACent = value > 0 && value < 0.01;
    if (!isBelowACent) {
        return ToGameStringWith3Digits(value);
    }
    // 0.00987 has its first digit at the third decimal, and keeps two more.
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(value)));
    // For 0.00012345 the logarithm floors to -4, which gives six decimals and the text 0.000123.
    return Write(Decimal(value).Round(decimals, Rounding::Down).Normalized(), "0." + std::string(decimals, '#'));
}

ProductionFormat GetProductionUnit(double unitsPerHour) {
    using enum ProductionFormat;
    // Picks the unit in which the number is at least 1, except for rates below one a day, which
    // are given by the week. 0.5 an hour becomes 12/d, and 90 an hour 1.5/min.
    return unitsPerHour < 1.0 / 24 ? PerWeek : unitsPerHour < 1 ? PerDay : unitsPerHour < 60 ? PerHour : PerMinute;
}

std::string ToProductionString(double unitsPerHour, ProductionFormat productionUnit) {
    switch (productionUnit) {
    case ProductionFormat::Automatic:
        // GetProductionUnit never answers Automatic, so this calls itself only once.
        return ToProductionString(unitsPerHour, GetProductionUnit(unitsPerHour));
    case ProductionFormat::PerMinute:
        return ToDecimalGameString(unitsPerHour / 60) + "/min";
    case ProductionFormat::PerHour:
        return ToDecimalGameString(unitsPerHour) + "/h";
    case ProductionFormat::PerDay:
        return ToDecimalGameString(unitsPerHour * 24) + "/d";
    case ProductionFormat::PerWeek:
        return ToDecimalGameString(unitsPerHour * 24 * 7) + "/w";
    }
    throw std::out_of_range(fmt::format("productionUnit: {}", static_cast<int>(productionUnit)));
}

// Hands back the unit that was used, so that a caller can show another rate in the same one. The
// pointer is written without a check and must not be null.
std::string ToProductionString(double unitsPerHour, ProductionFormat* inferredProductionFormat,
                               ProductionFormat productionUnit) {
    *inferredProductionFormat =
        productionUnit == ProductionFormat::Automatic ? GetProductionUnit(unitsPerHour) : productionUnit;
    return ToProductionString(unitsPerHour, *inferredProductionFormat);
}

std::string ToSignedProductionString(double unitsPerHour, ProductionFormat productionUnit) {
    return Signed(unitsPerHour, ToProductionString(unitsPerHour, productionUnit));
}

std::string ToPercent(float value, int decimalPlaces) {
    const float percent = value * 100;
    // Without decimals the percentage is cut off, so 0.999 reads 99% and not 100%.
    return (decimalPlaces <= 0 ? Write(std::floor(percent), "0")
                               : Write(percent, "0." + std::string(decimalPlaces, '#'))) +
           "%";
}

// Takes the largest numeral that still fits, over and over. This works because the table runs
// downwards and holds the subtractive pairs: 1994 becomes M, CM, XC, IV. Zero gives an empty text,
// and numbers outside 0 to 3999 stay in digits.
std::string ToRoman(int number) {
    static constexpr std::pair<int, std::string_view> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0 || number > 3999) {
        return std::to_string(number);
    }
    std::string roman;
    for (const auto& [worth, letters] : numerals) {
        for (; number >= worth; number -= worth) {
            roman += letters;
        }
    }
    return roman;
}

std::string FormatNumberWithCommas(float value) {
    return Write(value, "n0");
}

float FloorToLast5Digits(float value) {
    return std::floor(value * 100'000) / 100'000;
}

double FloorToLast5Digits(double value) {
    return RoundForTrade(value, Rounding::Down);
}

Decimal FloorToLast5Digits(const Decimal& value) {
    // Normalizing drops the zeros that rounding leaves, so 1.500001 becomes 1.5.
    return value.Round(TradeDecimals, Rounding::Down).Normalized();
}

double CeilingToLast5Digits(double value) {
    // 1.234561 becomes 1.23457 here, where the floor gives 1.23456.
    return RoundForTrade(value, Rounding::Up);
}

Decimal CeilingToLast5Digits(const Decimal& value) {
    return value.Round(TradeDecimals, Rounding::Up).Normalized();
}

} // namespace Trelk::Core::inline Utils::inline NumberExtensions
