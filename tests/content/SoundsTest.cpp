// The game's sound effects: the files the sound script writes are short, stay below -1 dBFS and start and
// end in silence; the game loads them through its resources and plays them on the mixer.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/Const.h"
#include "framework/managers/LKAudioManager.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"

namespace
{
// The zeros stand for "nothing read". A missing or foreign file comes back like this and fails the
// test's check for one channel.
struct Wave
{
    int Channels = 0;
    int Rate = 0;
    int Bits = 0;
    std::vector<int16_t> Samples;
};

// Puts together a little-endian number by starting at its last byte: 0x44 0xAC becomes 0xAC44,
// which is 44100. The unsigned cast keeps bytes from 0x80 up from spreading their sign over the
// higher bits, and at() throws when the file ends too early.
uint32_t Read(const std::string& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
    {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

// A RIFF file's format and data chunks.
Wave Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wave wave;
    // The length is tested first, so both tags can be compared without running past the end.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    {
        return wave;
    }
    // Chunks follow the 12-byte RIFF header; the loop ends once fewer than the 8 bytes of a chunk
    // header are left.
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = Read(bytes, at + 4, 4);
        if (id == "fmt ")
        {
            // Offsets count from the chunk's start: 8 bytes of header and a 2-byte format tag come
            // before the channel count.
            wave.Channels = static_cast<int>(Read(bytes, at + 10, 2));
            wave.Rate = static_cast<int>(Read(bytes, at + 12, 4));
            wave.Bits = static_cast<int>(Read(bytes, at + 22, 2));
        }
        else if (id == "data")
        {
            // Reads pairs of bytes as 16-bit samples whatever Bits says; the test asserts 16
            // afterwards. An odd last byte is left out.
            for (uint32_t i = 0; i + 1 < size; i += 2)
            {
                wave.Samples.push_back(static_cast<int16_t>(Read(bytes, at + 8 + i, 2)));
            }
        }
        // RIFF pads chunks to an even length without counting the pad in the size: a size of 5
        // moves on by 14 bytes, not 13.
        at += 8 + size + (size & 1);
    }
    return wave;
}
} // namespace

TEST(Sounds, EachIsShortBelowMinusOneDecibelAndStartsAndEndsInSilence)
{
    const std::filesystem::path folder = std::filesystem::path(TESSARY_SOURCE_DIR) / "assets/BuildIn/Sounds/SE";
    struct Case
    {
        std::string Name;
        double MaxSeconds;
    };
    const Case cases[] = {{"piece_pick", 0.25},
                          {"piece_put", 0.3},
                          {"piece_container_clear", 1.2},
                          {std::string(framework::Const::CommonButtonSe), 0.1}};
    // -1 dBFS as a sample value: 32767 times about 0.891, or roughly 29204.
    const double ceiling = 32767 * std::pow(10.0, -1.0 / 20);
    for (const Case& sound : cases)
    {
        SCOPED_TRACE(sound.Name);
        const Wave wave = Load(folder / (sound.Name + ".wav"));
        ASSERT_EQ(wave.Channels, 1);
        ASSERT_EQ(wave.Bits, 16);
        ASSERT_GT(wave.Rate, 0);
        // Samples divided by rate gives seconds only because the file has one channel, as asserted
        // above.
        const double seconds = double(wave.Samples.size()) / wave.Rate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LE(seconds, sound.MaxSeconds);
        int peak = 0;
        for (int16_t sample : wave.Samples)
        {
            // Widened to int before abs, since 32768 does not fit into 16 bits.
            peak = std::max(peak, std::abs(int(sample)));
        }
        EXPECT_LT(peak, ceiling);
        EXPECT_GT(peak, ceiling / 4) << "audible";
        // The fades: each end is silent and the sound swells in over more than half a millisecond, so
        // neither end clicks.
        EXPECT_LT(std::abs(int(wave.Samples.front())), 0.01 * peak);
        // One millisecond of samples, 44 at a rate of 44100. The end has to stay under 1% of the
        // peak for all 44, the start under 25% for the first 22.
        const size_t edge = size_t(wave.Rate) / 1000;
        for (size_t i = 0; i < edge; ++i)
        {
            if (i < edge / 2)
            {
                EXPECT_LT(std::abs(int(wave.Samples[i])), 0.25 * peak) << "start, sample " << i;
            }
            EXPECT_LT(std::abs(int(wave.Samples[wave.Samples.size() - 1 - i])), 0.01 * peak) << "end, sample " << i;
        }
    }
}

TEST(Sounds, TheGameLoadsThemAndTheAudioManagerPlaysThem)
{
    const testing_support::ScratchFolder scratch("sounds");
    const auto folder = scratch / "data";
    testing_support::Driver driver({"--data-dir", folder.string(), "--size", "640x1136"});
    ASSERT_TRUE(driver.Started()) << driver.Error();
    driver.Frames(10);
    framework::LKAudioManager* audio = framework::LKAudioManager::I();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->_pickSe, nullptr);
    ASSERT_NE(audio->_putSe, nullptr);
    ASSERT_NE(audio->_pieceContainerClearSe, nullptr);
    EXPECT_EQ(audio->_pickSe->Name(), "piece_pick");
    ASSERT_GT(audio->_pickSe->Clip(), 0) << "the mixer took the file";

    // Stops every channel, so that the count below covers these four sounds and nothing played
    // during start-up.
    Mix_HaltChannel(-1);
    audio->PlayPickSe();
    audio->PlayPutSe();
    audio->PlayPieceContainerClearSe();
    audio->PlaySE(framework::Const::CommonButtonSe, 0.03f);
    // Counted with no frame in between; 4 means that each call got a channel of its own and none
    // replaced another.
    EXPECT_EQ(Mix_Playing(-1), 4);
    // One error is expected as long as the InGame scene is not registered, and none once it is.
    EXPECT_EQ(driver.State()["errors"], engine::World::I().HasScene("InGame") ? 0 : 1);
    std::filesystem::remove_all(folder);
}
