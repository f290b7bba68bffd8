// The game clock: the device's local wall clock counted in seconds from 1970-01-01 00:00:00 of that same
// wall clock (no time-zone conversion), plus the server offset, plus the debug menu's manual offset while
// it is switched on. The game day starts at 04:00.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/DateTime.h"

namespace framework
{

class LKTimeUtil
{
public:
    static constexpr std::string_view DateFormat = "yyyy-M-d H:mm:ss";
    static const DateTime UnixEpoch;
    // Neither has a reader: a maintenance screen is not part of this game.
    static inline DateTime DebugDateTime{};
    static inline engine::Ref<engine::SceneObject> MaintenanceScreen{};

    // The one reading of the game clock.
    static int64_t GetNow();
    // Whole seconds from the epoch, the fraction dropped.
    static int64_t GetUnixTime(const DateTime& value) { return value.UnixSeconds(); }
    static DateTime GetDateTime(int64_t UnixTime) { return DateTime::FromUnixSeconds(UnixTime); }
    static DateTime GetLocalDateTime(int64_t UnixTime) { return DateTime::UtcToLocal(GetDateTime(UnixTime)); }
    // The next start of a game day in clock seconds.
    static int64_t GetNextDate();

    static int64_t DiffTimeFromServer() { return _diffTimeFromServer; }
    static void SetDiffTimeFromServer(int64_t Diff) { _diffTimeFromServer = Diff; }
    // The server's UTC seconds on the UTC+9 wall clock, against the device's.
    static void InitDiffTimeFromServer(double ServerTime);
    // Adds to the offset and keeps it under "DebugTimeDiff" in the save file.
    static void AddDiffTimeFromServer(int64_t Diff);

    static std::string GetTimeStr(int64_t unixTime) { return GetDateTime(unixTime).ToMasterText(); }
    static std::string GetTimeStrWithoutSeconds(int64_t UnixTime) { return GetDateTime(UnixTime).ToShortText(); }
    // A duration: days, hours and minutes of UnixTime + 60 seconds.
    static std::string GetTimeStrWithJapnanese(int64_t UnixTime);
    static int GetNowDay();
    // Day of the week of the current game day, 0 Sunday.
    static int GetNowWeek();
    // Throws std::invalid_argument when the text does not follow DateFormat.
    static int64_t ConvertStringToDate(std::string_view Date) { return GetUnixTime(ParseMasterDateTime(Date)); }
    static DateTime ParseMasterDateTime(std::string_view dateStr) { return DateTime::ParseMasterText(dateStr); }
    // Start and end may be "none" for an open end.
    static bool IsDurgingTerm(std::string_view StartDate, std::string_view EndDate);
    static bool IsDurgingTerm(std::string_view StartDate, std::string_view EndDate, const DateTime& now);
    static bool IsPrevDateTime(std::string_view dateStr, int64_t now) { return now >= ConvertStringToDate(dateStr); }
    static bool IsFutureDateTime(std::string_view dateStr, int64_t now) { return now < ConvertStringToDate(dateStr); }

    // Where "now" on the device's wall clock comes from; tests replace it.
    static void SetDeviceClock(std::function<DateTime()> clock) { DeviceClock() = std::move(clock); }
    static DateTime DeviceNow() { return DeviceClock()(); }

private:
    static std::function<DateTime()>& DeviceClock();
    static inline int64_t _diffTimeFromServer = 0;
};

// A stopwatch on the engine's game time.
class LKTimer
{
public:
    DateTime ApplicationLaunchRealTime;
    float CurrentGameTime = 0;

    void Start();
    // Seconds since the last lap, then starts a new lap.
    float GetElapsedGameTime();
};

} // namespace framework
