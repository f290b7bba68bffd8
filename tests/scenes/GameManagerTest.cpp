// The game manager in the real game: what it does again (nothing) once the master data are loaded, when it
// applies the time scale, and what going to the background and coming back do before and after the load.
#include <gtest/gtest.h>

#include "data/models/DBModel.h"
#include "engine/async/Task.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "scenes/BootFixture.h"
#include "scenes/boot/LKGameManager.h"
#include "scenes/boot/ShortAccessors.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"

using boot_tests::Boot;
using scenes::boot::LKGameManager;
using scenes::boot::LM;

namespace
{
// Starts `task` on the manager; the flag turns true when it has ended.
std::shared_ptr<bool> Launch(LKGameManager& manager, engine::Task<> task)
{
    auto finished = std::make_shared<bool>(false);
    auto watch = [](engine::Task<> inner, bool* done) -> engine::Task<>
    {
        co_await std::move(inner);
        *done = true;
    };
    engine::Routines::Start(manager, watch(std::move(task), finished.get()));
    return finished;
}

bool Logged(const Boot& boot, std::string_view text)
{
    for (const std::string& line : boot.Lines())
    {
        if (line.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}
} // namespace

TEST(GameManager, OnceLoadedItNeitherLoadsNorCachesAgainAndTheTimeScaleWaitsForTheCaches)
{
    Boot boot("loaded");
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.RunBoot();
    LKGameManager* manager = LM::I();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsInitialized());

    boot.ClearLines();
    const std::shared_ptr<bool> loaded = Launch(*manager, manager->LoadMasterDataAsync(nullptr));
    EXPECT_TRUE(*loaded) << "a second load finishes at once";
    EXPECT_FALSE(Logged(boot, "マスタ読み込み開始"));

    // A second CasheData leaves the caches as the first filled them.
    const float before = services::ParameterService::I().GetParam("default_skin_id");
    auto& table = data::DBModel::I().Game.Parameter;
    auto rows = std::make_shared<std::vector<data::game::ParameterDTO>>(table.Values());
    for (data::game::ParameterDTO& row : *rows)
    {
        row.Number += 5;
    }
    table.Cache = rows;
    manager->CasheData();
    EXPECT_EQ(services::ParameterService::I().GetParam("default_skin_id"), before);

    // Without the caches a new time scale is only stored; filling them applies it (and the new rows).
    manager->Reboot();
    manager->SetTimeScale(0.5f);
    EXPECT_EQ(manager->TimeScale(), 0.5f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    manager->CasheData();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(services::ParameterService::I().GetParam("default_skin_id"), before + 5);
    manager->SetTimeScale(2);
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
}

TEST(GameManager, TheBackgroundCancelsReschedulesAndSavesAndTheReturnOnlyCancels)
{
    Boot boot("pause");
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.RunBoot();
    ASSERT_NE(LM::I(), nullptr);
    ASSERT_TRUE(LM::I()->IsInitialized());
    services::PlayerService::I().SetNoti(true);
    const size_t cancelled = boot.Journal("notifications", "cancelAll").size();
    const size_t scheduled = boot.Journal("notifications", "schedule").size();

    // A change held only in the cache, as a crash before the next write would lose it.
    data::DBModel::I().Player.PlayerInfo.Value()->Coin = 777;
    boot.Driver().Execute("pause");
    EXPECT_EQ(boot.Journal("notifications", "cancelAll").size(), cancelled + 1);
    const size_t rescheduled = boot.Journal("notifications", "schedule").size();
    EXPECT_GT(rescheduled, scheduled) << "the push table's notifications are scheduled again";
    ASSERT_TRUE(data::DBModel::I().Player.PlayerInfo.Record2Cache());
    EXPECT_EQ(data::DBModel::I().Player.PlayerInfo.Value()->Coin, 777);

    boot.Driver().Execute("resume");
    boot.Driver().Frames(2);
    EXPECT_EQ(boot.Journal("notifications", "cancelAll").size(), cancelled + 2);
    EXPECT_EQ(boot.Journal("notifications", "schedule").size(), rescheduled);
    // show_offline_popup ships as 0: the return checks nothing, even offline.
    EXPECT_EQ(Boot::PopupCount(), 0);
}

TEST(GameManager, BeforeTheMasterDataAreLoadedThePauseDoesNothing)
{
    // A scene with a game manager and no boot.
    engine::World::I().RegisterScene("ManagerOnly",
                                     [](engine::Scene&)
                                     {
                                         engine::World::I().CreateObject("LKGameManager").AddComponent<LKGameManager>();
                                         engine::World::I().CreateObject("Popups");
                                     });
    Boot boot("early", {"--scene", "ManagerOnly"});
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.Driver().Frames(2);
    ASSERT_NE(LM::I(), nullptr);
    EXPECT_FALSE(LM::I()->IsSetting());
    boot.Driver().Execute("pause");
    boot.Driver().Execute("resume");
    boot.Driver().Frames(2);
    EXPECT_TRUE(boot.Journal("notifications").empty());
    EXPECT_FALSE(Logged(boot, "OnApplicationPause"));
    EXPECT_TRUE(boot.Errors().empty()) << boot.Errors().front();
}
