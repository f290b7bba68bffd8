// The debug menu in the running game: the floating button and the keys, every page's rows, and the two
// actions that boot again (a master environment, deleting the data) ending in a playable stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/LKTimeUtil.h"
#include "play/StageSceneFixture.h"
#include "scenes/boot/LKGameManager.h"
#include "services/DebugService.h"
#include "services/PlayerService.h"
#include "services/RaceService.h"
#include "services/SkinService.h"
#include "tools/debugmenu/DataPages.h"
#include "tools/debugmenu/DebugItems.h"
#include "tools/debugmenu/DebugPresenter.h"
#include "tools/debugmenu/GamePages.h"
#include "tools/debugmenu/Menu.h"

namespace
{
using framework::DateTime;

// Drives the menu as a player would, with keys, taps and drags through the driver, and checks the
// outcome in the services. A test calls Open() and waits for Booted() before it opens pages,
// except the one about the time before the boot hands over. The helpers act on the newest open
// list, so a list left open changes what the next key or tap meets.
class DebugMenuTest : public play_tests::StageSceneTest
{
protected:
    // Nothing started beforehand: the game boots on an empty data folder as on a first start.
    void SetUp() override {}
    // The tests change the manual clock and the time scale through static functions. Both are put
    // back here, also after a failed ASSERT has cut a test short, so the next test does not start
    // with them.
    void TearDown() override
    {
        services::DebugService::SetManualDateTime(false, 0);
        engine::Time::SetTimeScale(1);
    }

    // Null while no menu exists. Lists() and Rows() use the result unchecked, so they need an
    // opened game.
    static DebugMenu::MainMenu* Menu() { return engine::World::I().FindObjectOfType<DebugMenu::MainMenu>(); }
    static int Lists() { return Menu()->OpenListCount(); }
    // The row texts of the newest open list, top to bottom.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        const std::vector<engine::SceneObject*> lists = Menu()->OpenLists();
        if (lists.empty())
        {
            return rows;
        }
        for (DebugMenu::DebugItem* item : lists.back()->GetComponentsInChildren<DebugMenu::DebugItem>())
        {
            rows.push_back(item->Title());
        }
        return rows;
    }
    // Taps the control whose text is `text`, as a script does (every row's button is `btn`), dragging the
    // newest list up until it shows.
    bool Tap(const std::string& text)
    {
        // Tries first and drags afterwards, so a row already in view costs no drag. Each drag goes
        // 400 units up and is followed by 30 frames, half a second on the driver's clock, before
        // the next try.
        for (int drags = 0; drags < 12; ++drags)
        {
            if (_driver->Execute("tap text " + text)["ok"] == true)
            {
                _driver->Frames(2);
                return true;
            }
            // With no list open there is nothing to scroll, so further tries would be wasted.
            if (Lists() == 0)
            {
                break;
            }
            _driver->Drag(320, 900, 320, 500);
            _driver->Frames(30);
        }
        ADD_FAILURE() << "nothing to tap reads " << text;
        return false;
    }
    // The field of the row titled `title` in the newest list, cleared and typed into, then its OK.
    void Enter(const std::string& title, const std::string& text)
    {
        // Does not scroll, and needs an open list: back() on an empty vector is undefined.
        for (auto* row : Menu()->OpenLists().back()->GetComponentsInChildren<DebugMenu::DebugInputFIeldItem>())
        {
            if (row->Title() == title)
            {
                const engine::UiBox box = row->_input->Object().GetComponent<engine::UiRect>()->ScreenBounds();
                _driver->TapAt(box.Center().x, box.Center().y);
                // Twelve Backspaces clear up to twelve characters, enough for the longest entry
                // typed here, the eleven digits of 99999999999, which a refused OK may leave in
                // the field.
                for (int i = 0; i < 12; ++i)
                {
                    _driver->Key("Backspace");
                }
                _driver->Type(text);
                const engine::UiBox ok = row->_btn->Object().GetComponent<engine::UiRect>()->ScreenBounds();
                _driver->TapAt(ok.Center().x, ok.Center().y);
                _driver->Frames(2);
                // Leaves at once, because an accepted value can close the list and take `row` with
                // it.
                return;
            }
        }
        ADD_FAILURE() << "no field row " << title;
    }
    // The digits 1 to 6 follow the order of the main list: ads, crash reports, in-game, master
    // data, player, time.
    void OpenPage(int digit)
    {
        _driver->Key(std::to_string(digit));
        _driver->Frames(1);
    }
    bool Booted()
    {
        return WaitFor(
            []
            {
                // The stage scene alone is not enough: the loading scene must be gone and the
                // presenter must have its model. The presenter is tested before Model() is called
                // on it.
                return engine::World::I().FindScene("InGame") && !engine::World::I().FindScene("Loading") &&
                       Tessary() && Tessary()->Model();
            },
            900);
    }
    std::vector<std::string> Journal(const std::string& to)
    {
        std::vector<std::string> calls;
        std::ifstream file(_environment.DataDir() / "journal.jsonl");
        for (std::string line; std::getline(file, line);)
        {
            // With exceptions off, a line that is not valid JSON comes back as a discarded value,
            // which is no object and is skipped.
            const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.value("to", "") == to)
            {
                calls.push_back(entry.value("call", ""));
            }
        }
        return calls;
    }
};

