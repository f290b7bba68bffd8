/*
 * Effects take one path: the clip comes from the cache or a template field, passes the sound
 * switch and the interval test, and is fired as a one-shot on the effect source. Music is the
 * single clip set on the music source, and fades are tweens of that source's volume.
 * BgmFadeProcess holds the latest fade so that a new one can end it. A cross-fade is a fade-out
 * whose completion starts the fade-in. The sound switch is read when something is started, not
 * while it plays.
 */
#include "framework/managers/LKAudioManager.h"

#include <filesystem>
#include <limits>

#include "engine/motion/Tweens.h"
#include "engine/scene/Time.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "platform/Audio.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"

namespace framework
{
namespace
{
std::string Joined(std::string_view folder, std::string_view name)
{
    return std::string(folder) + "/" + std::string(name);
}
} // namespace

bool LKAudioManager::SoundOn()
{
    return services::PlayerService::I().Sound();
}

// Any non-zero parameter counts as on. Until this has run the switches are false, so
// PlayPieceContainerClearSe stays silent while the pick and put effects can already sound.
void LKAudioManager::Setup()
{
    const services::ParameterService& parameters = services::ParameterService::I();
    _enablePickSe = parameters.GetIntParam(framework::Const::EnablePickSe) != 0;
    _enablePutSe = parameters.GetIntParam(framework::Const::EnablePutSe) != 0;
    _enablePieceCollisionSe = parameters.GetIntParam(framework::Const::EnablePieceCollisionSe) != 0;
    _enablePieceContainerClearSe = parameters.GetIntParam(framework::Const::EnablePieceContainerClearSe) != 0;
}

// The path alone is the key: a later request for the same path gets the first result, even with
// another load type.
std::shared_ptr<engine::AudioClip> LKAudioManager::CachedClip(const std::string& path, LKResource::LoadType loadType)
{
    if (const auto found = _resourceCache.find(path); found != _resourceCache.end())
    {
        return found->second;
    }
    std::shared_ptr<engine::AudioClip> clip = LKResource::LoadAudioClip(path, loadType);
    _resourceCache.emplace(path, clip);
    return clip;
}

void LKAudioManager::PlaySE(std::string_view seName, float minInterval)
{
    // The clip is loaded and cached even while the sound is off, because the switch is tested in
    // PlaySe.
    PlaySe(CachedClip(Joined(ResourcesData::SE, seName), LKResource::LoadType::BuildIn), minInterval);
}

void LKAudioManager::PlaySe(const std::shared_ptr<engine::AudioClip>& audioClip, float minInterval)
{
    if (!audioClip || !SoundOn())
    {
        return;
    }
    const double now = engine::Time::Now();
    const auto last = _lastPlayedSETime.find(audioClip);
    // A clip that has not been played yet counts as infinitely long ago, so it passes any finite
    // interval.
    const double elapsed =
        last == _lastPlayedSETime.end() ? std::numeric_limits<double>::infinity() : now - last->second;
    // The comparison includes equality, so even an interval of 0 drops a second start at the same
    // game time. With 0.03, a clip started at 1.000 is skipped at 1.017 and sounds again at 1.034.
    if (elapsed <= minInterval)
    {
        return;
    }
    if (engine::AudioSource* source = seSource.Get())
    {
        source->SetVolume(_seVolume);
        source->SetLoop(false);
        source->PlayOneShot(audioClip);
    }
    // Keyed by the clip object, so starts by name and starts from a template field share one
    // interval if they use the same clip. Skipped starts return earlier and do not extend the
    // wait.
    _lastPlayedSETime[audioClip] = now;
}

void LKAudioManager::PlayPickSe()
{
    PlaySe(_pickSe, 0.03f);
}

void LKAudioManager::PlayPutSe()
{
    PlaySe(_putSe, 0.03f);
}

void LKAudioManager::PlayPieceContainerClearSe()
{
    if (_enablePieceContainerClearSe && _pieceContainerClearSe)
    {
        PlaySe(_pieceContainerClearSe, 0.03f);
    }
}

void LKAudioManager::StopSE()
{
    if (engine::AudioSource* source = seSource.Get())
    {
        source->Stop();
    }
    // One-shots are not held by the source; the effect source is the only one that starts them, so cutting
    // every effect channel is cutting its sounds.
    if (platform::Audio* device = engine::AudioSystem::Device())
    {
        device->StopEffects();
    }
}

void LKAudioManager::SetSEVolume(float Volume)
{
    _seVolume = Volume;
    if (engine::AudioSource* source = seSource.Get())
    {
        source->SetVolume(Volume);
    }
}

void LKAudioManager::SetBgmVolume(float Volume)
{
    _bgmVolume = Volume;
    if (engine::AudioSource* source = bgmSource.Get())
    {
        source->SetVolume(Volume);
    }
}

bool LKAudioManager::PlayBGM(std::string_view name, bool isLoop, LKResource::LoadType loadType)
{
    if (!SoundOn())
    {
        return false;
    }
    engine::AudioSource* source = bgmSource.Get();
    if (!source)
    {
        return false;
    }
    const std::string path = Joined(ResourcesData::BGM, name);
    // The clip's name is compared with the bare file name, without folder or extension:
    // "stage/theme" is compared as "theme".
    const std::string fileName = std::filesystem::path(path).stem().string();
    // A paused track keeps its clip, so asking for it again returns false here and does not resume
    // it; UnPauseBGM does that.
    if (source->Clip() && source->Clip()->Name() == fileName)
    {
        return false;
    }
    std::shared_ptr<engine::AudioClip> clip = CachedClip(path, loadType);
    source->SetClip(clip);
    source->SetVolume(_bgmVolume);
    source->SetLoop(isLoop);
    source->Play();
    return true;
}

void LKAudioManager::StopBGM()
{
    if (engine::AudioSource* source = bgmSource.Get())
    {
        source->Stop();
        // With the clip gone, PlayBGM no longer takes this music for already present and can start
        // it again from the beginning.
        source->SetClip(nullptr);
    }
}

void LKAudioManager::PauseBGM()
{
    if (engine::AudioSource* source = bgmSource.Get())
    {
        source->Pause();
    }
}

void LKAudioManager::UnPauseBGM()
{
    if (engine::AudioSource* source = bgmSource.Get())
    {
        source->UnPause();
    }
}

bool LKAudioManager::IsBGMPlaying() const
{
    const engine::AudioSource* source = bgmSource.Get();
    return source && source->IsPlaying();
}

void LKAudioManager::FadeInBGM(std::string_view path, float time, bool isLoop, LKResource::LoadType loadType)
{
    if (!SoundOn())
    {
        return;
    }
    engine::AudioSource* source = bgmSource.Get();
    if (!source)
    {
        return;
    }
    // Clearing the clip matters when the same music is asked for again: PlayBGM would otherwise
    // find it on the source and leave it running.
    if (BgmFadeProcess.IsActive())
    {
        // The music that was fading gives way to the new one at once.
        source->SetClip(nullptr);
        BgmFadeProcess.Kill();
    }
    PlayBGM(path, isLoop, loadType);
    // This has to follow PlayBGM, which sets the source to the full music volume. If PlayBGM kept
    // a track that was already there, that track goes on from its position and is faded in from
    // silence.
    source->SetVolume(0);
    // The tween's functions hold this reference and test it at each use, so a source destroyed
    // during the fade is skipped.
    engine::Ref<engine::AudioSource> target(source);
    // Music keeps real time: a slowed or paused game does not drag a fade out.
    BgmFadeProcess = engine::Tweens::Animate<float>(
                         *this, [target] { return target ? target->Volume() : 0.0f; },
                         [target](float volume)
                         {
                             if (target)
                             {
                                 target->SetVolume(volume);
                             }
                         },
                         _bgmVolume, time)
                         .Targeting(*source)
                         .Timed(engine::TimeMode::Unscaled);
}

// Without a music source nothing is faded and `then` is not called.
void LKAudioManager::FadeOut(float time, std::function<void()> then)
{
    engine::AudioSource* source = bgmSource.Get();
    if (!source)
    {
        return;
    }
    BgmFadeProcess.Kill();
    engine::Ref<engine::AudioSource> target(source);
    // The fade starts from the volume the source has now: a fade-in cut short at 0.4 goes from 0.4
    // down to 0, without a jump.
    BgmFadeProcess = engine::Tweens::Animate<float>(
                         *this, [target] { return target ? target->Volume() : 0.0f; },
                         [target](float volume)
                         {
                             if (target)
                             {
                                 target->SetVolume(volume);
                             }
                         },
                         0.0f, time)
                         .Targeting(*source)
                         .Timed(engine::TimeMode::Unscaled)
                         .OnComplete(
                             [target, then = std::move(then)]
                             {
                                 // The source is stopped and cleared before `then` runs, so the
                                 // fade-in of a cross-fade meets an empty source and can start
                                 // even the track that has just ended. The volume stays at 0 until
                                 // PlayBGM or a setter raises it.
                                 if (target)
                                 {
                                     target->Stop();
                                     target->SetClip(nullptr);
                                 }
                                 if (then)
                                 {
                                     then();
                                 }
                             });
}

void LKAudioManager::FadeOutBGM(float time)
{
    FadeOut(time, nullptr);
}

void LKAudioManager::CrossFadeBGM(std::string_view path, float outTime, float inTime, bool isLoop,
                                  LKResource::LoadType loadType)
{
    // With the sound off the request is dropped whole, and the current music is not faded out
    // either.
    if (!SoundOn())
    {
        return;
    }
    // The path is copied into a string because the caller's view may be gone when the fade ends.
    // FadeInBGM tests the sound switch again at that point, so turning it off during the fade-out
    // leaves silence.
    FadeOut(outTime,
            [this, path = std::string(path), inTime, isLoop, loadType] { FadeInBGM(path, inTime, isLoop, loadType); });
}

} // namespace framework
