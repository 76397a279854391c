#pragma once

#include "platform/numerics/Decimal.h"

#include <string>

namespace Trelk::Core::inline Utils {

/// The unit of a production rate.
enum class ProductionFormat { Automatic, PerMinute, PerHour, PerDay, PerWeek };

/// How amounts, rates, percentages and levels are shown, in the current culture.
inline namespace NumberExtensions {

/// Whole, and with a suffix from 10,000 on: "9,999", "12.3k".
std::string ToGameString(double value);
std::string ToGameString(const BigInteger& value);

/// As ToGameString, but values below 100 keep decimals: "1.24", "12.3".
std::string ToDecimalGameString(double value, bool noSign = false);

/// Three significant digits, rounded down or up: "0.12", "1.09k".
std::string ToGameStringWith3Digits(const Decimal& value, bool noSign = false, bool isFloor = true);
std::string ToGameStringWith3Digits(double value, bool noSign = false, bool isFloor = true);
std::string ToGameStringWith3Digits(const BigInteger& value, bool noSign = false, bool isFloor = true);
std::string ToSignedDecimalGameStringWith3Digits(double value, bool isFloor = true);

/// A price, rounded down to three significant digits even below a hundredth, where the forms above would read 0:
/// "0.00987", "4.2".
std::string ToPriceString(double value);

/// Takes no `noSign`, unlike the others. A template, so that an integer takes the double form.
template <std::same_as<float> Single>
std::string ToGameStringWith3Digits(Single value, bool isFloor = true) {
    return ToGameStringWith3Digits(double{value}, false, isFloor);
}

ProductionFormat GetProductionUnit(double unitsPerHour);

/// "1.5/min". Pass the inferred unit back for a second rate, so that the two compare.
std::string ToProductionString(double unitsPerHour, ProductionFormat productionUnit = ProductionFormat::Automatic);
std::string ToProductionString(double unitsPerHour, ProductionFormat* inferredProductionFormat,
                               ProductionFormat productionUnit = ProductionFormat::Automatic);
std::string ToSignedProductionString(double unitsPerHour, ProductionFormat productionUnit);

/// 0.256 is "25%", or "25.6%" with decimals.
std::string ToPercent(float value, int decimalPlaces = 0);
std::string ToRoman(int number);
std::string FormatNumberWithCommas(float value);

/// Keep trade amounts at five decimals.
float FloorToLast5Digits(float value);
double FloorToLast5Digits(double value);
Decimal FloorToLast5Digits(const Decimal& value);
double CeilingToLast5Digits(double value);
Decimal CeilingToLast5Digits(const Decimal& value);

} // namespace NumberExtensions
} // namespace Trelk::Core::inline Utils