TEST_F(DebugMenuTest, TheButtonListsThePagesAndTheKeysOpenCloseReloadAndChangeTheSpeed)
{
    Open();
    ASSERT_TRUE(Booted());
    // A digit before the main list has ever been opened opens its page.
    OpenPage(6);
    EXPECT_EQ(Lists(), 1);
    // The second row is checked because the first one shows the clock, whose text changes.
    EXPECT_EQ(Rows().at(1), "サーバー時刻と同期");
    OpenPage(1);
    EXPECT_EQ(Lists(), 1) << "a digit opens nothing while a list is open";
    _driver->Key("Space");
    _driver->Frames(1);
    EXPECT_EQ(Lists(), 0);
    OpenPage(0);
    OpenPage(7);
    EXPECT_EQ(Lists(), 0) << "0 and a digit beyond the pages open nothing";

    ASSERT_TRUE(Tap("DBG"));
    // The order matters as well as the names: a row's place in this list is the digit that opens
    // its page.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"広告", "クラッシュレポート", "インゲーム", "マスタ", "プレイヤー情報",
                                                "時刻設定"}));
    // The floating button lies under the open lists; a second main list comes from the menu itself.
    Menu()->Show();
    _driver->Frames(1);
    EXPECT_EQ(Lists(), 2);
    // Remembered before Space is pressed, since the count alone would not tell which of the two
    // lists was closed.
    engine::SceneObject* newer = Menu()->OpenLists().back();
    _driver->Key("Space");
    _driver->Frames(1);
    ASSERT_EQ(Lists(), 1);
    EXPECT_EQ(Menu()->OpenLists().front(), newer) << "Space closes the oldest list";
    ASSERT_TRUE(Tap("マスタ"));
    EXPECT_EQ(Lists(), 1) << "a page row closes the main list";
    // Pins the number of rows on the master page, so adding or removing one there means changing
    // this number.
    EXPECT_EQ(Rows().size(), 31u);
    ASSERT_TRUE(Tap("×"));
    EXPECT_EQ(Lists(), 0);

    // Shows the lower limit: a full step of 0.1 down from 0.15 would give 0.05, but the scale
    // stops at 0.1, and a second press leaves it there.
    engine::Time::SetTimeScale(0.15f);
    _driver->Key("Down");
    EXPECT_NEAR(engine::Time::TimeScale(), 0.1f, 1e-6);
    _driver->Key("Down");
    EXPECT_NEAR(engine::Time::TimeScale(), 0.1f, 1e-6);
    engine::Time::SetTimeScale(1);
    _driver->Key("Up");
    EXPECT_NEAR(engine::Time::TimeScale(), 1.1f, 1e-6);
    engine::Time::SetTimeScale(1);

    // The handle reads as empty once its object is gone. Comparing raw pointers would prove less,
    // as a new presenter could be given the old one's address.
    engine::Ref<puzzle::TessaryPresenter> before(*Tessary());
    _driver->Key("R");
    ASSERT_TRUE(Booted());
    EXPECT_FALSE(before.Get()) << "R loads the stage scene again";
    EXPECT_NE(Tessary(), nullptr);
}

