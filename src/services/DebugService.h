// The switches that the debug menu sets and the game reads: a manual offset of the game clock (in the save
// file) and three switches in the engine's preferences (no ads, forced master reload, master environment).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace services
{

class DebugService
{
public:
    static constexpr std::string_view IsManualDateTimeKey = "isManualDateTime";
    static constexpr std::string_view ManualDiffTimeKey = "manualDiffTime";
    static constexpr std::string_view IsDebugRemoveAdModeKey = "IsDebugRemoveAdMode";
    static constexpr std::string_view IsForceUpdateMasterKey = "IsForceUpdateMaster";
    static constexpr std::string_view MasterEnvKey = "MasterEnv";

    // The first read on a fresh install stores false.
    static bool IsManualDateTime();
    static void SetManualDateTime(bool isManual, int64_t manualDiffTIme);
    // Seconds; 0 until set.
    static int64_t GetManualDiffTime();

    static bool IsDebugRemoveAdMode();
    static void SetIsDebugRemoveAdMode(bool value);
    static bool IsForceUpdateMaster();
    static void SetIsForceUpdateMaster(bool value);
    // "dev" until set.
    static std::string MasterEnv();
    static void SetMasterEnv(std::string_view value);
};

} // namespace services
