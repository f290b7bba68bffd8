// The root of the data layer: the player tables, the version master and the game master; brings the
// database up at start, loads the master data (from the database, or downloaded when a version table is
// empty) and says when all of it is ready.
//
// Its routines run on the main thread, resumed between frames; the database calls inside them are
// synchronous.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/models/GameMasterModel.h"
#include "data/models/MasterType.h"
#include "data/models/PlayerModel.h"
#include "data/models/VersionMasterModel.h"
#include "engine/async/Task.h"
#include "framework/Singleton.h"

namespace data
{

class DBModel : public framework::Singleton<DBModel>
{
public:
    // What the start found of the database; the boot reads it when IsInitialize stays false.
    enum class DatabaseStatus
    {
        NotChecked,
        Ready,
        // No key to open it with (the key file is missing or damaged): it was not opened.
        NoKey,
        // The key does not open it, or it is damaged: it was left as it is.
        Unreadable,
    };

    PlayerModel Player;
    VersionMasterModel Version;
    GameMasterModel Game;

    // The player tables are created and cached.
    bool IsInitialize() const { return _isInitialize; }
    // The version and game masters are cached.
    bool IsCompleteLoadMasterData() const { return _isCompleteLoadMasterData; }
    bool IsCompleteReady() const { return _isInitialize && _isCompleteLoadMasterData; }
    DatabaseStatus Status() const { return _status; }

    // Once per run: the key file, the database check, the player tables. Also makes the bundled master
    // sheets answer at the bundled address.
    engine::Task<> Init();
    // Forgets that anything was loaded and runs Init again; the caller drops tables first and reboots after.
    engine::Task<> Reset(std::function<void()> callback);
    // `env` is the master environment. Stored masters are used as they are once both version tables hold
    // rows; otherwise the masters are downloaded, and the version tables are stored last, once every game
    // table is, so that any failure or a kill means that the next start downloads again. On a failure
    // `onFailed` runs once and this never ends: the caller stops it.
    engine::Task<> LoadMasterData(std::string env, std::function<void()> onFailed);
    // Loads both masters from the database; true when both version tables hold a row.
    bool LoadFromDBIfPossible();
    // The download address of a master for an environment; the environment and the app version are
    // percent-encoded.
    std::string GetMasterDownloadUrl(std::string_view env, MasterType type);
    // Puts the package's key file in the data folder when the release ships one, never over a good copy
    // with a failed or empty read; without one, the data folder's key is made on the first start and kept.
    engine::Task<> CopyDataFile();

private:
    bool _isInitialize = false;
    bool _isCompleteLoadMasterData = false;
    DatabaseStatus _status = DatabaseStatus::NotChecked;
};

} // namespace data
