// The vibration manager against the desktop haptics, read back from their journal, with the player's
// vibration switch in a real database.
#include "framework/managers/LKVibrateManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataFixtures.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "framework/LKApplication.h"
#include "framework/managers/VibratorFactory.h"
#include "platform/sdk/Services.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "support/Step.h"

using framework::HapticTimingType;
using framework::LKVibrateManager;
using framework::VibrateType;
using testing_support::Step;

namespace
{

// Master values of one test, with defaults that a test overrides by name. For the moments, 0
// stands for None, 1 for Heavy, 2 for Medium and 3 for Selection, as the expectations below show.
// They are floats because the parameter rows store their number that way.
struct Kinds
{
    float OsType = 2;
    float ContainerClear = 2;
    float Pick = 3;
    float Put = 0;
    float StageClear = 1;
    float Revert = 2;
    float AddContainer = 2;
};

// Turns the values into rows as the parameter service takes them, with ids counted from 1. The
// order matters to the undefined-kind test, which checks that rows after a bad one are still read.
std::shared_ptr<const std::vector<data::game::ParameterDTO>> Parameters(const Kinds& kinds)
{
    auto rows = std::make_shared<std::vector<data::game::ParameterDTO>>();
    int id = 0;
    auto add = [&](const char* key, float number) { rows->push_back({.Id = ++id, .Keyword = key, .Number = number}); };
    add("vibrate_enable_os_type", kinds.OsType);
    add("vibrate_type_on_piece_container_clear", kinds.ContainerClear);
    add("vibrate_type_on_pick_piece", kinds.Pick);
    add("vibrate_type_on_put_piece", kinds.Put);
    add("vibrate_type_on_stage_clear", kinds.StageClear);
    add("vibrate_type_on_use_revert", kinds.Revert);
    add("vibrate_type_on_use_add_container", kinds.AddContainer);
    return rows;
}

// Runs the real manager inside a small scene and judges it by what reaches the haptics journal.
// Members are destroyed in reverse order, so the services go before the environment whose folder
// they write to. The manager pointer does not own anything: the world does, and the pointer is
// stale once the object is destroyed.
class VibrateManagerTest : public testing::Test
{
protected:
    // The database has to be open before the player service reads from it, and the services
    // attached before the scene creates the manager.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(_env.OpenDatabase());
        services::PlayerService::I().Init();
        // Vibration starts switched on for a new player. The switch is a toggle, so the tests that
        // flip it rely on this starting point.
        ASSERT_TRUE(services::PlayerService::I().Vibe());
        // Controllers are left alone: a test must not rumble the machine it runs on.
        _sdk = platform::sdk::MakeDesktopServices({.Folder = _env.DataDir(), .Rumble = false});
        framework::LKApplication::Attach(_env.Device(), _env.Web(), &_sdk);
        engine::World::I().RegisterScene(
            "Boot",
            [](engine::Scene&) { engine::World::I().CreateObject("Vibrate").AddComponent<LKVibrateManager>(); });
        engine::World::I().LoadScene("Boot");
        // Runs a step after the load request, then fetches the manager that the scene's builder
        // added.
        Step();
        _manager = LKVibrateManager::I();
        ASSERT_NE(_manager, nullptr);
    }

    // The scenes go while the haptics they may release are still there, as at the app's end.
    void TearDown() override { engine::Engine::Shutdown(); }

    // Hands over the parameters first, since the manager's setup reads them. It may be called
    // again within a test to replace the earlier settings.
    void SetUpWith(const Kinds& kinds)
    {
        services::ParameterService::I().Init(Parameters(kinds));
        _manager->Setup();
    }

    // The haptics calls journalled so far: "initialize", "play medium", "release".
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        std::ifstream file(_env.DataDir() / "journal.jsonl");
        for (std::string line; std::getline(file, line);)
        {
            const auto entry = nlohmann::json::parse(line);
            // Other services may write to the same journal; their lines are passed over.
            if (entry["to"] == "haptics")
            {
                calls.push_back(entry["call"].get<std::string>() +
                                (entry.contains("value") ? " " + entry["value"].get<std::string>() : ""));
            }
        }
        return calls;
    }
    // Counts the plays and leaves out "initialize" and "release". The number grows through a test,
    // so a loop has to compare it before and after.
    int Plays() const
    {
        int plays = 0;
        for (const std::string& call : Calls())
        {
            plays += call.starts_with("play") ? 1 : 0;
        }
        return plays;
    }

    data_tests::DataEnvironment _env;
    platform::sdk::Services _sdk;
    LKVibrateManager* _manager = nullptr;
};

} // namespace

