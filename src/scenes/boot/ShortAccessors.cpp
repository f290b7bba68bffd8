/*
 * Finds the audio manager that is already loaded, or makes one from its template on first use.
 */
#include "scenes/boot/ShortAccessors.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/Resources.h"

namespace scenes::boot
{

framework::LKAudioManager* LAM::I()
{
    if (framework::LKAudioManager* found = framework::LKAudioManager::I())
    {
        return found;
    }
    const engine::Template* source = engine::Resources::FindTemplate(TemplatePath);
    if (!source)
    {
        engine::Log::Error("there is no template " + std::string(TemplatePath));
        return nullptr;
    }
    engine::Resources::Instantiate(*source);
    // Asks again instead of using what Instantiate returns, which relies on the new manager having
    // registered itself by then.
    return framework::LKAudioManager::I();
}

} // namespace scenes::boot
