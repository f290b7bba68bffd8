// The audio manager on a real mixer (SDL's dummy driver mixes without a sound card), real WAV files in an
// asset folder of the test's own, and the player's sound switch in a real database.
#include "framework/managers/LKAudioManager.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataFixtures.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/Audio.h"
#include "platform/Fixtures.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "support/Step.h"

using framework::LKAudioManager;
using framework::LKResource;
using testing_support::Step;

namespace
{

// Builds the parameter table with one adjustable value. The fractions 0.9 and -1.5 are there to
// show that a switch is truncated to a whole number before it is compared with 0.
std::shared_ptr<const std::vector<data::game::ParameterDTO>> Parameters(float containerClearSe)
{
    auto rows = std::make_shared<std::vector<data::game::ParameterDTO>>();
    rows->push_back({.Id = 1, .Keyword = "enable_pick_se", .Number = 1});
    rows->push_back({.Id = 2, .Keyword = "enable_put_se", .Number = 0.9f});
    rows->push_back({.Id = 3, .Keyword = "enable_piece_collision_se", .Number = -1.5f});
    rows->push_back({.Id = 4, .Keyword = "enable_piece_container_clear_se", .Number = containerClearSe});
    return rows;
}

// Each test gets a fresh database, asset folder, mixer and a scene with one manager. Tests count
// sounding channels, so they rely on a started clip still sounding when a later count is taken.
class AudioManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT_NO_FATAL_FAILURE is needed because a failed ASSERT inside a called function ends
        // just that function; without it set-up would go on with no database.
        ASSERT_NO_FATAL_FAILURE(_env.OpenDatabase());
        services::PlayerService::I().Init();
        services::ParameterService::I().Init(Parameters(1));

        const std::filesystem::path sounds = _assets.Path() / "BuildIn" / "Sounds";
        std::filesystem::create_directories(sounds / "SE");
        std::filesystem::create_directories(sounds / "BGM");
        for (const char* name : {"common_button", "pick", "put", "clear"})
        {
            platform_tests::Spill(sounds / "SE" / (std::string(name) + ".wav"), platform_tests::Wav(5));
        }
        for (const char* name : {"home", "race"})
        {
            platform_tests::Spill(sounds / "BGM" / (std::string(name) + ".wav"), platform_tests::Wav(5));
        }
        // The files are written and the root set before the scene is loaded, because its builder
        // loads clips by paths relative to this root.
        engine::Resources::SetAssetRoot(_assets.Path());

        _audio = std::make_unique<platform::Audio>();
        // A silent audio object would make the channel counts meaningless, so set-up stops here.
        ASSERT_FALSE(_audio->Silent());
        engine::AudioSystem::Attach(_audio.get());
        // The loader has to be registered before the scene builder asks Resources for an
        // AudioClip.
        engine::AudioSystem::RegisterLoader();

        engine::World::I().RegisterScene(
            "Boot",
            [](engine::Scene&)
            {
                engine::SceneObject& object = engine::World::I().CreateObject("AudioManager");
                auto& manager = object.AddComponent<LKAudioManager>();
                // The sources are children of the manager's object and are assigned before the
                // first frame runs.
                manager.seSource = engine::World::I().CreateObject("SE", &object).AddComponent<engine::AudioSource>();
                manager.bgmSource = engine::World::I().CreateObject("BGM", &object).AddComponent<engine::AudioSource>();
                manager._pickSe = engine::Resources::Load<engine::AudioClip>("BuildIn/Sounds/SE/pick");
                manager._putSe = engine::Resources::Load<engine::AudioClip>("BuildIn/Sounds/SE/put");
                manager._pieceContainerClearSe = engine::Resources::Load<engine::AudioClip>("BuildIn/Sounds/SE/clear");
            });
        engine::World::I().LoadScene("Boot");
        Step();
        _manager = LKAudioManager::I();
        ASSERT_NE(_manager, nullptr);
        // Called once the services hold their data and the sources are assigned. A test that
        // changes the parameters calls it again.
        _manager->Setup();
    }

    void TearDown() override
    {
        // The mixer is destroyed last: the engine is shut down and the channels are halted while
        // it still exists, then it is detached.
        engine::Engine::Shutdown();
        Mix_HaltChannel(-1);
        // Clips kept by the manager outlive this test's mixer; they must not reach for it.
        engine::AudioSystem::Attach(nullptr);
        _audio.reset();
    }

    // Counts the effect channels in use. Music has a channel of its own in SDL_mixer and is not
    // included.
    static int Sounding() { return Mix_Playing(-1); }

    data_tests::DataEnvironment _env;
    // Set while the fixture is constructed, so SDL already finds the dummy driver when SetUp opens
    // the mixer. Members are destroyed in reverse order, which restores the environment after
    // _audio is gone.
    platform_tests::EnvironmentScope _driver{"SDL_AUDIODRIVER", "dummy"};
    platform_tests::TempFolder _assets;
    std::unique_ptr<platform::Audio> _audio;
    LKAudioManager* _manager = nullptr;
};

} // namespace