TEST_F(DebugMenuTest, FieldsTakeOnlyWholeNumbersAndSlidersAndTogglesReport)
{
    struct Case
    {
        const char* Text = nullptr;
        std::optional<int32_t> Value;
    };
    // Spaces around the number and a plus sign are accepted; an empty text, a lone sign and a
    // fraction are not. The last value that fits is 2147483647, and one more gives nothing instead
    // of wrapping round.
    for (const Case& c : {Case{"12", 12}, Case{" -7 ", -7}, Case{"+3", 3}, Case{"", std::nullopt},
                          Case{"1.5", std::nullopt}, Case{"abc", std::nullopt}, Case{"2147483647", 2147483647},
                          Case{"2147483648", std::nullopt}, Case{"-", std::nullopt}})
    {
        EXPECT_EQ(DebugMenu::ParseInt(c.Text), c.Value) << c.Text;
    }
    // The value just refused as 32 bits fits the 64-bit parser.
    EXPECT_EQ(DebugMenu::ParseLong("2147483648"), 2147483648LL);
    // Half of 5 is 2.5 and goes to 2, while 0.7 of 5 is 3.5 and goes to 4. Positions outside 0 to
    // 1 are held at the ends: 1.5 gives the full 80 and -1 gives 0.
    EXPECT_EQ(DebugMenu::Player::RacePointsAt(0.5f, 5), 2) << "halves go to even";
    EXPECT_EQ(DebugMenu::Player::RacePointsAt(0.7f, 5), 4);
    EXPECT_EQ(DebugMenu::Player::RacePointsAt(1.5f, 80), 80);
    EXPECT_EQ(DebugMenu::Player::RacePointsAt(-1, 80), 0);

    Open();
    ASSERT_TRUE(Booted());
    const int stage = services::PlayerService::I().CurrentStageNum();
    OpenPage(5);
    Enter("ステージ", "abc");
    EXPECT_EQ(Lists(), 1) << "a field that is no number keeps the list open";
    // All digits, yet too large for 32 bits, so it has to be refused just like letters.
    Enter("ステージ", "99999999999");
    EXPECT_EQ(Lists(), 1);
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), stage);

    // The race slider has no OK and stays open while it moves; its right end is the goal (100 without a race).
    auto* slider = Menu()->OpenLists().back()->GetComponentInChildren<DebugMenu::DebugSliderItem>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->_btn->Object().ActiveInHierarchy());
    const engine::UiBox track = slider->_slider->Track->ScreenBounds();
    // Two units inside the right edge, so that the tap surely lands on the track; the value there
    // must already come out as the goal.
    _driver->TapAt(track.Max.x - 2, track.Center().y);
    EXPECT_EQ(Lists(), 1);
    const std::optional<data::game::RaceDTO> race = services::RaceService::I().GetCurrentRaceDTO();
    EXPECT_EQ(services::RaceService::I().GetCurrentRacePoints(), race ? race->GoalPoints : 100);
    EXPECT_EQ(slider->_input->Text(), std::to_string(race ? race->GoalPoints : 100));
    // The slider leaves its list open, and a digit would open nothing until it is closed.
    _driver->Key("Space");

    // The ad page's switch flips, is stored, and closes its list in one press.
    const bool removing = services::DebugService::IsDebugRemoveAdMode();
    OpenPage(1);
    ASSERT_TRUE(Tap("広告のデバックモード(表示しない)"));
    // Compared with the value read before the press, so the check holds whichever way the switch
    // stood at the start.
    EXPECT_EQ(services::DebugService::IsDebugRemoveAdMode(), !removing);
    EXPECT_EQ(Lists(), 0);
}

