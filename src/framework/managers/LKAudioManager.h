// Plays the game's sound effects, and music on request, on two sources of its own: one for effects, one for
// music. Silent while the player's sound switch is off.
//
// Effects are started by name (loaded once from "Sounds/SE" and kept) or from the clips the template sets.
// A clip started again within its minimum interval of game time is skipped, so that many pieces landing in
// one frame sound once. Game time is the frame's scaled time: with the time scale at 0 each clip sounds
// once until time runs again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Ref.h"
#include "framework/LKResource.h"
#include "framework/Singleton.h"

namespace framework
{

class LKAudioManager : public LKSingletonBehaviour<LKAudioManager>
{
public:
    // Set by the template.
    std::shared_ptr<engine::AudioClip> _pickSe;
    std::shared_ptr<engine::AudioClip> _putSe;
    std::shared_ptr<engine::AudioClip> _pieceCollisionSe;
    std::shared_ptr<engine::AudioClip> _pieceContainerClearSe;
    engine::Ref<engine::AudioSource> seSource;
    engine::Ref<engine::AudioSource> bgmSource;

    // The running music fade; inactive when none runs.
    engine::Tween BgmFadeProcess;

    engine::AudioSource* SESource() const { return seSource.Get(); }
    engine::AudioSource* BgmSource() const { return bgmSource.Get(); }
    // 0 to 1; 1 until someone sets them.
    float SeVolume() const { return _seVolume; }
    float BgmVolume() const { return _bgmVolume; }

    // Once the master data are cached: reads the four sound switches of the parameter table.
    void Setup();

    // "Sounds/SE/<seName>". A name whose file is missing is reported once and then stays silent.
    void PlaySE(std::string_view seName, float minInterval);
    // `minInterval` in seconds of game time; a null clip plays nothing.
    void PlaySe(const std::shared_ptr<engine::AudioClip>& audioClip, float minInterval);
    void PlayPickSe();
    void PlayPutSe();
    // Only while the parameter enable_piece_container_clear_se is on.
    void PlayPieceContainerClearSe();
    // Cuts the effects that are sounding.
    void StopSE();

    // Stored and set on the source at once.
    void SetSEVolume(float Volume);
    void SetBgmVolume(float Volume);

    // "Sounds/BGM/<name>". False when the sound switch is off, or when that music is already on the source
    // (it keeps playing from where it is).
    bool PlayBGM(std::string_view name, bool isLoop, LKResource::LoadType loadType);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();
    bool IsBGMPlaying() const;
    // Fades in over `time` seconds of real time, from silence to BgmVolume; replaces a running fade.
    void FadeInBGM(std::string_view path, float time, bool isLoop, LKResource::LoadType loadType);
    // Fades out over `time` seconds, then stops and clears the music; whatever the sound switch says.
    void FadeOutBGM(float time);
    void CrossFadeBGM(std::string_view path, float outTime, float inTime, bool isLoop, LKResource::LoadType loadType);

    // Read by Setup; no operation consults the pick, put and collision switches.
    bool EnablePickSe() const { return _enablePickSe; }
    bool EnablePutSe() const { return _enablePutSe; }
    bool EnablePieceCollisionSe() const { return _enablePieceCollisionSe; }
    bool EnablePieceContainerClearSe() const { return _enablePieceContainerClearSe; }

private:
    static bool SoundOn();
    std::shared_ptr<engine::AudioClip> CachedClip(const std::string& path, LKResource::LoadType loadType);
    void FadeOut(float time, std::function<void()> then);

    // Game time in seconds; kept as a double, since a float would lose the 0.03 s step after a few days.
    std::map<std::shared_ptr<engine::AudioClip>, double> _lastPlayedSETime;
    // A failed load is kept too, as null, so that it is not tried and reported again.
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> _resourceCache;
    bool _enablePickSe = false;
    bool _enablePutSe = false;
    bool _enablePieceCollisionSe = false;
    bool _enablePieceContainerClearSe = false;
    float _seVolume = 1;
    float _bgmVolume = 1;
};

} // namespace framework