// Starts add up in these counts, because a clip that plays again takes another channel and the
// earlier one sounds on.
TEST_F(AudioManagerTest, AClipStartsAgainOnlyAfterItsMinimumIntervalAndClipsDoNotLimitEachOther)
{
    _manager->PlayPutSe();
    _manager->PlayPutSe();
    EXPECT_EQ(Sounding(), 1) << "twice in one frame sounds once";
    _manager->PlayPickSe();
    EXPECT_EQ(Sounding(), 2) << "another clip is not held back";

    // An elapsed time equal to the interval still holds the clip back; the next 0.005 s bring it
    // to 0.035 s, which is past it.
    Step(1, 0.03f);
    _manager->PlayPutSe();
    EXPECT_EQ(Sounding(), 2) << "0.03 s after the start is still within the interval";
    Step(1, 0.005f);
    _manager->PlayPutSe();
    EXPECT_EQ(Sounding(), 3) << "past 0.03 s it plays";

    // By name, with the interval of its own.
    _manager->PlaySE("common_button", 0.03f);
    _manager->PlaySE("common_button", 0.03f);
    EXPECT_EQ(Sounding(), 4);
    // Stops all four channels at once, whichever clip they play.
    _manager->StopSE();
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(AudioManagerTest, WithTheSoundSwitchOffNothingPlaysAndNoStartIsRemembered)
{
    services::PlayerService::I().SwitchEnableSound();
    ASSERT_FALSE(services::PlayerService::I().Sound());
    _manager->PlayPutSe();
    _manager->PlaySE("common_button", 0.03f);
    _manager->PlayPieceContainerClearSe();
    EXPECT_FALSE(_manager->PlayBGM("home", true, LKResource::LoadType::BuildIn));
    EXPECT_EQ(Sounding(), 0);
    EXPECT_FALSE(Mix_PlayingMusic());

    // Switched on within the same frame: the silenced calls left no start time behind.
    services::PlayerService::I().SwitchEnableSound();
    // No frame has passed since the silenced PlayPutSe. Had that call stored its start time, this
    // one would fall within the interval and stay silent.
    _manager->PlayPutSe();
    EXPECT_EQ(Sounding(), 1);
}

// The interval is measured in game time. At time scale 0 no time passes between the ten frames, so
// the first start of each clip holds back the other nine: 2 channels in all.
TEST_F(AudioManagerTest, WithTheGameTimeStandingStillEachClipSoundsOnce)
{
    engine::Time::SetTimeScale(0);
    for (int frame = 0; frame < 10; ++frame)
    {
        _manager->PlayPutSe();
        _manager->PlayPickSe();
        Step();
    }
    EXPECT_EQ(Sounding(), 2);
    // The time scale is global, so it is put back before time is allowed to pass the interval.
    engine::Time::SetTimeScale(1);
    Step(3);
    _manager->PlayPutSe();
    EXPECT_EQ(Sounding(), 3);
}

TEST_F(AudioManagerTest, TheContainerClearSoundFollowsItsParameter)
{
    EXPECT_TRUE(_manager->EnablePickSe());
    EXPECT_FALSE(_manager->EnablePutSe()) << "0.9 truncates to 0";
    EXPECT_TRUE(_manager->EnablePieceCollisionSe()) << "-1.5 truncates to -1, which is not 0";
    _manager->PlayPieceContainerClearSe();
    EXPECT_EQ(Sounding(), 1);

    services::ParameterService::I().Init(Parameters(0));
    // Setup runs again after the new table is in place, so that the manager works with the changed
    // value.
    _manager->Setup();
    // Lets the minimum interval pass, so that only the parameter can be what silences the next
    // call. The count of 1 is the first sound, still playing.
    Step(10);
    _manager->PlayPieceContainerClearSe();
    EXPECT_EQ(Sounding(), 1);
    // The pick and put switches gate nothing.
    _manager->PlayPutSe();
    EXPECT_EQ(Sounding(), 2);
}

TEST_F(AudioManagerTest, AMissingSoundIsReportedOnceAndThenStaysSilent)
{
    // Drops the lines logged during set-up, so the error count below covers this test alone.
    _env.ClearLines();
    _manager->PlaySE("no_such_sound", 0);
    Step(10);
    // The interval is 0 and ten frames have passed, so the second call is not held back by timing.
    // The single error shows that a failed load is not reported again.
    _manager->PlaySE("no_such_sound", 0);
    EXPECT_EQ(Sounding(), 0);
    ASSERT_EQ(_env.Errors().size(), 1u) << _env.AllErrors();
    EXPECT_NE(_env.Errors()[0].find("BuildIn/Sounds/SE/no_such_sound"), std::string::npos);

    // A clip that is not there plays nothing either.
    _manager->PlaySe(nullptr, 0);
    // A clip field left empty must be as harmless as a null argument.
    _manager->_putSe = nullptr;
    _manager->PlayPutSe();
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(AudioManagerTest, VolumesGoToTheSourcesAtOnceAndEffectsStartAtTheirVolume)
{
    _manager->SetSEVolume(0.5f);
    _manager->SetBgmVolume(0.25f);
    // Read without a frame in between: the setters write to the sources directly instead of
    // waiting for an update.
    EXPECT_FLOAT_EQ(_manager->SESource()->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(_manager->BgmSource()->Volume(), 0.25f);
    // Someone else turned the source down; the next effect still starts at the manager's volume.
    _manager->SESource()->SetVolume(1);
    _manager->PlayPutSe();
    // Starting an effect writes the manager's 0.5 over the 1 set on the source.
    EXPECT_FLOAT_EQ(_manager->SESource()->Volume(), 0.5f);
    ASSERT_TRUE(_manager->PlayBGM("home", true, LKResource::LoadType::BuildIn));
    // Music takes its volume at the start too, this time checked at the mixer and not at the
    // source.
    EXPECT_NEAR(_audio->MusicVolume(), 0.25f, 1e-6);
}

// One call on the player service must do two things: pass the volume on to the live manager and
// keep it for the player's own getters.
TEST_F(AudioManagerTest, ThePlayersVolumeSettersReachTheManagerAndTheRow)
{
    services::PlayerService::I().SetSeVolume(0.4f);
    services::PlayerService::I().SetBgmVolume(0.6f);
    EXPECT_FLOAT_EQ(_manager->SESource()->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(_manager->BgmSource()->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(services::PlayerService::I().SeVolume(), 0.4f);
    EXPECT_FLOAT_EQ(services::PlayerService::I().BgmVolume(), 0.6f);
}

TEST_F(AudioManagerTest, MusicAlreadyOnTheSourceIsNotStartedAgain)
{
    ASSERT_TRUE(_manager->PlayBGM("home", true, LKResource::LoadType::BuildIn));
    EXPECT_TRUE(_manager->IsBGMPlaying());
    const platform::MusicId playing = _audio->CurrentMusic();
    // False means that nothing was started, not that something failed. The unchanged music id
    // shows that the piece was not restarted from the beginning.
    EXPECT_FALSE(_manager->PlayBGM("home", true, LKResource::LoadType::BuildIn));
    EXPECT_EQ(_audio->CurrentMusic(), playing);
    EXPECT_TRUE(_manager->IsBGMPlaying());

    // A different clip replaces the running one without a StopBGM first, and the loop flag goes to
    // the source with it.
    EXPECT_TRUE(_manager->PlayBGM("race", false, LKResource::LoadType::BuildIn));
    EXPECT_EQ(_manager->BgmSource()->Clip()->Name(), "race");
    EXPECT_FALSE(_manager->BgmSource()->Loop());

    _manager->PauseBGM();
    // Paused music counts as not playing although its clip stays on the source.
    EXPECT_FALSE(_manager->IsBGMPlaying());
    _manager->UnPauseBGM();
    EXPECT_TRUE(_manager->IsBGMPlaying());
    _manager->StopBGM();
    EXPECT_FALSE(_manager->IsBGMPlaying());
    // Stopping also takes the clip off the source. If it stayed, the next request for the same
    // music would be taken for music already there and refused.
    EXPECT_EQ(_manager->BgmSource()->Clip(), nullptr);
    EXPECT_TRUE(_manager->PlayBGM("race", false, LKResource::LoadType::BuildIn)) << "after a stop it starts again";
}

TEST_F(AudioManagerTest, FadesRunInRealTimeAndACrossFadeEndsOnTheNewMusicAtFullVolume)
{
    _manager->SetBgmVolume(0.8f);
    // With game time stopped, only a fade that runs on unscaled time can make progress.
    engine::Time::SetTimeScale(0);
    _manager->FadeInBGM("home", 1, true, LKResource::LoadType::BuildIn);
    EXPECT_TRUE(_manager->IsBGMPlaying());
    // A fade-in starts the music at once, at volume 0, and raises it towards the manager's volume
    // of 0.8.
    EXPECT_FLOAT_EQ(_manager->BgmSource()->Volume(), 0);
    Step(30);
    const float halfway = _manager->BgmSource()->Volume();
    // Under way, on whatever curve, however slowly the game runs.
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.75f);
    Step(40);
    EXPECT_FLOAT_EQ(_manager->BgmSource()->Volume(), 0.8f);
    EXPECT_FALSE(_manager->BgmFadeProcess.IsActive());

    _manager->CrossFadeBGM("race", 0.5f, 0.5f, false, LKResource::LoadType::BuildIn);
    Step(20);
    // The cross-fade runs in sequence on one source: the old music fades out first and the clip
    // changes after that, so here "home" is still on the source, only quieter.
    EXPECT_EQ(_manager->BgmSource()->Clip()->Name(), "home");
    EXPECT_LT(_manager->BgmSource()->Volume(), 0.8f);
    Step(60);
    ASSERT_NE(_manager->BgmSource()->Clip(), nullptr);
    EXPECT_EQ(_manager->BgmSource()->Clip()->Name(), "race");
    EXPECT_TRUE(_manager->IsBGMPlaying());
    // The fade-in aims at the manager's volume, not at the lowered value the fade-out left on the
    // source.
    EXPECT_FLOAT_EQ(_manager->BgmSource()->Volume(), 0.8f);

    _manager->FadeOutBGM(0.25f);
    Step(20);
    EXPECT_FALSE(_manager->IsBGMPlaying());
    // A finished fade-out ends like StopBGM, with the clip removed.
    EXPECT_EQ(_manager->BgmSource()->Clip(), nullptr);
}

TEST_F(AudioManagerTest, AFadeInReplacesARunningFade)
{
    ASSERT_TRUE(_manager->PlayBGM("home", true, LKResource::LoadType::BuildIn));
    _manager->FadeOutBGM(1);
    Step(10);
    _manager->FadeInBGM("race", 0.5f, true, LKResource::LoadType::BuildIn);
    // Long enough for both fades to have ended. A surviving fade-out would by now have stopped the
    // music and removed its clip.
    Step(90);
    // The fade-out was killed before it could stop the new music.
    ASSERT_NE(_manager->BgmSource()->Clip(), nullptr);
    EXPECT_EQ(_manager->BgmSource()->Clip()->Name(), "race");
    EXPECT_TRUE(_manager->IsBGMPlaying());
    // Full volume also shows that the interrupted fade-out left no lowered target behind.
    EXPECT_FLOAT_EQ(_manager->BgmSource()->Volume(), 1);
}
