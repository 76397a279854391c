#include "platform/text/Format.h"

#include "platform/text/Strings.h"
#include "platform/text/qt/QtText.h"

#include <QLocale>

#include <charconv>

namespace Trelk {
namespace {

Culture CultureOf(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return {};
    }
    return {locale.name().replace('_', '-').toStdString(), locale.decimalPoint().toStdString(),
            locale.groupSeparator().toStdString()};
}

Culture& CurrentCulture() {
    static Culture current = CultureOf(QLocale::system());
    return current;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <std::floating_point T>
std::string ShortestText(T value) {
    if (std::isfinite(value)) {
        return fmt::to_string(value);
    }
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
}

/// A magnitude in decimal: 0.`Digits` times ten to the power of `Point`, without leading zeros.
struct Magnitude {
    std::string Digits;
    int Point = 0;

    explicit Magnitude(std::string_view text) {
        const size_t mark = text.find('e');
        Digits = TrimStart(text.substr(0, mark), "-");
        Point = static_cast<int>(std::min(Digits.find('.'), Digits.size()));
        Point += mark == std::string_view::npos ? 0 : ParseWhole<int>(text.substr(mark + 1)).value_or(0);
        std::erase(Digits, '.');
        for (; Digits.starts_with('0'); --Point) {
            Digits.erase(0, 1);
        }
    }

    /// Keeps that many digits, rounding halves up.
    void Keep(int count) {
        if (count >= std::ssize(Digits)) {
            return;
        }
        const bool up = count >= 0 && Digits[count] >= '5';
        Digits.resize(std::max(count, 0));
        if (!up) {
            return;
        }
        Digits = TrimEnd(Digits, "9");
        if (Digits.empty()) {
            Digits = "1";
            ++Point;
        } else {
            ++Digits.back();
        }
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }
};

/// What a pattern asks for.
struct Picture {
    std::string Prefix;
    std::string Suffix;
    int MinWholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
};

std::optional<Picture> StandardPicture(std::string_view pattern) {
    const auto count = ParseWhole<uint8_t>(pattern.substr(1));
    if (!count && pattern.size() > 1) {
        return std::nullopt;
    }
    const int decimals = count.value_or(2);
    switch (std::tolower(static_cast<unsigned char>(pattern.front()))) {
    case 'd':
        return Picture{.MinWholeDigits = std::max<int>(count.value_or(1), 1)};
    case 'f':
        return Picture{.MinDecimals = decimals, .MaxDecimals = decimals};
    case 'n':
        return Picture{.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true};
    case 'p':
        return Picture{.Suffix = "%", .MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true};
    default:
        return std::nullopt;
    }
}

Picture CustomPicture(std::string_view pattern) {
    const size_t last = pattern.find_last_of("0#");
    if (last == std::string_view::npos) {
        return {.Prefix = std::string(pattern), .MinWholeDigits = 0};
    }
    const size_t first = pattern.find_first_of("0#.");
    const std::string_view body = pattern.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    const std::string required = TrimStart(ReplaceAll(whole, ",", ""), "#");
    return {.Prefix = std::string(pattern.substr(0, first)),
            .Suffix = std::string(pattern.substr(last + 1)),
            .MinWholeDigits = static_cast<int>(required.size()),
            .MinDecimals = static_cast<int>(TrimEnd(decimals, "#").size()),
            .MaxDecimals = static_cast<int>(decimals.size()),
            .Grouped = Contains(whole, ",")};
}

/// The written magnitude, and whether anything of it survived the rounding.
struct Written {
    std::string Text;
    bool IsZero;
};

Written Write(Magnitude magnitude, std::string_view pattern, const Culture& culture) {
    const Picture picture = StandardPicture(pattern).value_or(CustomPicture(pattern));
    magnitude.Point += Contains(picture.Prefix + picture.Suffix, "%") ? 2 : 0;
    magnitude.Keep(magnitude.Point + picture.MaxDecimals);

    std::string text = picture.Prefix;
    const int wholeDigits = std::max(magnitude.Digits.empty() ? 0 : magnitude.Point, picture.MinWholeDigits);
    for (int place = wholeDigits; place > 0; --place) {
        text += magnitude.DigitAt(magnitude.Point - place);
        if (picture.Grouped && place > 1 && place % 3 == 1) {
            text += culture.GroupSeparator;
        }
    }
    std::string decimals;
    for (int place = 0; place < picture.MaxDecimals; ++place) {
        decimals += magnitude.DigitAt(magnitude.Point + place);
    }
    decimals.resize(std::max<size_t>(TrimEnd(decimals, "0").size(), picture.MinDecimals));
    if (!decimals.empty()) {
        text += culture.DecimalSeparator + decimals;
    }
    return {text + picture.Suffix, magnitude.Digits.empty()};
}

/// A number as the culture writes it, in invariant form; empty when it holds a stray character.
std::string ToInvariant(std::string_view text, const Culture& culture) {
    std::vector<std::string> parts = Split(Trim(text), culture.DecimalSeparator);
    if (!parts.front().starts_with(culture.GroupSeparator)) {
        parts.front() = ReplaceAll(parts.front(), culture.GroupSeparator, "");
    }
    const auto plain = [](const std::string& part) {
        return part.find_first_not_of("0123456789+-eE") == std::string::npos;
    };
    return std::ranges::all_of(parts, plain) ? Join(parts, ".") : "";
}

/// The text for the inside of "{...}", when that names an argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments,
                                const Culture& culture) {
    const size_t colon = placeholder.find(':');
    const auto index = ParseWhole<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    return arguments[*index].Write(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1), culture);
}

} // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::Named(std::string_view name) {
    return CultureOf(QLocale(ToQString(name)));
}

