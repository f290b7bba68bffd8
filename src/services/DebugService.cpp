/*
 * Each accessor goes straight to a store under its own key, and the class keeps no copy, so every
 * getter asks the store again. The manual clock pair goes through SaveDataUtility. The other
 * switches go through the preferences, where flags are kept as the integers 1 and 0 and each
 * setter ends with Save.
 */
#include "services/DebugService.h"

#include "framework/Global.h"
#include "framework/LocalStores.h"
#include "framework/SaveDataUtility.h"

namespace services
{

using framework::LocalStores;
using framework::SaveDataUtility;

bool DebugService::IsManualDateTime()
{
    return SaveDataUtility::Get(IsManualDateTimeKey, false);
}

void DebugService::SetManualDateTime(bool isManual, int64_t manualDiffTIme)
{
    // Both values are written on every call, so turning the manual clock off also replaces the
    // stored offset with the one passed in.
    SaveDataUtility::SetBool(IsManualDateTimeKey, isManual);
    SaveDataUtility::SetLong(ManualDiffTimeKey, manualDiffTIme);
}

int64_t DebugService::GetManualDiffTime()
{
    // Asking HasKey first gives 0 for a missing key without calling GetLong at all.
    return SaveDataUtility::HasKey(ManualDiffTimeKey) ? SaveDataUtility::GetLong(ManualDiffTimeKey, 0) : 0;
}

bool DebugService::IsDebugRemoveAdMode()
{
    // Exactly 1 counts as on: a missing key reads as 0, and a stored 2 would also give false.
    return LocalStores::Preferences().GetInt(IsDebugRemoveAdModeKey, 0) == 1;
}

void DebugService::SetIsDebugRemoveAdMode(bool value)
{
    LocalStores::Preferences().SetInt(IsDebugRemoveAdModeKey, value ? 1 : 0);
    LocalStores::Preferences().Save();
}

bool DebugService::IsForceUpdateMaster()
{
    return LocalStores::Preferences().GetInt(IsForceUpdateMasterKey, 0) == 1;
}

void DebugService::SetIsForceUpdateMaster(bool value)
{
    LocalStores::Preferences().SetInt(IsForceUpdateMasterKey, value ? 1 : 0);
    LocalStores::Preferences().Save();
}

std::string DebugService::MasterEnv()
{
    return LocalStores::Preferences().GetString(MasterEnvKey, framework::GlobalMasterEnv::Dev);
}

void DebugService::SetMasterEnv(std::string_view value)
{
    LocalStores::Preferences().SetString(MasterEnvKey, value);
    LocalStores::Preferences().Save();
}

} // namespace services