TEST_F(DebugMenuTest, AdCrashAndClearRowsReachTheirServicesAndTheGameGoesOn)
{
    Open();
    ASSERT_TRUE(Booted());
    std::vector<std::string> lines;
    engine::Log::SetListener([&lines](engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    // Looks for the text anywhere in a captured line, so the expectations need not spell out whole
    // lines.
    auto logged = [&lines](const std::string& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    OpenPage(1);
    ASSERT_TRUE(Tap("インステ広告を表示する"));
    // The page is opened again for each row, because pressing a row has closed it.
    OpenPage(1);
    ASSERT_TRUE(Tap("動画リワード広告を表示する"));
    EXPECT_TRUE(logged("[Nimb.DebugMenu.Ad] ShowInterstitialAd"));
    EXPECT_TRUE(logged("インステ広告の再生完了"));
    EXPECT_TRUE(logged("動画リワード広告の再生に成功しました"));

    OpenPage(2);
    ASSERT_TRUE(Tap("テストクラッシュを送信する"));
    OpenPage(2);
    ASSERT_TRUE(Tap("テスト例外を送信する"));
    engine::Log::SetListener(nullptr);
    // The crash rows are checked through the journal of outgoing calls. The two entries may stand
    // anywhere in it, among others.
    const std::vector<std::string> crashes = Journal("crashReports");
    EXPECT_NE(std::find(crashes.begin(), crashes.end(), "testCrash"), crashes.end());
    EXPECT_NE(std::find(crashes.begin(), crashes.end(), "exception"), crashes.end());
    EXPECT_TRUE(logged("テスト例外を送信"));
    // The test crash is only reported: the game must still be running afterwards.
    EXPECT_FALSE(_driver->QuitRequested());

    // Read first, because the clear row has to move the progress on by exactly one, without a
    // piece being played.
    const int stage = services::PlayerService::I().CurrentStageNum();
    OpenPage(3);
    ASSERT_TRUE(Tap("クリア"));
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), stage + 1) << "the clear handling saved the progress";
}

TEST_F(DebugMenuTest, TheTimePagesShiftTheGameClockByCalendarUnitsAndGoBack)
{
    using Unit = DebugMenu::ManualTimeMenu::Unit;
    struct Case
    {
        DateTime From;
        Unit By{};
        int Step = 0;
        DateTime To;
    };
    // A day the target month lacks falls back to its last day: January 31 plus a month is February
    // 28, or 29 in 2024. The other cases cross a year's end, backwards by a month and forwards by
    // a second, which must carry through all the fields.
    for (const Case& c : {
             Case{DateTime::FromCivil(2023, 1, 31, 10), Unit::Month, 1, DateTime::FromCivil(2023, 2, 28, 10)},
             Case{DateTime::FromCivil(2024, 1, 31), Unit::Month, 1, DateTime::FromCivil(2024, 2, 29)},
             Case{DateTime::FromCivil(2024, 2, 29), Unit::Year, 1, DateTime::FromCivil(2025, 2, 28)},
             Case{DateTime::FromCivil(2024, 1, 15), Unit::Month, -1, DateTime::FromCivil(2023, 12, 15)},
             Case{DateTime::FromCivil(2024, 12, 31, 23, 59, 59), Unit::Second, 1, DateTime::FromCivil(2025, 1, 1)},
         })
    {
        EXPECT_EQ(DebugMenu::ManualTimeMenu::Shift(c.From, c.By, c.Step), c.To) << c.From.ToMasterText();
    }

    Open();
    ASSERT_TRUE(Booted());
    OpenPage(6);
    // Looks the row up afresh on each call, since the lists are closed and opened again between
    // the uses.
    auto clockRow = [] { return Menu()->OpenLists().back()->GetComponentInChildren<DebugMenu::DebugItem>(); };
    EXPECT_EQ(clockRow()->_title->Color, glm::vec4(1, 1, 1, 1));
    ASSERT_TRUE(Tap("手動設定"));
    // One row for each unit from year down to second, which puts the hour at index 3 below.
    ASSERT_EQ(Rows().size(), 6u);
    // rfind from position 0 tests for a prefix; the year after it depends on the day of the run.
    EXPECT_EQ(Rows()[0].rfind("年: ", 0), 0u);
    const int64_t before = framework::LKTimeUtil::GetNow();
    // Hour plus, twice: each step starts from the clock as it reads when the list opens.
    for (int step = 1; step <= 2; ++step)
    {
        auto rows = Menu()->OpenLists().back()->GetComponentsInChildren<DebugMenu::DebugChangeValueItem>();
        const engine::UiBox plus = rows.at(3)->_plus->Object().GetComponent<engine::UiRect>()->ScreenBounds();
        _driver->TapAt(plus.Center().x, plus.Center().y);
        _driver->Frames(1);
        EXPECT_EQ(Lists(), 0);
        // Measured from the time before the first step, so the second pass expects 7200 seconds
        // and shows that the steps add up. The tolerance of 3 allows for the clock running on
        // meanwhile.
        EXPECT_NEAR(framework::LKTimeUtil::GetNow() - before, step * 3600, 3);
        if (step == 1)
        {
            OpenPage(6);
            ASSERT_TRUE(Tap("手動設定"));
        }
    }
    OpenPage(6);
    _driver->Frames(1);
    EXPECT_EQ(clockRow()->_title->Color, glm::vec4(0, 1, 0, 1)) << "green while the manual clock is on";
    ASSERT_TRUE(Tap("サーバー時刻と同期"));
    EXPECT_FALSE(services::DebugService::IsManualDateTime());
    // Synchronising must drop the whole shift of two hours, not just the last step.
    EXPECT_NEAR(framework::LKTimeUtil::GetNow(), before, 3);
}

TEST_F(DebugMenuTest, PlayerRowsMoveTheStageChangeSkinsAndEndTheRace)
{
    Open();
    ASSERT_TRUE(Booted());
    OpenPage(5);
    Enter("ステージ", "7");
    // A new stage number loads the stage again, so the services are read after the wait.
    ASSERT_TRUE(Booted());
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 7);
    EXPECT_FALSE(services::PlayerService::I().IsSpecialLevel());

    services::SkinService& skins = services::SkinService::I();
    const int selected = services::PlayerService::I().PlayerSkinId();
    OpenPage(5);
    Enter("スキン", "999");
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), selected) << "a skin outside the catalogue is refused";
    const int other = skins.GetAllSkins().back().SkinId;
    // Works whether or not the refused entry left the list open: a digit opens nothing while one
    // is, and the field is then found in that list.
    OpenPage(5);
    Enter("スキン", std::to_string(other));
    ASSERT_TRUE(Booted());
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), other);
    EXPECT_TRUE(skins.IsAcquired(other));

    const int all = static_cast<int>(skins.GetAllSkins().size());
    OpenPage(5);
    ASSERT_TRUE(Tap("全スキンを解放"));
    ASSERT_TRUE(Booted());
    EXPECT_EQ(skins.CountUnlockedSkins(), all);
    // Unlocking is not acquiring: the count stays at the starting skin and the one chosen above.
    EXPECT_EQ(skins.CountAcquiredSkins(), 2);
    OpenPage(5);
    ASSERT_TRUE(Tap("全スキンを獲得"));
    ASSERT_TRUE(Booted());
    EXPECT_EQ(skins.CountAcquiredSkins(), all);
    OpenPage(5);
    ASSERT_TRUE(Tap("全スキンを削除"));
    ASSERT_TRUE(Booted());
    EXPECT_EQ(skins.CountAcquiredSkins(), 1);
    EXPECT_EQ(skins.CountUnlockedSkins(), 1);
    // The skin chosen earlier is no longer owned, so the selection has to fall back to the one
    // that is left.
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), skins.GetAllAcquiredSkinIds().front());

    services::RaceService& races = services::RaceService::I();
    ASSERT_TRUE(races.StartRace(1));
    // Copied, because the length of its term is still needed after the race has been ended.
    const data::game::RaceDTO race = *races.GetCurrentRaceDTO();
    OpenPage(5);
    // The special-stage field shows the order before the current one, at least 1.
    EXPECT_EQ(Menu()->OpenLists().back()->GetComponentsInChildren<DebugMenu::DebugInputFIeldItem>()[1]->_input->Text(),
              std::to_string(std::max(services::PlayerService::I().PlayerCurrentSpecialStageOrder() - 1, 1)));
    ASSERT_TRUE(Tap("現在のレースを終了"));
    // The race is ended by moving its start back, not by deleting it: the start lies one second
    // more than the full term in the past. For a term of 3600 seconds that is 3601 seconds ago.
    EXPECT_NEAR(data::DBModel::I().Player.PlayerRace.Value()->StartedAt,
                framework::LKTimeUtil::GetNow() - services::RaceService::TermSeconds(race) - 1, 1);
    EXPECT_TRUE(races.IsRaceEnded());
}

