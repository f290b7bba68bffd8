/*
 * Fills the debug pages for ads, crash reports, the running stage and the clock. Each Show asks
 * CreateList for a fresh list, gives up if there is none, and adds rows whose actions call the
 * game's services. The two clock pages share the manual-time setting in DebugService: one shows
 * the clock and resets it, the other stores an offset that moves it. Their rows refresh every
 * frame through subscriptions owned by the row, so the refresh stops when the list closes.
 */
#include "tools/debugmenu/GamePages.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/async/MessageBroker.h"
#include "engine/async/StreamTime.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/LKDebug.h"
#include "framework/LKTimeUtil.h"
#include "services/AdService.h"
#include "services/DebugService.h"

namespace DebugMenu
{
namespace
{
void AdLog(std::string_view message)
{
    framework::LKDebug::Log("[Nimb.DebugMenu.Ad] " + std::string(message), framework::LKDebug::LogColor::Yellow);
}

// Publishes "Clear" on the global message broker, as the puzzle does when a stage is solved.
void PublishClear()
{
    engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
}

// The order here is the order of the rows on the manual page, top to bottom.
constexpr std::array<ManualTimeMenu::Unit, 6> Units = {
    ManualTimeMenu::Unit::Year, ManualTimeMenu::Unit::Month,  ManualTimeMenu::Unit::Day,
    ManualTimeMenu::Unit::Hour, ManualTimeMenu::Unit::Minute, ManualTimeMenu::Unit::Second,
};

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, since it indexes the table directly; Shift produces it as a remainder
// plus one.
int DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}
} // namespace

void Ad::OnCreated()
{
    Title = "広告";
}

void Ad::Show()
{
    DebugListView* view = CreateList();
    if (!view)
    {
        return;
    }
    // There is no header banner in this game: the row has nothing to switch.
    view->AddItem("ヘッダーバナーの表示・非表示", BoolAction(nullptr), true);
    view->AddItem("フッターバナーを表示・非表示",
                  BoolAction(
                      [](bool on)
                      {
                          if (on)
                          {
                              services::AdService::I().ShowBannerBottom(nullptr);
                          }
                          else
                          {
                              services::AdService::I().HideBannerBottom();
                          }
                      }),
                  true);
    // The ad reports its end only through the callback, and the list closes as soon as the call
    // returns. The callback captures nothing, so it needs neither the list nor this page later on.
    view->AddItem("インステ広告を表示する", Action(
                                                []
                                                {
                                                    AdLog("ShowInterstitialAd");
                                                    services::AdService::I().ShowFullScreenAd(
                                                        [] { engine::Log::Info("インステ広告の再生完了"); });
                                                }));
    view->AddItem("動画リワード広告を表示する",
                  Action(
                      []
                      {
                          AdLog("ShowRewardVideoAd");
                          services::AdService::I().ShowRewardVideoAd(
                              [] { engine::Log::Info("動画リワード広告の再生に成功しました"); },
                              [] { engine::Log::Info("動画リワード広告の再生に失敗しました"); }, nullptr);
                      }));
    // The check mark starts from the flag now in force, so a press stores its opposite.
    view->AddItem("広告のデバックモード(表示しない)",
                  BoolAction([](bool on) { services::DebugService::SetIsDebugRemoveAdMode(on); }),
                  services::DebugService::IsDebugRemoveAdMode());
}

void Crashlytics::OnCreated()
{
    Title = "クラッシュレポート";
}

void Crashlytics::Show()
{
    DebugListView* view = CreateList();
    if (!view)
    {
        return;
    }
    view->AddItem("テストクラッシュを送信する",
                  Action([] { framework::LKApplication::Sdk().CrashReports->TestCrash(); }));
    // The exception is built but not thrown. It goes to the local log as an object and to the
    // crash reports as its text only, and the game carries on.
    view->AddItem("テスト例外を送信する",
                  Action(
                      []
                      {
                          const std::runtime_error error("テスト例外を送信");
                          framework::DebugLog::LogException(error);
                          framework::LKApplication::Sdk().CrashReports->RecordException(error.what());
                      }));
}

void InGame::OnCreated()
{
    Title = "インゲーム";
}

void InGame::Show()
{
    if (DebugListView* view = CreateList())
    {
        view->AddItem("クリア", Action(PublishClear));
    }
}

void Time::OnCreated()
{
    Title = "時刻設定";
}

