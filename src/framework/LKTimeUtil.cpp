/*
 * Derives the game clock from the device clock and answers calendar questions with it. The next
 * day start, the day count, the weekday and the term check without an explicit time go through
 * GetNow, so a change of the server offset moves them together. LKTimer stands apart: it measures
 * laps on engine time.
 */
#include "framework/LKTimeUtil.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/scene/Time.h"
#include "framework/Global.h"
#include "framework/LKDebug.h"
#include "framework/SaveDataUtility.h"
#include "services/DebugService.h"

namespace framework
{

const DateTime LKTimeUtil::UnixEpoch = DateTime::FromUnixSeconds(0);

// Built on the first call, so a reader that runs during static initialisation still finds a
// working clock.
std::function<DateTime()>& LKTimeUtil::DeviceClock()
{
    static std::function<DateTime()> clock = [] { return DateTime::LocalNow(); };
    return clock;
}

int64_t LKTimeUtil::GetNow()
{
    int64_t now = GetUnixTime(DeviceNow()) + _diffTimeFromServer;
    if (services::DebugService::IsManualDateTime())
    {
        now += services::DebugService::GetManualDiffTime();
    }
    return now;
}

int64_t LKTimeUtil::GetNextDate()
{
    const DateTime now = GetDateTime(GetNow());
    DateTime day = now.Date();
    // At 03:59 the next start is 04:00 of the same date; from 04:00 on it is 04:00 of the
    // following date.
    if (now.Hour() >= 4)
    {
        day = day.AddDays(1);
    }
    return GetUnixTime(day.AddSeconds(int64_t{4} * 3600));
}

void LKTimeUtil::InitDiffTimeFromServer(double ServerTime)
{
    // GetDateTime converts no zone, so the nine hours are added by hand: server time 0 becomes
    // 09:00, and a device showing 08:59:50 gets an offset of +10.
    const DateTime server = GetDateTime(static_cast<int64_t>(ServerTime)).AddSeconds(int64_t{9} * 3600);
    _diffTimeFromServer = GetUnixTime(server) - GetUnixTime(DeviceNow());
}

void LKTimeUtil::AddDiffTimeFromServer(int64_t Diff)
{
    _diffTimeFromServer += Diff;
    SaveDataUtility::SetLong("DebugTimeDiff", _diffTimeFromServer);
}

std::string LKTimeUtil::GetTimeStrWithJapnanese(int64_t UnixTime)
{
    const int64_t t = UnixTime + 60;
    // 90000 seconds become 90060 with the added minute, which prints as 1 day, 1 hour and 1
    // minute.
    return fmt::format("{}日{}時間{}分", t / 86400, (t % 86400) / 3600, (t % 3600) / 60);
}

int LKTimeUtil::GetNowDay()
{
    const int64_t seconds = GetUnixTime(GetDateTime(GetNow())) - GetUnixTime(UnixEpoch);
    const double days = seconds / 86400.0;
    LKDebug::Log(fmt::format("経過日数: {}日", days));
    LKDebug::Log(fmt::format("経過時間: {}時間", seconds / 3600.0));
    LKDebug::Log(fmt::format("経過秒数: {}秒", static_cast<double>(seconds)));
    return static_cast<int>(days);
}

int LKTimeUtil::GetNowWeek()
{
    // One day before the next start lies the start of the running game day: Monday 02:00 still
    // counts as Sunday.
    return GetDateTime(GetNextDate()).AddDays(-1).DayOfWeek();
}

bool LKTimeUtil::IsDurgingTerm(std::string_view StartDate, std::string_view EndDate)
{
    return IsDurgingTerm(StartDate, EndDate, GetDateTime(GetNow()));
}

bool LKTimeUtil::IsDurgingTerm(std::string_view StartDate, std::string_view EndDate, const DateTime& now)
{
    // The open-end word is tested first, so it never reaches the date parser. Both bounds are
    // inclusive.
    const bool started = StartDate == GlobalWord::MasterNone || now >= ParseMasterDateTime(StartDate);
    const bool notEnded = EndDate == GlobalWord::MasterNone || now <= ParseMasterDateTime(EndDate);
    return started && notEnded;
}

void LKTimer::Start()
{
    ApplicationLaunchRealTime = DateTime::LocalNow();
    CurrentGameTime = static_cast<float>(engine::Time::Now());
}

float LKTimer::GetElapsedGameTime()
{
    const float now = static_cast<float>(engine::Time::Now());
    const float elapsed = now - CurrentGameTime;
    CurrentGameTime = now;
    return elapsed;
}

} // namespace framework
