// Short ways to the game manager, the data-model root and the audio manager.
#pragma once

#include <string_view>

#include "data/models/DBModel.h"
#include "framework/managers/LKAudioManager.h"
#include "scenes/boot/LKGameManager.h"

namespace scenes::boot
{

// The game manager; null in a scene started without the boot scene.
struct LM
{
    static LKGameManager* I() { return LKGameManager::Instance(); }
};

struct LD
{
    static data::DBModel& M() { return data::DBModel::I(); }
};

struct LAM
{
    // The template made when no scene holds an audio manager; a root resource, not a built-in one.
    static constexpr std::string_view TemplatePath = "Prefabs/LK/LKAudioManager";
    // The audio manager, made from its template when none is loaded; null only when the template is missing
    // or holds none.
    static framework::LKAudioManager* I();
};

} // namespace scenes::boot