TEST_F(DebugMenuTest, AnotherMasterEnvironmentBootsAgainWithoutTheOldRaceIntoAPlayableStage)
{
    Open();
    ASSERT_TRUE(Booted());
    ASSERT_TRUE(services::RaceService::I().StartRace(1));
    OpenPage(4);
    ASSERT_TRUE(Tap("TestPマスタを読み込む"));
    // Checked before waiting for the boot, as the race started under the former master data must
    // be gone straight away.
    EXPECT_FALSE(services::RaceService::I().GetCurrentRaceDTO()) << "no stale race stays in memory";
    ASSERT_TRUE(Booted());
    EXPECT_EQ(services::DebugService::MasterEnv(), "testP");
    // The environment is held in two places, the debug settings and the player's data, and both
    // must have changed.
    EXPECT_EQ(services::PlayerService::I().MasterEnv(), "testP");
    OpenPage(4);
    EXPECT_EQ(Rows().at(0), "マスタ環境: testP");
    // Closes the page, which would otherwise lie over the board that Solve() has to tap.
    _driver->Key("Space");
    _driver->Frames(1);
    Solve();
}

TEST_F(DebugMenuTest, DeletingTheDataBootsAsAFirstStartIntoAPlayableStage)
{
    Open();
    ASSERT_TRUE(Booted());
    OpenPage(5);
    // Moves away from stage 1 first, so that the return to it proves the deletion.
    Enter("ステージ", "5");
    ASSERT_TRUE(Booted());
    ASSERT_EQ(services::PlayerService::I().CurrentStageNum(), 5);
    OpenPage(5);
    ASSERT_TRUE(Tap("データ削除"));
    // Booted() alone would prove nothing here, as its conditions already held before the tap. The
    // stage number going from 5 to 1 marks the new data; IsInitialize() is asked first, before the
    // player row is read.
    ASSERT_TRUE(WaitFor(
        [] {
            return data::DBModel::I().IsInitialize() &&
                   data::DBModel::I().Player.PlayerInfo.Value()->CurrentStageNum == 1;
        },
        240));
    ASSERT_TRUE(Booted());
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 1);
    EXPECT_EQ(services::SkinService::I().CountAcquiredSkins(), 1);
    Solve();
}

