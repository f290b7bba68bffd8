// Sound effects and music through the sound card, or silence where there is none.
//
// Effects are short clips, each start a one-shot on a free channel over whatever else plays; music is one
// streamed track at a time. Clips and tracks are held here and named by small handles, so that nothing the
// game keeps can outlive the device. One Audio at a time: the mixer underneath is process-wide.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ErrorReport.h"

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;

namespace platform
{

// 0 names no clip or track.
using ClipId = int;
using MusicId = int;

class Audio
{
public:
    // Opens the default output device; without one, plays nothing and reports it in one line.
    explicit Audio(ErrorReport onError = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool Silent() const { return _silent; }

    // A WAV or OGG effect, decoded whole. 0 with `error` when the file is missing or no sound; while silent,
    // only that the file can be read is checked.
    ClipId LoadClip(const std::filesystem::path& path, std::string& error);
    void UnloadClip(ClipId clip);
    // Starts `clip` once at `volume` (0 to 1) times the effects volume. The channel, or -1 when nothing
    // started: silent, muted, an unknown or empty clip, every channel busy.
    int PlayClip(ClipId clip, float volume = 1);
    void StopChannel(int channel);
    void StopEffects();
    // 0 to 1; applies to the effects already playing too.
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return _effectsVolume; }
    // Muted effects do not start, and those playing go quiet.
    void SetEffectsMuted(bool muted);
    bool EffectsMuted() const { return _effectsMuted; }

    // A WAV or OGG track, streamed from the file while it plays.
    MusicId LoadMusic(const std::filesystem::path& path, std::string& error);
    void UnloadMusic(MusicId music);
    // Replaces the current track. False when silent or `music` is unknown.
    bool PlayMusic(MusicId music, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool MusicPlaying() const;
    // The track last started and not stopped since, or 0.
    MusicId CurrentMusic() const { return _currentMusic; }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return _musicVolume; }
    // Muted music keeps playing without a sound, so that unmuting picks it up where it is.
    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }

private:
    struct FreeChunk
    {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct FreeMusic
    {
        void operator()(Mix_Music* music) const;
    };

    void ApplyChannelVolume(int channel);
    void ApplyMusicVolume();

    ErrorReport _onError;
    bool _silent = true;
    bool _subsystemOpen = false;
    int _nextId = 1;
    // While silent, a loaded clip or track is an empty entry.
    std::map<ClipId, std::unique_ptr<Mix_Chunk, FreeChunk>> _clips;
    std::map<MusicId, std::unique_ptr<Mix_Music, FreeMusic>> _music;
    std::vector<float> _channelVolume;
    float _effectsVolume = 1;
    bool _effectsMuted = false;
    float _musicVolume = 1;
    bool _musicMuted = false;
    MusicId _currentMusic = 0;
};

} // namespace platform
