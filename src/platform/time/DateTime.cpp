#include "platform/time/DateTime.h"

#include "platform/numerics/Math.h"

#include <ctime>
#include <stdexcept>

namespace Trelk {
namespace {

using namespace std::chrono;

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

TimeSpan RoundedTicks(double ticks) {
    return TimeSpan::FromTicks(Math::SaturatingCast<int64_t>(std::round(ticks)));
}

TimeSpan ClampedTicks(__int128 ticks) {
    return TimeSpan::FromTicks(static_cast<int64_t>(std::clamp<__int128>(ticks, INT64_MIN, INT64_MAX)));
}

sys_days DayOf(DateTime at) {
    return sys_days(days((at.Date() - DateTime::UnixEpoch).Days()));
}

std::optional<DateTime> Midnight(int y, int m, int d) {
    const year_month_day date{year(y), month(m), day(d)};
    if (y < 1 || y > 9999 || m > 12 || d > 31 || !date.ok()) {
        return std::nullopt;
    }
    return DateTime::UnixEpoch + sys_days(date).time_since_epoch();
}

/// Reads a text from left to right, remembering whether anything was amiss.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Succeeded() const { return _ok && _rest.empty(); }

    bool Accept(char character) {
        const bool found = _rest.starts_with(character);
        _rest.remove_prefix(found);
        return found;
    }

    /// At least `minDigits` and at most `maxDigits`, with a value of no more than `max`.
    int Number(int minDigits, int maxDigits, int max) {
        int value = 0;
        int count = 0;
        for (; count < maxDigits && AtDigit(); ++count) {
            value = value * 10 + TakeDigit();
        }
        _ok = _ok && count >= minDigits && value <= max;
        return _ok ? value : 0;
    }

    int TwoDigitsAfter(char separator, int max) {
        _ok = Accept(separator) && _ok;
        return Number(2, 2, max);
    }

    /// ":mm[:ss[.f]]" after the hours.
    TimeSpan MinutesAndSeconds() {
        TimeSpan time = minutes(TwoDigitsAfter(':', 59));
        if (Accept(':')) {
            time += seconds(Number(2, 2, 59));
            time += Accept('.') ? Fraction() : TimeSpan();
        }
        return time;
    }

    TimeSpan ZoneOffset() {
        const bool behind = Accept('-');
        if (!behind && !Accept('+')) {
            Accept('Z');
            return {};
        }
        TimeSpan offset = hours(Number(2, 2, 23));
        if (Accept(':') || AtDigit()) {
            offset += minutes(Number(2, 2, 59));
        }
        return behind ? -offset : offset;
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    TimeSpan Fraction() {
        _ok = _ok && AtDigit();
        int64_t ticks = 0;
        for (int64_t weight = TimeSpan::TicksPerSecond / 10; AtDigit(); weight /= 10) {
            ticks += TakeDigit() * weight;
        }
        return TimeSpan::FromTicks(ticks);
    }

    std::string_view _rest;
    bool _ok = true;
};

/// What a run of one letter in a date pattern stands for.
std::string DatePart(DateTime at, char letter, size_t count) {
    const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
    switch (letter) {
    case 'y':
        return padded(count <= 2 ? at.Year() % 100 : at.Year());
    case 'M':
        return count <= 2 ? padded(at.Month()) : std::string(MonthNames[at.Month() - 1].substr(0, count == 3 ? 3 : 9));
    case 'd':
        return padded(at.Day());
    case 'H':
        return padded(at.Hour());
    case 'h':
        return padded((at.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(at.Minute());
    case 's':
        return padded(at.Second());
    case 't':
        return at.Hour() < 12 ? "AM" : "PM";
    case 'f':
        return fmt::format("{:07}", at.Ticks() % TimeSpan::TicksPerSecond).substr(0, count);
    default:
        return std::string(count, letter);
    }
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return RoundedTicks(milliseconds * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return RoundedTicks(seconds * TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return RoundedTicks(minutes * TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return RoundedTicks(hours * TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return RoundedTicks(days * TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Accept('-');
    const int first = scanner.Number(1, 7, INT32_MAX);
    TimeSpan span = scanner.Accept('.') ? FromDays(first) + hours(scanner.Number(1, 2, 23)) : FromHours(first);
    span += scanner.MinutesAndSeconds();
    return scanner.Succeeded() ? std::optional(negative ? -span : span) : std::nullopt;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return ClampedTicks(__int128{a._ticks} + b._ticks);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return ClampedTicks(__int128{a._ticks} - b._ticks);
}

TimeSpan operator*(TimeSpan span, double factor) {
    return RoundedTicks(static_cast<double>(span._ticks) * factor);
}

TimeSpan operator/(TimeSpan span, double divisor) {
    return RoundedTicks(static_cast<double>(span._ticks) / divisor);
}

std::string TimeSpan::ToString() const {
    const TimeSpan length = Abs();
    const int64_t fraction = length._ticks % TicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", _ticks < 0 ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(), length.Minutes(),
                       length.Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto midnight = month >= 1 && day >= 1 ? Midnight(year, month, day) : std::nullopt;
    if (!midnight || std::min({hour, minute, second, millisecond}) < 0 || hour > 23 || minute > 59 || second > 59 ||
        millisecond > 999) {
        throw std::invalid_argument("No such date or time");
    }
    *this = *midnight + (hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch + ClampedTicks(__int128{milliseconds} * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch + ClampedTicks(__int128{seconds} * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 4, 9999);
    const int month = scanner.TwoDigitsAfter('-', 12);
    const auto midnight = Midnight(year, month, scanner.TwoDigitsAfter('-', 31));
    TimeSpan time;
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        time = hours(scanner.Number(2, 2, 23));
        time += scanner.MinutesAndSeconds();
        time -= scanner.ZoneOffset();
    }
    return midnight && scanner.Succeeded() ? std::optional(*midnight + time) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto at = TryParse(text)) {
        return *at;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

int64_t DateTime::ToUnixMilliseconds() const {
    return floor<milliseconds>((*this - UnixEpoch).ToDuration()).count();
}

int64_t DateTime::ToUnixSeconds() const {
    return floor<seconds>((*this - UnixEpoch).ToDuration()).count();
}

int DateTime::Year() const {
    return static_cast<int>(year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t time = ToUnixSeconds();
    std::tm local{};
    return localtime_r(&time, &local) ? *this + seconds(local.tm_gmtoff) : *this;
}

std::string DateTime::ToString() const {
    const bool wholeMilliseconds = _ticks % TimeSpan::TicksPerMillisecond == 0;
    return ToString(wholeMilliseconds ? "yyyy-MM-ddTHH:mm:ss.fffZ" : "yyyy-MM-ddTHH:mm:ss.fffffffZ");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        if (pattern.front() == '\'') {
            const size_t close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            length = std::min(close + 1, pattern.size());
        } else {
            text += DatePart(*this, pattern.front(), length);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

} // namespace Trelk
