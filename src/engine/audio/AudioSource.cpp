/*
 * Clips and sources share one device pointer, null until Attach. The loader gives each clip two
 * handles, one for one-shots and one for music. Since the device plays one music at a time, a
 * source compares the current music with its own clip's handle to tell whether the track is still
 * its own.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "platform/Audio.h"

namespace engine
{
namespace
{
platform::Audio* device = nullptr;
} // namespace

AudioClip::~AudioClip()
{
    if (device)
    {
        device->UnloadClip(_clip);
        device->UnloadMusic(_music);
    }
}

void AudioSystem::Attach(platform::Audio* audio)
{
    device = audio;
}
platform::Audio* AudioSystem::Device()
{
    return device;
}

void AudioSystem::RegisterLoader()
{
    Resources::SetLoader<AudioClip>(
        [](std::string_view path) -> std::shared_ptr<AudioClip>
        {
            const std::filesystem::path file = Resources::FindFile(path, {".wav", ".ogg"});
            if (file.empty())
            {
                return nullptr;
            }
            int clip = 0;
            int music = 0;
            if (device)
            {
                std::string error;
                clip = device->LoadClip(file, error);
                // A zero handle fails the load only on a device that isn't silent; a silent one
                // still yields a clip.
                if (!clip && !device->Silent())
                {
                    Log::Error(error);
                    return nullptr;
                }
                music = device->LoadMusic(file, error);
            }
            return std::make_shared<AudioClip>(file.stem().string(), clip, music);
        });
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // The device's music volume is shared, so it changes only while this clip is the current
    // music. Otherwise the value waits for Play to apply it.
    if (device && _playing && device->CurrentMusic() == (_clip ? _clip->Music() : 0))
    {
        device->SetMusicVolume(_mute ? 0 : _volume);
    }
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    // Resends the stored volume so that a playing track follows the mute at once. Muting at 0.5
    // sends 0 but keeps 0.5 for unmuting.
    SetVolume(_volume);
}

void AudioSource::Play()
{
    if (!_clip || !device)
    {
        return;
    }
    device->SetMusicVolume(_mute ? 0 : _volume);
    _playing = device->PlayMusic(_clip->Music(), _loop);
}

void AudioSource::Stop()
{
    if (device && _playing && _clip && device->CurrentMusic() == _clip->Music())
    {
        device->StopMusic();
    }
    // Cleared even when other music has taken over, which is left running.
    _playing = false;
}

void AudioSource::Pause()
{
    if (device && _playing)
    {
        device->PauseMusic();
    }
}

void AudioSource::UnPause()
{
    if (device && _playing)
    {
        device->ResumeMusic();
    }
}

bool AudioSource::IsPlaying() const
{
    return device && _playing && _clip && device->CurrentMusic() == _clip->Music() && device->MusicPlaying();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (!clip || !device || _mute)
    {
        return;
    }
    // Volume 0.8 with a scale of 2 gives 1.6, clamped to 1.
    device->PlayClip(clip->Clip(), std::clamp(_volume * volumeScale, 0.0f, 1.0f));
}

} // namespace engine
