// The framework's fixed names and numbers. Members marked "no reader" are kept so the tables are whole.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace framework
{

// Scene names passed to scene loading.
struct GlobalSceneName
{
    // These views point at string literals, which live for the whole run, so one may be held
    // without copying it; where a std::string is wanted, an explicit conversion is needed.
    static constexpr std::string_view Loading = "Loading";
    static constexpr std::string_view Home = "Home";
    static constexpr std::string_view InGame = "InGame";
    static constexpr std::string_view Skin = "Skin";
    static constexpr std::string_view CR = "CR";
    // No reader.
    static constexpr std::string_view AdventureMap = "AdventureMap";
    static constexpr std::string_view AdventureInGame = "AdventureInGame";
};

// In-class constexpr members are implicitly inline, so several source files can include and use
// them without a definition elsewhere; code that uses a value must be rebuilt after it changes.
struct GlobalParameter
{
    // An int, so 1 / Fps is 0; a frame's length needs 1.0f / Fps, about 0.0167 seconds.
    static constexpr int Fps = 60;
    // Seconds before a master-data request gives up.
    static constexpr int TimeOutSeconds = 30;
    static constexpr int StageMaxCount = 36;
    static constexpr int StageSheetMaxCount = 9;
    // The UI's reference screen, width then height.
    static constexpr glm::vec2 ScreenSize{640.0f, 1136.0f};
    // Negative, so it cannot collide with a flag number counted from zero; a variable that holds
    // it must be signed.
    static constexpr int InvalidFlagNum = -1;
    static constexpr int EventBannerScrollIntervalSeconds = 5;
    static constexpr int EventBannerScrollDurationSeconds = 1;
    // Indices start at 0 while the names start at 1: element 0 is "FoodOffset1" and element 2 is
    // "FoodOffset3". A fourth key also needs the array size raised.
    static constexpr std::array<std::string_view, 3> FoodOffsetKeys = {"FoodOffset1", "FoodOffset2", "FoodOffset3"};
    // Ranks begin at 1, so a zero-initialised rank is below the range; counting both ends, 1 to 50
    // gives 50 ranks.
    static constexpr int RankMin = 1;
    static constexpr int RankMax = 50;
    static constexpr int EventPreviousShowCount = 3;
    static constexpr int Star_01 = 1;
    static constexpr int Star_02 = 2;
    static constexpr int Star_03 = 3;
};

// Fixed texts; every other screen text comes from the master word table.
struct GlobalWord
{
    // The attribution service's key, a deployment setting.
    static std::string TENJIN_API_KEY();
    // A literal word, not an empty string; comparing with it is case-sensitive, so "None" does not
    // match.
    static constexpr std::string_view MasterNone = "none";
    static constexpr std::string_view FailDownloadMasterdataTitle = "Error";
    static constexpr std::string_view FailDownloadMasterdataWord = "Network is unstable...";
    // Non-ASCII text in a narrow literal: in UTF-8 these five characters take 15 bytes, so size()
    // is not a character count and cutting by bytes can split a character.
    static constexpr std::string_view NetworkErrorTitle = "通信エラー";
    // The two line breaks are part of the text and lay it out as three lines.
    static constexpr std::string_view NetworkErrorDesc = "通信に失敗しました\n通信状況の良いところで\nお試しください";
    static constexpr std::string_view OutGameEnvironmentKey = "outgame";
    // The boot's own failures.
    static constexpr std::string_view SaveNoKeyDesc =
        "The key to your saved game is missing, so the game cannot start.";
    // The last sentence is a promise to the player, so this text fits just those failures after
    // which the save has not been written to.
    static constexpr std::string_view SaveUnreadableDesc =
        "Your saved game cannot be opened, so the game cannot start. Nothing in it was changed.";
    static constexpr std::string_view BootFailedDesc = "The game data could not be prepared.";
    static constexpr std::string_view ForceUpdateTitle = "Notice";
    static constexpr std::string_view ForceUpdateDesc = "Please update to the latest version from the store";
    static constexpr std::string_view ForceUpdateOkText = "OK";
    static constexpr std::string_view PopupGameVersionUpdateTitle = "新しいデータがあります";
    static constexpr std::string_view PopupGameVersionUpdateDesc = "新しいデータがあるため、タイトル画面に移動します";
    static constexpr std::string_view PopupGameVersionUpdateYes = "OK";
    // The full stop is included but no space, so a number appended directly reads "Level.5".
    static constexpr std::string_view LevelTitle = "Level.";
    // The policy pages, on the deployment's policy host.
    static std::string TermsURL();
    static std::string PrivacyPolicyURL();
    static constexpr std::string_view ConfirmationOfTermsPopupDescription =
        "You can start playing if you agree to the following items.";
};

// Message-broker texts.
struct GlobalEventName
{
    static constexpr std::string_view GameOver = "GameOver";
    static constexpr std::string_view Clear = "Clear";
};

// Master-data environment names.
struct GlobalMasterEnv
{
    static constexpr std::string_view Key = "masterEnv";
    static constexpr std::string_view Dev = "dev";
    static constexpr std::string_view Stg = "stg";
    static constexpr std::string_view Prd = "prd";
    // When a name is added to or taken from this run, the list and the array size of Tests() must
    // be changed too; neither follows from these constants.
    static constexpr std::string_view TestA = "testA";
    static constexpr std::string_view TestB = "testB";
    static constexpr std::string_view TestC = "testC";
    static constexpr std::string_view TestD = "testD";
    static constexpr std::string_view TestE = "testE";
    static constexpr std::string_view TestF = "testF";
    static constexpr std::string_view TestG = "testG";
    static constexpr std::string_view TestH = "testH";
    static constexpr std::string_view TestI = "testI";
    static constexpr std::string_view TestJ = "testJ";
    static constexpr std::string_view TestK = "testK";
    static constexpr std::string_view TestL = "testL";
    static constexpr std::string_view TestM = "testM";
    static constexpr std::string_view TestN = "testN";
    static constexpr std::string_view TestO = "testO";
    static constexpr std::string_view TestP = "testP";
    static constexpr std::string_view TestQ = "testQ";
    static constexpr std::string_view TestR = "testR";
    static constexpr std::string_view TestS = "testS";
    static constexpr std::string_view TestT = "testT";
    static constexpr std::string_view TestU = "testU";
    static constexpr std::string_view TestV = "testV";
    static constexpr std::string_view TestW = "testW";
    static constexpr std::string_view TestX = "testX";
    static constexpr std::string_view TestY = "testY";
    static constexpr std::string_view TestZ = "testZ";
    // TestA to TestZ in order, for the debug menu's environment buttons.
    static const std::array<std::string_view, 26>& Tests();
    // Capitalised, unlike "old" and "new" below, and string comparison is case-sensitive. Tests()
    // holds TestA to TestZ alone, so this name is not in it.
    static constexpr std::string_view Ctrl = "Ctrl";
    static constexpr std::string_view Old = "old";
    static constexpr std::string_view New = "new";
};

// No reader.
struct GlobalIngameSceneName
{
    static constexpr std::string_view In = "In";
    static constexpr std::string_view Out = "Out";
    static constexpr std::string_view Other = "Other";
};

// No reader.
struct GlobalRewardName
{
    static constexpr std::string_view Gem = "Gem";
    static constexpr std::string_view Music = "Music";
};

// No reader.
struct GlobalTagName
{
    static constexpr std::string_view Cone = "Cone";
    static constexpr std::string_view Skin = "Skin";
};

// No reader.
struct GlobalSEName
{
    static constexpr std::string_view Cheer = "cheer";
};

// No reader.
struct GlobalBGMName
{
    static constexpr std::string_view Muteki = "bgm_muteki";
    static constexpr std::string_view InGameNightBGM = "bgm_in_game_night_bgm";
    static constexpr std::string_view InGameNoonBGM = "bgm_in_game_noon_bgm";
};

// Ad unit ids; none is configured in this build.
struct GlobalAds
{
    static constexpr std::string_view MaxBannerId{};
    static constexpr std::string_view MaxInterstitialId{};
    static constexpr std::string_view MaxVideoAdsId{};
    static constexpr std::string_view MaxRectangleBannerId{};
};

// The debug menu's row colours.
enum class ColorEnum
{
    // The numbers are written out, so reordering the names does not change their integer values.
    White = 0,
    Green = 1,
};

// Resource folders relative to the resources root.
struct ResourcesData
{
    static constexpr std::string_view AssetBundlePath = "AssetBundle";
    // LKResource::FullPath() puts this folder and a slash before the path it is given:
    // "Sounds/SE/tap" becomes "BuildIn/Sounds/SE/tap".
    static constexpr std::string_view BuildInPath = "BuildIn";
    static constexpr std::string_view EncryptPath = "Encrypt";
    static constexpr std::string_view WorkSpace = "WorkSpace";
    static constexpr std::string_view PopupPath = "Prefabs/Popup";
    static constexpr std::string_view SkinPath = "Prefabs/Skin";
    static constexpr std::string_view StagePath = "Prefabs/Stage";
    static constexpr std::string_view BgPath = "Prefabs/Bg";
    static constexpr std::string_view Debug = "Prefabs/Debug";
    static constexpr std::string_view InGame = "Prefabs/InGame";
    static constexpr std::string_view UIPath = "Prefabs/Ui";
    static constexpr std::string_view MaterialPath = "Materials";
    static constexpr std::string_view SkinThumbPath = "Sprites/Skin";
    static constexpr std::string_view MISUC = "Sounds/Musics";
    static constexpr std::string_view NOTES_DATA = "Sounds/Notes";
    static constexpr std::string_view SE = "Sounds/SE";
    static constexpr std::string_view BGM = "Sounds/BGM";
};

// Endpoints: format strings of the master download, built on the deployment's settings.
class URL
{
public:
    // The master-data web app; the bundled sheets answer when the deployment sets none.
    static std::string GAS_URL();
    // Returns a template, not a finished address: {0} takes the environment and {1} the sheet, so
    // "dev" and "rank" give the query ?type=json&env=dev&sheet=rank. GAS_URL() becomes part of the
    // template, so a brace in that setting would be read as a placeholder.
    static std::string VERSION_MASTER_URL() { return GAS_URL() + "?type=json&env={0}&sheet={1}"; }
    // Needs a third value, because OS() sits inside the sheet name: "dev", "stage" and "3" give
    // env=dev&sheet=stage_and_3.
    static std::string GAME_MASTER_URL() { return GAS_URL() + "?type=json&env={0}&sheet={1}_" + OS() + "_{2}"; }
    static std::string AB_TEST_URL() { return GAS_URL() + "?type=json&env={0}&sheet={1}"; }
    // Has no bundled replacement as GAS_URL() has: an empty setting comes back as an empty string.
    static std::string SERVER_TIME_URL();
    // The address the bundled sheets answer on.
    static constexpr std::string_view BundledMasterUrl = "bundled://master/";

private:
    static std::string PROJECT_NAME() { return "vizarevive/"; }
    static std::string CLOUD_FRONT_URL();
    static std::string CLOUD_FRONT_ROOT() { return CLOUD_FRONT_URL() + PROJECT_NAME(); }
    // Fixed text, so GAME_MASTER_URL() asks for the same sheet names on whatever platform the
    // program runs.
    static std::string OS() { return "and"; }
};

} // namespace framework
