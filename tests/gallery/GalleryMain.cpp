// tessary-gallery: draws the game's screens for review. `tessary-gallery --list` names the shots;
// `tessary-gallery NAME FOLDER` plays one shot and writes its pictures into FOLDER. scripts/gallery runs every
// shot in a process of its own.
//
// The main screens come at three sizes: a phone (640x1136), a tall phone with a notch (1080x2400, insets
// 120,60; file names end in "-notch") and a tablet (1536x2048, "-tablet"). The rest, and the strips of
// frames, come on the phone.
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "content/Popups.h"
#include "data/models/DBModel.h"
#include "engine/async/MessageBroker.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/popups/LogBarPopup.h"
#include "gallery/AnimatedPng.h"
#include "gallery/Gallery.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "puzzle/tutorial/TutorialView.h"
#include "puzzle/views/TessaryRootView.h"
#include "scenes/popups/ClearPopup.h"
#include "scenes/popups/ConfirmationOfTermsPopup.h"
#include "scenes/popups/GameOverConfirmView.h"
#include "scenes/popups/InGamePopups.h"
#include "scenes/popups/LoadingPopup.h"
#include "scenes/popups/RacePopups.h"
#include "scenes/popups/RewardPopups.h"
#include "scenes/skin/SkinPresenter.h"
#include "services/DebugService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/RaceService.h"
#include "services/SkinService.h"
#include "services/StageClearGiftService.h"
#include "services/StageService.h"