// Until the boot hands over, the player rows and R do nothing; the master page still works.
TEST_F(DebugMenuTest, BeforeTheBootHandsOverOnlyTheMasterPageActs)
{
    ::setenv("TZ", "Europe/Berlin", 1);
    // The time zone is set around this call alone. Under it the boot stops at the terms, which
    // holds the loading scene open for the rest of the test.
    Open();
    ::unsetenv("TZ");
    ASSERT_TRUE(engine::World::I().FindScene("Loading")) << "the boot waits on the terms";
    // Read straight from the data model, where a stray write by the player page would show.
    const int stage = data::DBModel::I().Player.PlayerInfo.Value()->CurrentStageNum;
    OpenPage(5);
    Enter("ステージ", "9");
    _driver->Frames(5);
    EXPECT_EQ(data::DBModel::I().Player.PlayerInfo.Value()->CurrentStageNum, stage);
    // Closes the player page before R is pressed, so that an open list cannot be the reason why
    // nothing happens.
    _driver->Key("Space");
    _driver->Key("R");
    _driver->Frames(5);
    EXPECT_TRUE(engine::World::I().FindScene("Loading"));
    // Together with the check above this shows that R did not skip the boot by loading the stage
    // scene.
    EXPECT_FALSE(engine::World::I().FindScene("InGame"));

    OpenPage(4);
    ASSERT_TRUE(Tap("testBマスタを読み込む"));
    // The environment changes although the first boot never finished, unlike the stage number
    // above.
    EXPECT_EQ(services::DebugService::MasterEnv(), "testB");
    _driver->Frames(30);
    EXPECT_TRUE(engine::World::I().FindScene("Loading")) << "the new boot waits on the terms again";
}

} // namespace
