// A wall-clock date and time with no time zone attached, to the nanosecond; years 1 to 9999.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework
{

class DateTime
{
public:
    DateTime() = default;
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Whole seconds since 1970-01-01 00:00:00 of the same wall clock, plus nanoseconds.
    static DateTime FromUnixSeconds(int64_t seconds, int32_t nanoseconds = 0);
    // The device's local wall clock now.
    static DateTime LocalNow();
    // The same moment on the UTC wall clock converted to the device's local wall clock.
    static DateTime UtcToLocal(const DateTime& utc);

    int64_t UnixSeconds() const { return _seconds; }
    int32_t Nanoseconds() const { return _nanos; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 Sunday to 6 Saturday.
    int DayOfWeek() const;
    DateTime Date() const { return FromUnixSeconds(_seconds - FloorMod(_seconds, 86400)); }
    DateTime AddSeconds(int64_t seconds) const { return FromUnixSeconds(_seconds + seconds, _nanos); }
    DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }
    // 100 ns ticks since 0001-01-01 00:00:00.
    int64_t Ticks() const;

    // "yyyy-M-d H:mm:ss": the master data's date form.
    std::string ToMasterText() const;
    // "MM/dd HH:mm".
    std::string ToShortText() const;
    // Parses exactly "yyyy-M-d H:mm:ss"; throws std::invalid_argument otherwise.
    static DateTime ParseMasterText(std::string_view text);

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const =
        default; // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>

private:
    static int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }
    void Civil(int& year, int& month, int& day) const;

    int64_t _seconds = 0;
    int32_t _nanos = 0;
};

} // namespace framework
