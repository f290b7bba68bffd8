/*
 * Runs Audio in two settings: with SDL's dummy driver, where clips and music really get channels,
 * and with a driver name that can't be opened, where loading still works but playing is refused.
 * SDL_AUDIODRIVER is set before Audio is constructed, because the driver is chosen from the
 * environment. Lines given to the error callback gather in a vector, whose size shows how often
 * Audio complained.
 */
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fixtures.h"

using platform::Audio;
using platform_tests::EnvironmentScope;
using platform_tests::Spill;
using platform_tests::TempFolder;
using platform_tests::Wav;

TEST(Audio, ClipsPlayOnChannelsUntilMuted)
{
    // The dummy driver mixes without a sound card.
    EnvironmentScope driver("SDL_AUDIODRIVER", "dummy");
    TempFolder folder;
    Spill(folder / "pick.wav", Wav(0.1f, 22050));
    // Begins like a WAV file but has no usable header, so the load must fail on the contents and
    // not on a missing file.
    Spill(folder / "noise.wav", "RIFF nonsense");
    std::vector<std::string> errors;
    // The callback holds a reference to errors, so the vector is declared first and outlives
    // audio.
    Audio audio([&](std::string_view line) { errors.emplace_back(line); });
    ASSERT_FALSE(audio.Silent()) << (errors.empty() ? "" : errors[0]);

    std::string error;
    const auto clip = audio.LoadClip(folder / "pick.wav", error);
    ASSERT_NE(clip, 0) << error;
    EXPECT_EQ(audio.LoadClip(folder / "missing.wav", error), 0);
    EXPECT_EQ(audio.LoadClip(folder / "noise.wav", error), 0);

    // One-shots overlap on channels of their own.
    const int first = audio.PlayClip(clip, 0.5f);
    const int second = audio.PlayClip(clip);
    EXPECT_GE(first, 0);
    EXPECT_GE(second, 0);
    EXPECT_NE(first, second);

    audio.SetEffectsMuted(true);
    EXPECT_EQ(audio.PlayClip(clip), -1);
    audio.SetEffectsMuted(false);
    EXPECT_GE(audio.PlayClip(clip), 0);
    // Zero is what a failed load returns, so passing it on unchecked must be harmless.
    EXPECT_EQ(audio.PlayClip(0), -1);

    const auto music = audio.LoadMusic(folder / "pick.wav", error);
    ASSERT_NE(music, 0) << error;
    EXPECT_TRUE(audio.PlayMusic(music, true));
    EXPECT_EQ(audio.CurrentMusic(), music);
    audio.StopMusic();
    EXPECT_EQ(audio.CurrentMusic(), 0);
    audio.UnloadClip(clip);
    EXPECT_EQ(audio.PlayClip(clip), -1);
    EXPECT_TRUE(errors.empty());
}

TEST(Audio, WithoutADevicePlaysSilentlyAfterOneLine)
{
    EnvironmentScope driver("SDL_AUDIODRIVER", "no-such-driver");
    TempFolder folder;
    Spill(folder / "pick.wav", Wav(0.1f, 22050));
    std::vector<std::string> errors;
    Audio audio([&](std::string_view line) { errors.emplace_back(line); });
    EXPECT_TRUE(audio.Silent());
    EXPECT_EQ(errors.size(), 1u);

    std::string error;
    const auto clip = audio.LoadClip(folder / "pick.wav", error);
    EXPECT_NE(clip, 0);
    EXPECT_EQ(audio.PlayClip(clip), -1);
    // A missing file is still told apart from a silent one.
    EXPECT_EQ(audio.LoadClip(folder / "missing.wav", error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(audio.PlayMusic(audio.LoadMusic(folder / "pick.wav", error), true));
    // Still one line: later failures show in return values and the error string, not through the
    // callback.
    EXPECT_EQ(errors.size(), 1u);
}
