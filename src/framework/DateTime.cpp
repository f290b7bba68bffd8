/*
 * Stores a date as a count of wall-clock seconds from 1970 and works out every calendar field from
 * that count on request. FromCivil turns fields into seconds, and Civil goes back through the day
 * number. The device's time zone enters only in LocalNow and UtcToLocal; the rest is plain
 * arithmetic, which works before 1970 too because remainders are floored.
 */
#include "framework/DateTime.h"

#include <chrono>
#include <cstddef>
#include <ctime>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

namespace framework
{
namespace
{
// Days from 1970-01-01 to a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days before the month, counted from March: April gives (153 * 1 + 2) / 5 = 31, May 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460, a 29 February, gives
    // 1459 / 365 = 3; without them it would fall into year 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;
} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second)
{
    return FromUnixSeconds(DaysFromCivil(year, month, day) * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 +
                           second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, int32_t nanoseconds)
{
    DateTime value;
    value._seconds = seconds;
    value._nanos = nanoseconds;
    return value;
}

DateTime DateTime::LocalNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto nanos = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1000000000LL;
    const DateTime civil =
        FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // The local fields were read back as if they had no zone, so the count follows the wall clock;
    // the part below a second is added separately.
    return FromUnixSeconds(civil.UnixSeconds(), static_cast<int32_t>(nanos < 0 ? nanos + 1000000000LL : nanos));
}

DateTime DateTime::UtcToLocal(const DateTime& utc)
{
    const time_t seconds = static_cast<time_t>(utc.UnixSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC and includes daylight saving: nine hours ahead adds
    // 32400.
    return FromUnixSeconds(utc.UnixSeconds() + local.tm_gmtoff, utc.Nanoseconds());
}

void DateTime::Civil(int& year, int& month, int& day) const
{
    // Taking off the floored remainder first makes the division exact: second -1 gives day -1, 31
    // December 1969, not day 0.
    CivilFromDays((_seconds - FloorMod(_seconds, 86400)) / 86400, year, month, day);
}

int DateTime::Year() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return d;
}

int DateTime::Hour() const
{
    return static_cast<int>(FloorMod(_seconds, 86400) / 3600);
}
int DateTime::Minute() const
{
    return static_cast<int>(FloorMod(_seconds, 3600) / 60);
}
int DateTime::Second() const
{
    return static_cast<int>(FloorMod(_seconds, 60));
}

int DateTime::DayOfWeek() const
{
    // 1970-01-01 was a Thursday.
    const int64_t days = (_seconds - FloorMod(_seconds, 86400)) / 86400;
    return static_cast<int>(FloorMod(days + 4, 7));
}

int64_t DateTime::Ticks() const
{
    return kTicksAtUnixEpoch + _seconds * 10000000LL + _nanos / 100;
}

std::string DateTime::ToMasterText() const
{
    // Nanoseconds are dropped, so parsing this text gives back the whole second only.
    return fmt::format("{:04}-{}-{} {}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToShortText() const
{
    return fmt::format("{:02}/{:02} {:02}:{:02}", Month(), Day(), Hour(), Minute());
}

DateTime DateTime::ParseMasterText(std::string_view text)
{
    static const std::regex pattern(R"((\d{4})-(\d{1,2})-(\d{1,2}) (\d{1,2}):(\d{2}):(\d{2}))");
    std::cmatch match;
    if (!std::regex_match(text.begin(), text.end(), match, pattern))
    {
        throw std::invalid_argument("date text does not follow yyyy-M-d H:mm:ss: " + std::string(text));
    }
    const int year = std::stoi(match[1]);
    const int month = std::stoi(match[2]);
    const int day = std::stoi(match[3]);
    const int hour = std::stoi(match[4]);
    const int minute = std::stoi(match[5]);
    const int second = std::stoi(match[6]);
    const DateTime value = FromCivil(year, month, day, hour, minute, second);
    // FromCivil carries extra days into the next month, so 2023-02-30 becomes 2 March and its day
    // no longer matches.
    if (month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59 || value.Day() != day)
    {
        throw std::invalid_argument("not a calendar date: " + std::string(text));
    }
    return value;
}

} // namespace framework