// Fixed widths keep the text from jumping as it ticks, as in 2024/03/05 07:08:09.
std::string Time::ClockText()
{
    const framework::DateTime now = framework::LKTimeUtil::GetDateTime(framework::LKTimeUtil::GetNow());
    return fmt::format("設定時刻: {:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

void Time::Show()
{
    DebugListView* view = CreateList();
    if (!view)
    {
        return;
    }
    // The explicit Action selects the button row, because a bare nullptr would fit both
    // two-argument AddItem overloads. The row has no action of its own, so pressing it just closes
    // the list.
    if (DebugItem* clock = view->AddItem(ClockText(), Action(nullptr)))
    {
        auto refresh = [clock] {
            clock->SetTitle(ClockText(),
                            services::DebugService::IsManualDateTime() ? ColorEnum::Green : ColorEnum::White);
        };
        // Called once by hand because Init sets the text but no colour; the subscription then
        // keeps both current. The captured row pointer stays valid there, since the row owns the
        // subscription.
        refresh();
        engine::Streams::EveryFrame().Subscribe(*clock, refresh);
    }
    // Clears the manual flag and the offset together, so no old offset is left behind.
    view->AddItem("サーバー時刻と同期", Action([] { services::DebugService::SetManualDateTime(false, 0); }));
    engine::Ref<Menu> manual = _manualTimeMenu;
    // The manual page opens before this list closes, because AddItem runs the action first. The
    // Ref is resolved at the press, and a missing page leaves only the closing.
    view->AddItem("手動設定", Action(
                                  [manual]
                                  {
                                      if (Menu* page = manual.Get())
                                      {
                                          page->Show();
                                      }
                                  }));
}

void ManualTimeMenu::OnCreated()
{
    Title = "時刻設定";
}

std::string ManualTimeMenu::RowText(Unit unit, const framework::DateTime& value)
{
    switch (unit)
    {
    case Unit::Year:
        return "年: " + std::to_string(value.Year());
    case Unit::Month:
        return "月: " + std::to_string(value.Month());
    case Unit::Day:
        return "日: " + std::to_string(value.Day());
    case Unit::Hour:
        return "時: " + std::to_string(value.Hour());
    case Unit::Minute:
        return "分: " + std::to_string(value.Minute());
    case Unit::Second:
        return "秒: " + std::to_string(value.Second());
    }
    // Reached only by a value outside the enum.
    return {};
}

// Moves one field by `step` and carries into the larger ones. Years and months differ in length,
// so they are counted in whole months; the other units are plain durations.
framework::DateTime ManualTimeMenu::Shift(const framework::DateTime& value, Unit unit, int step)
{
    switch (unit)
    {
    case Unit::Year:
    case Unit::Month:
    {
        // Months are counted from year 0 so that a carry falls out of the division. 2024-01-31
        // plus one month is 2024 * 12 + 0 + 1 = 24289, which gives year 2024 and month 2. A single
        // step back from January of year 1 gives 0 at the lowest, so the remainder stays within 0
        // to 11.
        const int months = value.Year() * 12 + (value.Month() - 1) + (unit == Unit::Year ? 12 * step : step);
        const int year = months / 12;
        const int month = months % 12 + 1;
        // The day is cut to the length of the new month: January 31 becomes February 29 in 2024,
        // and February 29 a year later becomes February 28.
        const int day = std::min(value.Day(), DaysInMonth(year, month));
        // A step that leaves years 1 to 9999 is ignored, and the check comes before FromCivil sees
        // the year.
        if (year < 1 || year > 9999)
        {
            return value;
        }
        const framework::DateTime moved =
            framework::DateTime::FromCivil(year, month, day, value.Hour(), value.Minute(), value.Second());
        // FromCivil is given whole seconds only, so the fraction of the old value is put back
        // here.
        return framework::DateTime::FromUnixSeconds(moved.UnixSeconds(), value.Nanoseconds());
    }
    case Unit::Day:
        return value.AddDays(step);
    case Unit::Hour:
        return value.AddSeconds(int64_t{3600} * step);
    case Unit::Minute:
        return value.AddSeconds(int64_t{60} * step);
    case Unit::Second:
        return value.AddSeconds(step);
    }
    return value;
}

// The offset must be measured against the clock without any earlier offset, hence the first call
// with 0. With a base clock at 1000 and a target of 4600 it stores 3600. If 3600 were still in
// force when 4601 is requested, GetNow would give 4600 and the stored offset would be 1 instead of
// 3601.
void ManualTimeMenu::UpdateTime(const framework::DateTime& Now)
{
    services::DebugService::SetManualDateTime(true, 0);
    const int64_t offset = framework::LKTimeUtil::GetUnixTime(Now) - framework::LKTimeUtil::GetNow();
    services::DebugService::SetManualDateTime(true, offset);
}

void ManualTimeMenu::Show()
{
    DebugListView* view = CreateList();
    if (!view)
    {
        return;
    }
    // A press steps from this snapshot, taken when the list opens, and not from the time that the
    // rows display. The list closes after each press, so the next Show takes a new one.
    now = framework::LKTimeUtil::GetDateTime(framework::LKTimeUtil::GetNow());
    for (const Unit unit : Units)
    {
        DebugChangeValueItem* row = view->AddItem(RowText(unit, now), BoolAction(
                                                                          [this, unit](bool plus)
                                                                          {
                                                                              now = Shift(now, unit, plus ? 1 : -1);
                                                                              UpdateTime(now);
                                                                          }));
        if (row)
        {
            // The title follows the running clock rather than `now`, so the rows keep ticking
            // while the list is open.
            engine::Streams::EveryFrame().Subscribe(
                *row,
                [row, unit]
                {
                    row->SetTitle(RowText(unit, framework::LKTimeUtil::GetDateTime(framework::LKTimeUtil::GetNow())),
                                  ColorEnum::White);
                });
        }
    }
}

} // namespace DebugMenu
