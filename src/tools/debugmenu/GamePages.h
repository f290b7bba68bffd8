// Four pages of the debug menu: ads by hand, test crash reports, a forced stage clear, and the game clock
// (shown, stepped by whole calendar units, or returned to the real clock). Every row closes its page's list
// after its action.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Ref.h"
#include "framework/DateTime.h"
#include "tools/debugmenu/Menu.h"

namespace DebugMenu
{

// "広告": the banners, an interstitial, a rewarded video, and the switch that keeps the banner away.
class Ad : public Menu
{
public:
    void OnCreated() override;
    void Show() override;
};

// Test reports to the crash-reporting service; the game carries on after both.
class Crashlytics : public Menu
{
public:
    void OnCreated() override;
    void Show() override;
};

// "インゲーム": the current stage counts as cleared, as if the puzzle had been solved.
class InGame : public Menu
{
public:
    void OnCreated() override;
    void Show() override;
};

// "時刻設定": the game clock, kept up to date while the list is open, in green while the manual offset is on.
class Time : public Menu
{
public:
    // The page that steps the clock, opened from the third row.
    engine::Ref<Menu> _manualTimeMenu;

    void OnCreated() override;
    void Show() override;
    // "設定時刻: " and the game clock as "yyyy/MM/dd HH:mm:ss".
    static std::string ClockText();
};

// Six plus/minus rows, one per calendar unit of the game clock. A step is taken from the clock as it read
// when the list opened; the rows follow the running clock.
class ManualTimeMenu : public Menu
{
public:
    enum class Unit
    {
        Year,
        Month,
        Day,
        Hour,
        Minute,
        Second,
    };

    void OnCreated() override;
    void Show() override;
    // The game clock reads `Now` from this moment on.
    void UpdateTime(const framework::DateTime& Now);
    // `value` moved by `step` of `unit`; a month or year step keeps the day of the month, clamped to the last
    // day of the month it lands in.
    static framework::DateTime Shift(const framework::DateTime& value, Unit unit, int step);
    // The row text of `unit` for the calendar value `value`.
    static std::string RowText(Unit unit, const framework::DateTime& value);

private:
    framework::DateTime now;
};

} // namespace DebugMenu
