/*
 * Keeps the preferences and the save file of the process in one object built on first use. Open
 * creates the folder and both stores; the accessors call EnsureOpen first, which falls back to a
 * folder named after the process id.
 */
#include "framework/LocalStores.h"

#include <memory>

#include <unistd.h>

#include "engine/Log.h"

namespace framework
{
namespace
{
struct Stores
{
    std::filesystem::path DataDir;
    std::unique_ptr<platform::Preferences> Preferences;
    std::unique_ptr<platform::SaveStore> SaveFile;
    bool Temporary = false; // the folder is this process's own, removed when it ends

    // Both stores are destroyed before their folder is removed, so neither outlives it.
    ~Stores()
    {
        Preferences.reset();
        SaveFile.reset();
        if (Temporary)
        {
            std::error_code ignored;
            std::filesystem::remove_all(DataDir, ignored);
        }
    }
};

Stores& Get()
{
    static Stores stores;
    return stores;
}

void Report(std::string_view line)
{
    engine::Log::Error(line);
}

// Tests and tools that never opened a data folder get stores in a private temporary one.
void EnsureOpen()
{
    if (!Get().Preferences)
    {
        LocalStores::Open(std::filesystem::temp_directory_path() / ("tessary-" + std::to_string(::getpid())));
        // Must follow Open, which resets the flag; set earlier, the folder would stay behind at
        // exit.
        Get().Temporary = true;
    }
}
} // namespace

void LocalStores::Open(const std::filesystem::path& dataDir)
{
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    Get().DataDir = dataDir;
    Get().Temporary = false;
    // A second Open destroys the earlier stores, so references obtained from the accessors before
    // it become invalid.
    Get().Preferences = std::make_unique<platform::Preferences>(dataDir / "preferences.json", Report);
    Get().SaveFile = std::make_unique<platform::SaveStore>(dataDir / "SaveFile.json", Report);
}

const std::filesystem::path& LocalStores::DataDir()
{
    EnsureOpen();
    return Get().DataDir;
}

platform::Preferences& LocalStores::Preferences()
{
    EnsureOpen();
    return *Get().Preferences;
}

platform::SaveStore& LocalStores::SaveFile()
{
    EnsureOpen();
    return *Get().SaveFile;
}

} // namespace framework
