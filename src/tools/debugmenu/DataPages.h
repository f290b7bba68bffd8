// Two pages of the debug menu that change stored data. "マスタ" switches the master-data environment and
// downloads that master again through a full boot; "プレイヤー情報" edits the player's progress, skins and
// race, or deletes every player table and boots as on a first start. Progress and skin changes take effect
// through a fresh "InGame" scene.
//
// Until the boot has handed over, the player page's rows do nothing, so they cannot skip a consent or a
// forced update; the master page works as soon as the save is open, also after a failed download.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "tools/debugmenu/Menu.h"

namespace DebugMenu
{

class MasterData : public Menu
{
public:
    engine::Ref<DebugItem> _masterEnv;
    engine::Ref<DebugItem> _masterVer;

    void OnCreated() override;
    void Show() override;
    // "マスタ環境: " and the player's stored environment; nothing while the row does not exist.
    void SetMasterEnv();
    // "マスタバージョン: " and the stored game version; nothing while the row does not exist.
    void SetMasterVersion();
    // Forgets the stage choice and the stored race and version tables, forces `env`'s master to be downloaded,
    // and boots again.
    void DownloadMasterData(std::string_view env);
};

class Player : public Menu
{
public:
    void OnCreated() override;
    void Show() override;

    void GoToStage(int val);
    void GoToSpecialStage(int val);
    void ClearStage();
    // Refused, with an error line, for a skin that the catalogue does not offer.
    void ChangeSkin(int val);
    void UnlockAllSkins(bool isAcquired);
    void LockAllSkins();
    void OnChangeRacePoint(int v);
    void EndCurrentRace();
    // Deletes every player table, makes them again with first-run defaults, and boots again.
    void ResetAll();

    // The race slider's points at position `p` for a goal of `goalPoints`: p clamped to 0..1 times the goal,
    // to the nearest whole number, halves to even.
    static int RacePointsAt(float p, int goalPoints);

private:
    int goalPoints = 100;
};

} // namespace DebugMenu