namespace
{
using gallery::Session;
using gallery::Unreached;

template <class T>
T* Find()
{
    return engine::World::I().FindObjectOfType<T>();
}
puzzle::TessaryPresenter& Tessary()
{
    auto* tessary = Find<puzzle::TessaryPresenter>();
    if (!tessary || !tessary->Model())
    {
        throw Unreached("no board on show");
    }
    return *tessary;
}
framework::LKPopupManager& Popups()
{
    return *framework::LKPopupManager::I();
}

// Races are offered from their stage on; shots of other screens on later stages keep them away.
void NoRaceOffers()
{
    Session::SetParameter("show_race_stage", 100000);
}
void PublishClear()
{
    engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
}
// The stage cleared and its popup up, its buttons grown in.
void ClearStage(Session& s)
{
    PublishClear();
    s.WaitFor([] { return Find<scenes::ClearPopup>() != nullptr; }, "the clear popup");
    s.Frames(90);
}
void LeaveClearPopup(Session& s)
{
    s.Tap(Find<scenes::ClearPopup>()->ShouldShowClaimButton() ? "nextButtonWithClaim" : "nextButtonWithoutClaim");
}
// Frames until the popup of class T is open, then a strip of its entry and, once it has settled, a picture.
template <class T>
void PopupEntry(Session& s, const std::string& name, const std::string& what)
{
    s.WaitFor([] { return Find<T>() != nullptr; }, what);
    s.Strip("strip-entry-" + name);
    s.Frames(30);
    s.Shot(name);
}

// --- boot ---

void Boot(Session& s)
{
    s.Open(false, false);
    // The boot hands over a few frames in; the picture is of the frame before.
    s.Frames(1);
    s.Shot("boot");
}

void Terms(Session& s)
{
    s.Open(true, false);
    PopupEntry<scenes::ConfirmationOfTermsPopup>(s, "terms", "the terms popup");
    s.Tap("agreeAllToggle");
    s.Frames(10);
    s.Shot("terms-agreed");
}

void DataSharing(Session& s)
{
    s.Open(true, false);
    s.WaitFor([] { return Find<scenes::ConfirmationOfTermsPopup>() != nullptr; }, "the terms popup");
    s.Frames(30);
    s.Tap("agreeAllToggle");
    s.Tap("yesBtn");
    s.WaitFor([] { return engine::World::I().FindScene("InGame") != nullptr; }, "the stage scene");
    s.WaitForBoard(true);
    s.GoToStage(6);
    s.Tap("settingButton");
    s.Frames(30);
    s.Tap("dataSettingBtn");
    s.Frames(40);
    s.Shot("data-sharing");
}

// --- the stage ---

// The hand on every step of the stages that show it.
void Tutorials(Session& s)
{
    s.Open();
    for (const int stage : {1, 2, 4, 10})
    {
        if (stage > 1)
        {
            s.GoToStage(stage, false, true);
        }
        for (int step = 1; step <= 20; ++step)
        {
            const puzzle::FingerTutorial* hand = Tessary().CurrentFingerTutorial();
            if (!hand || hand->IsCompleted() || hand->ExpectedContainerIndex() < 0)
            {
                break;
            }
            s.Shot("tutorial-" + std::to_string(stage) + "-step" + std::to_string(step));
            s.TapContainer(hand->ExpectedContainerIndex());
            s.Frames(45);
        }
        s.Shot("tutorial-" + std::to_string(stage) + "-done");
    }
}

void BoardSmallest(Session& s)
{
    // Stage 1 stands on the smallest layout, three containers of three.
    s.Open();
    s.Shot("board-smallest");
}

void BoardWidest(Session& s)
{
    // Stage 166 stands on the widest layout, two rows of seven, with all twelve kinds.
    s.Open();
    NoRaceOffers();
    s.GoToStage(166);
    s.Shot("board-widest");
}

void BoardTallest(Session& s)
{
    // Special stage 33 stands on the tallest layout, containers of eight.
    s.Open();
    s.GoToStage(33, true);
    s.Shot("board-tallest");
}

void ColourCheck(Session& s)
{
    s.Open();
    NoRaceOffers();
    s.GoToStage(166);
    s.ColourCheck("colour-check");
}

void HeldWithHints(Session& s)
{
    // The hint icons belong to the first stages; here they are let on to a fuller board.
    s.Open();
    Session::SetParameter("tutorial_enable_icons_order_limit", 1000);
    s.GoToStage(12);
    // The first container that holds a piece.
    const auto& containers = Tessary().Model()->PieceContainers;
    for (size_t c = 0; c < containers.size(); ++c)
    {
        const puzzle::PieceCollection* pieces = containers[c]->ContainPieces();
        if (pieces && !pieces->Empty())
        {
            s.TapContainer(static_cast<int>(c));
            break;
        }
    }
    s.Frames(30);
    s.Shot("held-hints");
}

void Hidden(Session& s)
{
    s.Open();
    NoRaceOffers();
    s.GoToStage(23);
    s.Shot("hidden");
}

void ExtraContainer(Session& s)
{
    s.Open();
    s.GoToStage(11);
    puzzle::TessaryModel& model = *Tessary().Model();
    model.CurrentAddContainerItemRemainCount.SetValue(20);
    const int capacity = model.PieceContainers.at(0)->MaxPieceCount();
    for (int seats = 1; seats <= capacity; ++seats)
    {
        Tessary().AddContainer();
        s.Frames(50);
        s.Shot("extra-container-" + std::to_string(seats));
    }
}

// The guide to the extra container at the height of its pulse: the ring stays behind the bar's buttons and
// badges and inside the screen.
void AddContainerGuide(Session& s)
{
    s.Open();
    s.GoToStage(8);
    auto* root = Find<puzzle::TessaryRootView>();
    if (!root)
    {
        throw Unreached("the stage's root view");
    }
    root->ActivateAddContainerGuide();
    s.Frames(30);
    s.Shot("add-container-guide");
}

// The lesson of the first stage with covered pieces, under a header that shows the level and its buttons.
void CoveredLesson(Session& s)
{
    s.Open();
    s.GoToStage(10, false, true);
    s.Frames(30);
    s.Shot("covered-lesson");
}

// A refused put's warning on a stage with the header: it keeps to the strip under the header's buttons.
void LaneFullWarning(Session& s)
{
    s.Open();
    NoRaceOffers();
    s.GoToStage(12);
    auto* tutorial = Find<puzzle::TutorialView>();
    if (!tutorial)
    {
        throw Unreached("the tutorial overlay");
    }
    tutorial->ActivateTemporaryTutorial(puzzle::TutorialType::MaximumNumber);
    s.Frames(20);
    s.Shot("lane-full-warning");
}

void Skins(Session& s)
{
    s.Open();
    s.GoToStage(12);
    for (const data::game::SkinDTO& skin : services::SkinService::I().GetAllSkins())
    {
        Tessary().UpdateSkin(skin.SkinId);
        s.Frames(3);
        s.Shot("skin-board-" + std::to_string(skin.SkinId));
    }
}

// The clear popup in each of its layouts, opened as the stage opens it.
void Clear(Session& s)
{
    s.Open();
    s.GoToStage(12);
    const std::optional<int> gift =
        services::StageClearGiftService::I().FindNextSkinGiftId(services::SkinService::I().GetAllUnlockedSkinIds());
    struct Layout
    {
        std::string Name;
        bool Gift;
        float From;
        float To;
        bool Claim;
        // The skin whose picture fills; 0 for the next gift.
        int Skin = 0;
    };
    // At 80% the top fifth of each shape is still dark, the cat's ears and the block's lid alike.
    for (const Layout& layout :
         {Layout{"clear-plain", false, 0, 0, false}, Layout{"clear-gift", true, 0.3f, 0.4f, false},
          Layout{"clear-gift-80-cat", true, 0.7f, 0.8f, false, 2},
          Layout{"clear-gift-80-block", true, 0.7f, 0.8f, false, 3}, Layout{"clear-gift-full", true, 0.9f, 1.0f, true}})
    {
        const int skin = layout.Skin ? layout.Skin : gift.value_or(0);
        const engine::Sprite thumbnail = skin ? services::SkinService::I().LoadGiftImage(skin) : engine::Sprite{};
        auto* popup = Popups().Create<scenes::ClearPopup>(framework::Popup::ClearPopup);
        if (!popup)
        {
            throw Unreached("the clear popup");
        }
        popup->Object().SetActive(true);
        popup->Init();
        popup->SetMessageBannerType(layout.Gift ? scenes::ClearPopupMessageBannerType::V1_0_3
                                                : scenes::ClearPopupMessageBannerType::V1_0_1);
        if (layout.Gift)
        {
            popup->InitGiftProgress(layout.From, layout.To, thumbnail);
        }
        popup->SetClaimButtonVisibility(layout.Claim);
        popup->Show(nullptr);
        s.Strip("strip-entry-" + layout.Name);
        s.Frames(90);
        s.Shot(layout.Name);
        popup->Hide(nullptr);
        s.Frames(30);
    }
}

// --- race ---

void RaceStart(Session& s)
{
    s.Open();
    s.GoToStage(services::ParameterService::I().GetIntParam("show_race_stage"), false, true);
    PopupEntry<scenes::RaceStartPopup>(s, "race-start", "the race start popup");
}

void RaceLater(Session& s)
{
    s.Open();
    services::PlayerService::I().SetRaceStartedCount(1);
    s.GoToStage(services::ParameterService::I().GetIntParam("show_race_stage"), false, true);
    s.WaitFor([] { return Find<scenes::RaceStartPopup>() != nullptr; }, "the later race offer");
    s.Frames(30);
    s.Shot("race-later");
    // Its no-thanks arrives late.
    s.Frames(180);
    s.Shot("race-later-no-thanks");
}

void RaceHud(Session& s)
{
    s.Open();
    const int stage = services::ParameterService::I().GetIntParam("show_race_stage") + 2;
    services::RaceService::I().StartRace(1);
    services::RaceService::I().SetCurrentRacePoint(30);
    s.GoToStage(stage, false, true);
    s.Shot("race-hud");
    s.Tap("wholeButton");
    PopupEntry<scenes::RaceRankingPopup>(s, "race-ranking", "the ranking popup");
}

// A running race on the widest board, retried often enough for the skip: the standing, the skip over it and
// the race button over the right end, all clear of the lowest lanes.
void RaceHudAndSkip(Session& s)
{
    s.Open();
    services::RaceService::I().StartRace(1);
    services::RaceService::I().SetCurrentRacePoint(30);
    s.GoToStage(166);
    for (int retry = 0; retry < services::ParameterService::I().GetIntParam("show_skip_btn_by_gameover_and_retry");
         ++retry)
    {
        s.Tap("retryBtn");
        s.Frames(2);
        s.WaitForBoard();
    }
    s.Shot("race-hud-skip");
}

void RaceWin(Session& s)
{
    s.Open();
    const int stage = services::ParameterService::I().GetIntParam("show_race_stage") + 2;
    services::RaceService::I().StartRace(1);
    // One clear short of the goal.
    const auto race = *services::RaceService::I().GetCurrentRaceDTO();
    services::RaceService::I().SetCurrentRacePoint(race.GoalPoints - race.NormalStageClearPoints);
    s.GoToStage(stage, false, true);
    ClearStage(s);
    LeaveClearPopup(s);
    PopupEntry<scenes::RaceResultPopup>(s, "race-result-win", "the race result");
}

void RaceTimeOut(Session& s)
{
    s.Open();
    const int stage = services::ParameterService::I().GetIntParam("show_race_stage") + 3;
    services::RaceService::I().StartRace(1);
    services::RaceService::I().SetCurrentRacePoint(20);
    services::DebugService::SetManualDateTime(true, int64_t{25} * 3600);
    s.GoToStage(stage, false, true);
    s.WaitFor([] { return Find<scenes::RaceResultPopup>() != nullptr; }, "the race result");
    s.Frames(40);
    s.Shot("race-result-time-out");
    services::DebugService::SetManualDateTime(false, 0);
}

// --- the special stage ---

void SpecialOffer(Session& s)
{
    s.Open();
    s.GoToStage(14);
    ClearStage(s);
    LeaveClearPopup(s);
    PopupEntry<scenes::StageSpecialChoicePopup>(s, "special-offer", "the special-stage offer");
    s.Tap("yesBtn");
    s.Frames(30);
    s.WaitForBoard();
    s.Shot("special-stage");
    s.Tap("BackToNormalStageButton");
    PopupEntry<scenes::AskGoToHomePopup>(s, "ask-go-home", "the ask-go-home popup");
}

// --- home, settings, skins ---

void Home(Session& s)
{
    s.Open();
    s.GoToStage(12);
    s.Tap("HomeButton");
    s.WaitFor(
        []
        {
            engine::Scene* scene = engine::World::I().ActiveScene();
            return scene && scene->Name() == "Home";
        },
        "the home scene");
    s.Frames(60);
    s.Shot("home");
    // The showcase in the skin the player wears.
    services::SkinService::I().CreatePlayerSkin(3, true);
    services::PlayerService::I().SetPlayerSkinId(3);
    engine::World::I().LoadScene("Home");
    s.Frames(90);
    s.Shot("home-skin");
}

void Settings(Session& s)
{
    s.Open();
    s.GoToStage(12);
    s.Tap("settingButton");
    s.Strip("strip-entry-settings");
    s.Frames(30);
    s.Shot("settings");
}

// The skin screen over stage 12, with one skin owned, one unlocked for a video and the rest locked.
void OpenSkinScreen(Session& s)
{
    s.Open();
    services::SkinService& skins = services::SkinService::I();
    skins.CreatePlayerSkin(3, true);
    skins.CreatePlayerSkin(5, false);
    s.GoToStage(12);
    s.Tap("skinBtn");
    s.WaitFor([] { return Find<scenes::SkinPresenter>() != nullptr; }, "the skin screen");
}

void SkinScreen(Session& s)
{
    OpenSkinScreen(s);
    s.Strip("strip-entry-skin-screen");
    s.Frames(20);
    s.Shot("skin-page1");
    const int w = s.GetScreen().Width;
    const int y = s.GetScreen().Height / 2;
    for (int page = 2; page <= 3; ++page)
    {
        s.Driver().Drag(w * 0.8f, y, w * 0.2f, y);
        if (page == 2)
        {
            s.Strip("strip-skin-swipe");
        }
        s.Frames(40);
        s.Shot("skin-page" + std::to_string(page));
    }
    s.Driver().Drag(w * 0.2f, y, w * 0.8f, y);
    s.Frames(40);
    s.Driver().Drag(w * 0.2f, y, w * 0.8f, y);
    s.Frames(40);
    // The unlocked skin owned by its video.
    s.Tap("skinBtn", 4);
    s.Frames(8);
    s.Shot("skin-owning");
    s.Frames(40);
    s.Shot("skin-owned");
}

void Rewards(Session& s)
{
    s.Open();
    s.GoToStage(12);
    const data::game::SkinDTO skin = *services::SkinService::I().GetSkinDTO(2);
    const data::game::SkinDTO special = *services::SkinService::I().GetSkinDTO(13);
    struct Kind
    {
        framework::Popup Type;
        std::string Name;
    };
    for (const Kind& kind : {Kind{framework::Popup::ItemPopup, "reward-item"},
                             Kind{framework::Popup::NormalSkinPopup, "reward-normal-skin"},
                             Kind{framework::Popup::SpecialSkinPopup, "reward-special-skin"},
                             Kind{framework::Popup::SelectBoxPopup, "reward-pick-a-box"}})
    {
        framework::BasePopup* popup = Popups().Create<framework::BasePopup>(kind.Type);
        if (auto* normal = dynamic_cast<scenes::NormalSkinPopup*>(popup))
        {
            normal->Init(skin);
        }
        else if (auto* rare = dynamic_cast<scenes::SpecialSkinPopup*>(popup))
        {
            rare->Init(special, nullptr);
        }
        else if (auto* item = dynamic_cast<scenes::ItemPopup*>(popup))
        {
            item->Init(skin);
        }
        else if (auto* box = dynamic_cast<scenes::SelectBoxPopup*>(popup))
        {
            box->Init(skin);
            for (size_t i = 0; i < box->_boxCells.size(); ++i)
            {
                box->_boxCells[i]->Init(i == 4 ? 0 : 10 * static_cast<int>(i + 1), nullptr, skin);
                box->_boxCells[i]->SetSkin(box->Preview._renderTexture);
            }
        }
        else
        {
            throw Unreached(kind.Name);
        }
        popup->Show();
        s.Strip("strip-entry-" + kind.Name);
        s.Frames(20);
        s.Shot(kind.Name);
        popup->Hide();
        s.Frames(30);
    }
}

// The loading popup, a toast, the wallet and key panels and the one-button game-over panel.
void Panels(Session& s)
{
    s.Open();
    s.GoToStage(12);
    auto* loading = Popups().Create<scenes::LoadingPopup>(framework::Popup::Loading);
    loading->Show();
    s.Frames(40);
    s.Shot("panel-loading");
    loading->Hide();
    s.Frames(10);

    auto* toast = Popups().Create<framework::LogBarPopup>(framework::Popup::LogBarPopup);
    toast->Init();
    s.Frames(5);
    toast->Show("Could not connect. Please try again.", nullptr);
    s.Strip("strip-entry-toast");
    s.Frames(10);
    s.Shot("panel-toast");
    s.Frames(150);

    services::PlayerService::I().AddCoin(1234);
    Popups().ShowWallet();
    Popups().ShowKey(2);
    s.Frames(20);
    s.Shot("panel-wallet-key");
    Popups().HideWallet();
    Popups().HideKey();

    const engine::Template* source = engine::Resources::FindTemplate(content::GameOverConfirmViewTemplate);
    if (!source)
    {
        throw Unreached("the game-over panel");
    }
    auto* view =
        engine::Resources::Instantiate(*source, Popups()._root.Get()).GetComponent<scenes::GameOverConfirmView>();
    view->Init([] {});
    view->Show(true);
    s.Strip("strip-entry-game-over");
    s.Frames(20);
    s.Shot("panel-game-over");
}

// --- motion ---

// A board of stage 11 (two rows of four containers of four) laid out for the moves the strips show.
void Moves(Session& s)
{
    s.Open();
    Session::SetBoard(11, {{2, 1, 1, 1}, {}, {3, 3, 3}, {4, 4, 4, 3}, {2, 2, 2}, {1}, {4}, {}});
    s.GoToStage(11);
    s.TapContainer(0);
    s.Strip("strip-pick");
    // The three on top go together into the empty container.
    s.TapContainer(1);
    s.Strip("strip-run-of-three");
    s.Frames(40);
    s.TapContainer(6);
    s.Frames(30);
    s.TapContainer(7);
    s.Strip("strip-landing");
    s.Frames(40);
    s.TapContainer(3);
    s.Frames(30);
    s.TapContainer(2);
    s.Strip("strip-finished-lane", 14, 3);
}

void Reveal(Session& s)
{
    s.Open();
    Session::SetBoard(11, {{2, 2, 2, 1}, {}, {1, 1, 1}, {2}}, true);
    s.GoToStage(11);
    s.Shot("hidden-designed");
    s.TapContainer(0);
    s.Frames(30);
    s.TapContainer(1);
    s.Strip("strip-reveal", 12, 3);
}

void StageClear(Session& s)
{
    s.Open();
    Session::SetBoard(11, {{1, 1, 1}, {1}, {2, 2, 2, 2}});
    s.GoToStage(11);
    s.TapContainer(1);
    s.Frames(30);
    s.TapContainer(0);
    s.Strip("strip-stage-clear", 14, 6);
    s.WaitFor([] { return Find<scenes::ClearPopup>() != nullptr; }, "the clear popup");
    s.Strip("strip-entry-clear");
}

// --- the README's pictures: half size, and a clip of play ---

// A board of two racks of five lanes; three moves finish two lanes, each move carrying a pair.
void ReadmeBoard(Session& s)
{
    s.Open();
    NoRaceOffers();
    Session::SetBoard(64, {{1, 1, 2, 2},
                           {2, 2, 1, 1},
                           {3, 3, 3, 4},
                           {4, 4, 4, 3},
                           {5, 5, 6, 6},
                           {6, 6, 5, 5},
                           {7, 7, 7, 8},
                           {8, 8, 8, 7},
                           {},
                           {}});
    s.GoToStage(64);
}

void ReadmePlay(Session& s)
{
    ReadmeBoard(s);
    std::vector<platform::Image> frames;
    // A frame of the clip every third frame of the game: 20 a second.
    auto roll = [&](int count)
    {
        for (int i = 0; i < count; i += 3)
        {
            s.Frames(3);
            frames.push_back(gallery::ScaleDown(s.Capture(), 2));
        }
    };
    roll(24);
    for (const auto& [from, to] : {std::pair{1, 8}, std::pair{0, 1}, std::pair{8, 0}, std::pair{7, 9}})
    {
        s.TapContainer(from);
        roll(18);
        s.TapContainer(to);
        roll(42);
    }
    roll(30);
    const std::filesystem::path path = s.PathOf("readme-play");
    std::string error;
    if (!gallery::SaveAnimatedPng(path, frames, 50, error))
    {
        throw Unreached(error);
    }
}

void ReadmeStill(Session& s, const std::string& name)
{
    Session::Save(gallery::ScaleDown(s.Capture(), 2), s.PathOf(name));
}

void ReadmeShots(Session& s)
{
    ReadmeBoard(s);
    s.TapContainer(1);
    s.Frames(30);
    ReadmeStill(s, "readme-board");
}

void ReadmeClear(Session& s)
{
    s.Open();
    NoRaceOffers();
    Session::SetBoard(12, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3}, {3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {6, 6, 6, 6}});
    s.GoToStage(12);
    s.TapContainer(3);
    s.Frames(30);
    s.TapContainer(2);
    s.WaitFor([] { return Find<scenes::ClearPopup>() != nullptr; }, "the clear popup");
    s.Frames(150);
    ReadmeStill(s, "readme-clear");
}

