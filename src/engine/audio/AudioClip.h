// A sound loaded from the asset folder (WAV or OGG), by resource path ("BuildIn/Sounds/SE/pick").
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform
{
class Audio;
}

namespace engine
{

class AudioClip
{
public:
    AudioClip(std::string name, int clip, int music)
        : _name(std::move(name))
        , _clip(clip)
        , _music(music)
    {
    }
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without folder or extension.
    const std::string& Name() const { return _name; }
    int Clip() const { return _clip; }
    int Music() const { return _music; }

private:
    std::string _name;
    int _clip;
    int _music;
};

// The sound device behind every clip and source; the app attaches it at start. Without one, sources play
// nothing and clips still load (so missing files are still reported).
class AudioSystem
{
public:
    static void Attach(platform::Audio* audio);
    static platform::Audio* Device();
    // Registers the loader of clips with Resources.
    static void RegisterLoader();
};

} // namespace engine