const Culture& Culture::Current() {
    return CurrentCulture();
}

void Culture::SetCurrent(Culture culture) {
    CurrentCulture() = std::move(culture);
}

NumberText::NumberText(float value) : _text(ShortestText(value)), _precision(7) {}

NumberText::NumberText(double value) : _text(ShortestText(value)), _precision(15) {}

std::string FormatNumber(const NumberText& number, std::string_view pattern, const Culture& culture) {
    const std::string& text = number.Text();
    if (pattern.empty() || text.find_first_of("NI") != std::string::npos) {
        return ReplaceAll(text, ".", culture.DecimalSeparator);
    }
    Magnitude magnitude(text);
    magnitude.Keep(number.Precision());

    const std::vector<std::string> sections = Split(pattern, ";");
    const auto has = [&](size_t index) { return index < sections.size() && !sections[index].empty(); };
    const auto write = [&](size_t index) {
        return Write(magnitude, has(index) ? sections[index] : has(0) ? sections[0] : "0", culture);
    };
    const bool negative = text.starts_with('-');
    const Written written = write(negative ? 1 : 0);
    if (written.IsZero) {
        return write(2).Text;
    }
    return negative && !has(1) ? "-" + written.Text : written.Text;
}

std::string FormatArgument::Write(std::string_view pattern, const Culture& culture) const {
    const auto* number = std::get_if<NumberText>(&_value);
    return number ? FormatNumber(*number, pattern, culture) : std::get<std::string>(_value);
}

std::string FormatWith(std::string_view text, std::span<const FormatArgument> arguments, const Culture& culture) {
    std::string result;
    while (!text.empty()) {
        const size_t close = text.starts_with('{') ? text.find('}') : std::string_view::npos;
        if (const auto filled =
                close == std::string_view::npos ? std::nullopt : Fill(text.substr(1, close - 1), arguments, culture)) {
            result += *filled;
            text.remove_prefix(close + 1);
        } else {
            result += text.front();
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseWhole<int>(Trim(text));
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(Trim(text));
}

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture) {
    return ParseWhole<double>(ToInvariant(text, culture));
}

std::optional<Decimal> TryParseDecimal(std::string_view text, const Culture& culture) {
    return Decimal::TryParse(ToInvariant(text, culture));
}

} // namespace Trelk