void ReadmeSkins(Session& s)
{
    OpenSkinScreen(s);
    s.Frames(60);
    ReadmeStill(s, "readme-skins");
}

struct ShotEntry
{
    std::string Name;
    // At the three sizes, else on the phone only.
    bool Main;
    std::function<void(Session&)> Play;
};

const std::vector<ShotEntry>& Shots()
{
    static const std::vector<ShotEntry> shots = {
        {"boot", true, Boot},
        {"terms", true, Terms},
        {"data-sharing", false, DataSharing},
        {"tutorials", false, Tutorials},
        {"board-smallest", true, BoardSmallest},
        {"board-widest", true, BoardWidest},
        {"board-tallest", true, BoardTallest},
        {"held-hints", true, HeldWithHints},
        {"hidden", false, Hidden},
        {"extra-container", false, ExtraContainer},
        {"add-container-guide", true, AddContainerGuide},
        {"covered-lesson", true, CoveredLesson},
        {"lane-full-warning", true, LaneFullWarning},
        {"skins", false, Skins},
        {"clear", true, Clear},
        {"race-start", true, RaceStart},
        {"race-later", false, RaceLater},
        {"race-hud", true, RaceHud},
        {"race-hud-skip", true, RaceHudAndSkip},
        {"race-win", false, RaceWin},
        {"race-time-out", false, RaceTimeOut},
        {"special-offer", true, SpecialOffer},
        {"home", true, Home},
        {"settings", true, Settings},
        {"skin-screen", true, SkinScreen},
        {"rewards", false, Rewards},
        {"panels", false, Panels},
        {"moves", false, Moves},
        {"reveal", false, Reveal},
        {"stage-clear", false, StageClear},
        {"colour-check", false, ColourCheck},
        {"readme-play", false, ReadmePlay},
        {"readme-shots", false, ReadmeShots},
        {"readme-clear", false, ReadmeClear},
        {"readme-skins", false, ReadmeSkins},
        // The tools' screens (the debug menu's pages and the tool scenes) join here, one entry each.
    };
    return shots;
}

