#pragma once

#include "platform/text/Printable.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Trelk {

/// A signed length of time, in ticks of 100 ns. Any `std::chrono` duration converts to it.
class TimeSpan {
public:
    using Duration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    static const TimeSpan Zero, MaxValue;

    constexpr TimeSpan() = default;
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : _ticks(std::chrono::duration_cast<Duration>(duration).count()) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return Duration(ticks); }
    /// These round to the nearest tick, saturate, and take NaN for zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    /// Reads what `ToString` writes; the seconds may be left out.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr Duration ToDuration() const { return Duration(_ticks); }

    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }

    /// The parts of "days.hours:minutes:seconds.milliseconds"; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    /// Arithmetic saturates.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator*(TimeSpan span, double factor);
    friend TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }
    friend TimeSpan operator/(TimeSpan span, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) {
        return static_cast<double>(a._ticks) / static_cast<double>(b._ticks);
    }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

private:
    int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{}, TimeSpan::MaxValue{Duration::max()};

/// An instant in UTC, from year 1 to year 9999. The default is the minimum, which stands for "never".
/// Arithmetic stops at the two ends.
class DateTime {
public:
    static const DateTime MinValue, MaxValue, UnixEpoch;

    constexpr DateTime() = default;
    /// Raises `std::invalid_argument` for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime result;
        result._ticks = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
        return result;
    }
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads ISO-8601: a date, or a date and time with any fraction. Without "Z" or an offset it is UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As `TryParse`, raising `std::invalid_argument`.
    static DateTime Parse(std::string_view text);

    /// Ticks since the start of year 1.
    constexpr int64_t Ticks() const { return _ticks; }
    int64_t ToUnixMilliseconds() const;
    int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that starts this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Shifted so that its parts read as the device's wall clock. For display only.
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan::FromTicks(_ticks - earlier._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

    /// ISO-8601 with milliseconds, and finer digits only when there are any: "2025-03-01T12:00:00.000Z".
    std::string ToString() const;
    /// Fills in yyyy yy MMMM MMM MM M dd d HH H hh h mm ss tt and f to fffffff, in English.
    /// Text in single quotes, and any other character, is copied.
    std::string ToString(std::string_view pattern) const;

private:
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    int64_t _ticks = 0;
};

inline constexpr DateTime DateTime::MinValue{}, DateTime::MaxValue = FromTicks(MaxTicks),
                                                DateTime::UnixEpoch = FromTicks(719'162 * TimeSpan::TicksPerDay);

} // namespace Trelk
