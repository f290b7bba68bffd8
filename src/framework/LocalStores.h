// The small files of the data folder that outlive a run: the engine's preferences and the save package's
// default file. The app opens them once at start; their failures go to the error log.
#pragma once

#include <filesystem>

#include "platform/Preferences.h"
#include "platform/SaveStore.h"

namespace framework
{

class LocalStores
{
public:
    static void Open(const std::filesystem::path& dataDir);
    static const std::filesystem::path& DataDir();
    static platform::Preferences& Preferences();
    static platform::SaveStore& SaveFile();
};

} // namespace framework