struct Variant
{
    std::string Suffix;
    gallery::Screen Screen;
};
const std::vector<Variant>& Variants()
{
    static const std::vector<Variant> variants = {
        {"", {640, 1136, "", ""}},
        {"-notch", {1080, 2400, "120,60", "-notch"}},
        {"-tablet", {1536, 2048, "", "-tablet"}},
    };
    return variants;
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--list")
    {
        for (const ShotEntry& shot : Shots())
        {
            for (const Variant& variant : Variants())
            {
                if (variant.Suffix.empty() || shot.Main)
                {
                    std::cout << shot.Name << variant.Suffix << "\n";
                }
            }
        }
        return 0;
    }
    if (arguments.size() != 2)
    {
        std::cerr << "usage: tessary-gallery --list | tessary-gallery NAME FOLDER\n";
        return 2;
    }
    for (const ShotEntry& shot : Shots())
    {
        for (const Variant& variant : Variants())
        {
            if (shot.Name + variant.Suffix != arguments[0] || (!variant.Suffix.empty() && !shot.Main))
            {
                continue;
            }
            try
            {
                Session session(variant.Screen, arguments[1]);
                shot.Play(session);
                const int errors = session.Driver().State().value("errors", 0);
                if (errors > 0)
                {
                    std::cerr << arguments[0] << ": " << errors << " error lines on the way\n";
                }
                return 0;
            }
            catch (const std::exception& failure)
            {
                std::cerr << arguments[0] << ": " << failure.what() << "\n";
                return 1;
            }
        }
    }
    std::cerr << "no shot named " << arguments[0] << "\n";
    return 2;
}
