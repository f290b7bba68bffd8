/*
 * Plays effects and music through SDL_mixer, or accepts the same calls without a sound when no
 * device opens. The constructor settles `_silent` once, and the playing, stopping and volume calls
 * check it before they reach the mixer. Loading hands out ids, playing looks them up, and the
 * volume setters store a clamped value before passing it on. The destructor undoes the opening
 * steps in reverse.
 */
#include "platform/Audio.h"

#include <cstdlib>
#include <filesystem>

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/AtomicFile.h"

namespace platform
{
namespace
{

// Enough for a burst of pieces landing together; a start beyond it is dropped, not queued.
constexpr int ChannelCount = 16;

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool Readable(const std::filesystem::path& path, std::string& error)
{
    std::string bytes;
    switch (ReadWholeFile(path, bytes, error))
    {
    case ReadStatus::Read:
        return true;
    case ReadStatus::Missing:
        // ReadWholeFile leaves `error` alone for a missing file, so the message is made here; for
        // Failed it is already filled in.
        error = fmt::format("no sound file {}", path.string());
        return false;
    case ReadStatus::Failed:
        return false;
    }
    return false;
}

} // namespace

void Audio::FreeChunk::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

void Audio::FreeMusic::operator()(Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

namespace
{
// Whether a sound card or a sound server might answer; an explicit driver choice is always tried.
bool AnySoundServer()
{
    if (std::getenv("SDL_AUDIODRIVER"))
    {
        return true;
    }
    std::error_code error;
    // With an error code, is_empty answers false on failure instead of throwing, so a folder that
    // exists but cannot be listed still counts as a sound card.
    if (std::filesystem::exists("/dev/snd", error) && !std::filesystem::is_empty("/dev/snd", error))
    {
        return true;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
    {
        const std::filesystem::path folder(runtime);
        return std::filesystem::exists(folder / "pulse" / "native", error) ||
               std::filesystem::exists(folder / "pipewire-0", error);
    }
    return std::getenv("PULSE_SERVER") != nullptr;
}
} // namespace

Audio::Audio(ErrorReport onError)
    : _onError(std::move(onError))
{
    std::string reason;
    if (!AnySoundServer())
    {
        // Probing for a device that is not there makes the sound libraries print pages of errors.
        reason = "no sound card or sound server";
    }
    else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        reason = SDL_GetError();
    }
    else
    {
        // Set before the device is opened, because the subsystem has to be shut down again even if
        // that step fails and the object stays silent.
        _subsystemOpen = true;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        {
            reason = Mix_GetError();
        }
        else
        {
            _silent = false;
            Mix_AllocateChannels(ChannelCount);
        }
    }
    // Every channel starts at full volume, since SetEffectsVolume may read each slot before
    // anything has played on it.
    _channelVolume.assign(ChannelCount, 1.0f);
    if (_silent && _onError)
    {
        _onError(fmt::format("audio: no sound device ({}); playing silently", reason));
    }
}

Audio::~Audio()
{
    if (!_silent)
    {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Chunks and tracks must be freed while the mixer is still open. Members are destroyed only
    // after this body, which would be after Mix_CloseAudio.
    _clips.clear();
    _music.clear();
    if (!_silent)
    {
        Mix_CloseAudio();
    }
    if (_subsystemOpen)
    {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

ClipId Audio::LoadClip(const std::filesystem::path& path, std::string& error)
{
    if (_silent)
    {
        if (!Readable(path, error))
        {
            return 0;
        }
        // The empty entry still gives the caller a distinct, nonzero id. A unique_ptr does not run
        // its deleter on null, so erasing the entry never reaches the mixer.
        _clips.emplace(_nextId, nullptr);
        return _nextId++;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
    {
        error = fmt::format("cannot load sound {}: {}", path.string(), Mix_GetError());
        return 0;
    }
    _clips.emplace(_nextId, chunk);
    // Clips and tracks draw on one counter that starts at 1, so 0 stays free for failure and no
    // clip shares a number with a track.
    return _nextId++;
}

void Audio::UnloadClip(ClipId clip)
{
    // The mixer stops the channels that play a chunk before it frees it.
    _clips.erase(clip);
}

int Audio::PlayClip(ClipId clip, float volume)
{
    const auto found = _clips.find(clip);
    if (_silent || _effectsMuted || found == _clips.end() || !found->second)
    {
        return -1;
    }
    // The channel is chosen and given its volume before the start, so that it never sounds, even for one
    // buffer, at the volume of whatever played on it before.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= ChannelCount)
    {
        return -1;
    }
    // Kept apart from the effects volume so that a later change can rescale a playing clip: 0.5
    // here with effects at 0.5 makes 0.25, or 32 of 128.
    _channelVolume[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
    ApplyChannelVolume(channel);
    // For a chunk the last argument counts repeats, so 0 plays it once.
    return Mix_PlayChannel(channel, found->second.get(), 0);
}

void Audio::StopChannel(int channel)
{
    if (!_silent && channel >= 0 && channel < ChannelCount)
    {
        Mix_HaltChannel(channel);
    }
}

void Audio::StopEffects()
{
    if (!_silent)
    {
        Mix_HaltChannel(-1);
    }
}

void Audio::SetEffectsVolume(float volume)
{
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (int channel = 0; channel < ChannelCount; ++channel)
    {
        ApplyChannelVolume(channel);
    }
}

void Audio::SetEffectsMuted(bool muted)
{
    _effectsMuted = muted;
    for (int channel = 0; channel < ChannelCount; ++channel)
    {
        ApplyChannelVolume(channel);
    }
}

void Audio::ApplyChannelVolume(int channel)
{
    if (!_silent)
    {
        // Muting sends 0 but leaves the stored volumes alone, so unmuting gives each channel its
        // own level back.
        const float volume = _effectsMuted ? 0.0f : _channelVolume[static_cast<std::size_t>(channel)] * _effectsVolume;
        Mix_Volume(channel, MixerVolume(volume));
    }
}

MusicId Audio::LoadMusic(const std::filesystem::path& path, std::string& error)
{
    if (_silent)
    {
        if (!Readable(path, error))
        {
            return 0;
        }
        _music.emplace(_nextId, nullptr);
        return _nextId++;
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music)
    {
        error = fmt::format("cannot load music {}: {}", path.string(), Mix_GetError());
        return 0;
    }
    _music.emplace(_nextId, music);
    return _nextId++;
}

void Audio::UnloadMusic(MusicId music)
{
    // Stopped first, so that `_currentMusic` does not go on naming an erased track.
    if (music == _currentMusic)
    {
        StopMusic();
    }
    _music.erase(music);
}

bool Audio::PlayMusic(MusicId music, bool loop)
{
    const auto found = _music.find(music);
    if (_silent || found == _music.end() || !found->second)
    {
        return false;
    }
    ApplyMusicVolume();
    // For music the count is of plays, not repeats: 1 plays the track once and -1 loops it until
    // it is stopped.
    if (Mix_PlayMusic(found->second.get(), loop ? -1 : 1) != 0)
    {
        return false;
    }
    _currentMusic = music;
    return true;
}

void Audio::StopMusic()
{
    if (!_silent)
    {
        Mix_HaltMusic();
    }
    _currentMusic = 0;
}

void Audio::PauseMusic()
{
    if (!_silent)
    {
        Mix_PauseMusic();
    }
}

void Audio::ResumeMusic()
{
    if (!_silent)
    {
        Mix_ResumeMusic();
    }
}

bool Audio::MusicPlaying() const
{
    // Mix_PlayingMusic stays nonzero for a paused track, so the pause has to be asked about
    // separately.
    return !_silent && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void Audio::SetMusicVolume(float volume)
{
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void Audio::SetMusicMuted(bool muted)
{
    _musicMuted = muted;
    ApplyMusicVolume();
}

void Audio::ApplyMusicVolume()
{
    if (!_silent)
    {
        Mix_VolumeMusic(MixerVolume(_musicMuted ? 0.0f : _musicVolume));
    }
}

} // namespace platform
