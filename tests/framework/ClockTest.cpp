/*
 * Feeds a fixed time in as the device clock and checks what the time helpers make of it: the
 * current time, the next change of the game day, and conversions between seconds, dates and text.
 * The device clock and the manual offset are shared state, so a test that depends on the present
 * time sets the clock first.
 */
#include <gtest/gtest.h>

#include "framework/LKTimeUtil.h"
#include "framework/LKUtil.h"
#include "services/DebugService.h"

using framework::DateTime;
using framework::LKTimeUtil;

namespace
{
void SetDevice(const DateTime& now)
{
    LKTimeUtil::SetDeviceClock([now] { return now; });
}
} // namespace

TEST(Clock, FollowsTheDeviceWallClockPlusTheManualOffsetWhileOn)
{
    SetDevice(DateTime::FromCivil(2026, 12, 29, 10, 30, 0));
    const int64_t device = DateTime::FromCivil(2026, 12, 29, 10, 30, 0).UnixSeconds();
    EXPECT_FALSE(services::DebugService::IsManualDateTime()) << "a fresh install has the switch off";
    EXPECT_EQ(services::DebugService::GetManualDiffTime(), 0);
    EXPECT_EQ(LKTimeUtil::GetNow(), device);
    services::DebugService::SetManualDateTime(true, 86400);
    EXPECT_EQ(LKTimeUtil::GetNow(), device + 86400);
    // The same 86400 is passed with the switch off, and the time must fall back to the plain
    // device clock.
    services::DebugService::SetManualDateTime(false, 86400);
    EXPECT_EQ(LKTimeUtil::GetNow(), device);
}

TEST(Clock, TheGameDayStartsAtFour)
{
    struct Case
    {
        DateTime Now;
        DateTime Next;
    };
    // One second before four the next change is the same day; at four exactly it is already
    // tomorrow's. The last two rows cross into 29 February and into a new year.
    const Case cases[] = {
        {DateTime::FromCivil(2026, 3, 1, 3, 59, 59), DateTime::FromCivil(2026, 3, 1, 4, 0, 0)},
        {DateTime::FromCivil(2026, 3, 1, 4, 0, 0), DateTime::FromCivil(2026, 3, 2, 4, 0, 0)},
        {DateTime::FromCivil(2024, 2, 28, 23, 0, 0), DateTime::FromCivil(2024, 2, 29, 4, 0, 0)},
        {DateTime::FromCivil(2026, 12, 31, 12, 0, 0), DateTime::FromCivil(2027, 1, 1, 4, 0, 0)},
    };
    for (const Case& c : cases)
    {
        SetDevice(c.Now);
        EXPECT_EQ(LKTimeUtil::GetNextDate(), c.Next.UnixSeconds()) << c.Now.ToMasterText();
        EXPECT_EQ(framework::LKUtil::GetNextDate(), c.Next.UnixSeconds());
    }
}

TEST(Clock, ConversionsAndTexts)
{
    const DateTime x = DateTime::FromUnixSeconds(1767000123, 999);
    EXPECT_EQ(LKTimeUtil::GetDateTime(LKTimeUtil::GetUnixTime(x)), DateTime::FromUnixSeconds(1767000123));
    // 3599 seconds are 59 minutes 59 seconds, yet the text reads one hour, so the leftover seconds
    // count up.
    EXPECT_EQ(LKTimeUtil::GetTimeStrWithJapnanese(3599), "0日1時間0分");
    EXPECT_EQ(LKTimeUtil::GetTimeStr(DateTime::FromCivil(2026, 1, 5, 7, 8, 9).UnixSeconds()), "2026-1-5 7:08:09");
    EXPECT_EQ(LKTimeUtil::ConvertStringToDate("2026-1-5 7:08:09"),
              DateTime::FromCivil(2026, 1, 5, 7, 8, 9).UnixSeconds());
    EXPECT_THROW(LKTimeUtil::ConvertStringToDate("2026/01/05"), std::invalid_argument);
    // The shape is right but February has no 30th, so the calendar is checked too.
    EXPECT_THROW(LKTimeUtil::ConvertStringToDate("2026-2-30 0:00:00"), std::invalid_argument);
    const DateTime now = DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
    // "none" leaves that end open. A start equal to now is already inside the term, while an end
    // one second ago is outside.
    EXPECT_TRUE(LKTimeUtil::IsDurgingTerm("none", "none", now));
    EXPECT_TRUE(LKTimeUtil::IsDurgingTerm("2026-6-1 12:00:00", "none", now));
    EXPECT_FALSE(LKTimeUtil::IsDurgingTerm("none", "2026-6-1 11:59:59", now));
}