TEST_F(VibrateManagerTest, OnlyValuesOtherThanZeroAndOneSwitchHapticsOnAndASecondSetupReplacesTheFirst)
{
    struct Case
    {
        float OsType;
        bool On;
    };
    // The value is not cut to a whole number first: 0.5 would become 0 and 1.0001 would become 1,
    // and both are expected to be on. The closing 0 comes after a 4 to show that a later setup can
    // switch haptics off again.
    const Case cases[] = {{0, false}, {1, false},      {2, true}, {0.5f, true},
                          {-1, true}, {1.0001f, true}, {4, true}, {0, false}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.OsType);
        const int before = Plays();
        SetUpWith({.OsType = test.OsType});
        EXPECT_EQ(_manager->IsEnabled(), test.On);
        _manager->PlayHaptic(HapticTimingType::OnPickPiece);
        _manager->PlayVibrate(VibrateType::Heavy);
        // One play for the moment and one for the direct call, or none when haptics are off.
        EXPECT_EQ(Plays() - before, test.On ? 2 : 0);
        // With haptics off the moment reports None, although its parameter is still 3.
        EXPECT_EQ(_manager->HapticType(HapticTimingType::OnPickPiece),
                  test.On ? VibrateType::Selection : VibrateType::None);
    }
}

TEST_F(VibrateManagerTest, EachMomentPlaysItsKindAndEveryKindIsTheSameMediumImpact)
{
    SetUpWith({});
    // Follows from the defaults: the stage clear value 1 reads as Heavy, the pick value 3 as
    // Selection, the put value 0 as None, and the three values of 2 as Medium.
    const std::pair<HapticTimingType, VibrateType> expected[] = {
        {HapticTimingType::OnPieceContainerClear, VibrateType::Medium},
        {HapticTimingType::OnPickPiece, VibrateType::Selection},
        {HapticTimingType::OnPutPiece, VibrateType::None},
        {HapticTimingType::OnStageClear, VibrateType::Heavy},
        {HapticTimingType::OnUseRevert, VibrateType::Medium},
        {HapticTimingType::OnUseAddContainer, VibrateType::Medium},
    };
    for (const auto& [moment, kind] : expected)
    {
        EXPECT_EQ(_manager->HapticType(moment), kind) << static_cast<int>(moment);
        _manager->PlayHaptic(moment);
    }
    // A direct call with None has to add nothing to the journal either.
    _manager->PlayVibrate(VibrateType::None);
    // The put moment has no kind; the other five vibrate, all alike. The vibrator is opened once, first.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initialize", "play medium", "play medium", "play medium",
                                                 "play medium", "play medium"}));
}

TEST_F(VibrateManagerTest, AnUndefinedKindIsReportedAndSilencesOnlyItsMoment)
{
    // Drops what the fixture's own set-up logged, so the count below covers this setup alone.
    _env.ClearLines();
    // 7 and -1 lie on either side of the defined kinds 0 to 3, and each is reported once.
    SetUpWith({.Pick = 7, .Put = -1});
    EXPECT_EQ(_env.Errors().size(), 2u) << _env.AllErrors();
    EXPECT_NE(_env.AllErrors().find("vibrate_type_on_pick_piece"), std::string::npos);
    EXPECT_EQ(_manager->HapticType(HapticTimingType::OnPickPiece), VibrateType::None);
    EXPECT_EQ(_manager->HapticType(HapticTimingType::OnPutPiece), VibrateType::None);
    // The entries after the bad ones were still read.
    EXPECT_EQ(_manager->HapticType(HapticTimingType::OnStageClear), VibrateType::Heavy);
    // This is the last row of the table, so reading went on to the end.
    EXPECT_EQ(_manager->HapticType(HapticTimingType::OnUseAddContainer), VibrateType::Medium);
    _manager->PlayHaptic(HapticTimingType::OnPickPiece);
    EXPECT_EQ(Plays(), 0);
    _manager->PlayHaptic(HapticTimingType::OnStageClear);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(VibrateManagerTest, ThePlayersSwitchSilencesEverythingAndTheVibratorIsReleasedWithTheManager)
{
    SetUpWith({});
    // The first toggle turns vibration off. The kinds stay loaded, as the last check of this block
    // shows: the switch is asked at play time, not at setup.
    services::PlayerService::I().SwitchEnableVibe();
    _manager->PlayHaptic(HapticTimingType::OnStageClear);
    _manager->PlayVibrate(VibrateType::Medium);
    EXPECT_TRUE(Calls().empty()) << "nothing vibrated, so nothing was opened";
    EXPECT_EQ(_manager->HapticType(HapticTimingType::OnStageClear), VibrateType::Heavy);

    // Back on without another setup, and the next play works at once.
    services::PlayerService::I().SwitchEnableVibe();
    _manager->PlayVibrate(VibrateType::Medium);
    // The object's end, followed by a step, brings the "release" entry. The manager pointer must
    // not be used after this.
    engine::World::I().Destroy(_manager->Object());
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initialize", "play medium", "release"}));
}

// Drives the vibrators directly, without the manager's parameters or the player's switch. On this
// one None still plays, as a selection tick, so keeping None silent is the manager's job. The
// empty vibrator adds nothing after "release".
TEST_F(VibrateManagerTest, TheOtherPlatformsVibratorsTellTheKindsApart)
{
    framework::iOSVibrator vibrator(*_sdk.Haptics);
    vibrator.Initialize();
    for (VibrateType kind : {VibrateType::Heavy, VibrateType::Medium, VibrateType::Selection, VibrateType::None})
    {
        vibrator.PlayVibrate(kind);
    }
    vibrator.Release();
    framework::EmptyVibrator empty;
    empty.Initialize();
    empty.PlayVibrate(VibrateType::Heavy);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"initialize", "play heavy", "play medium", "play selection",
                                                 "play selection", "release"}));
}
