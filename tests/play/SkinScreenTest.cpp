// The skins played through the driver: the board dressed in each skin, the gift bar filled
// over clears and declined, the unlocked skin owned by video on the skin screen and chosen, the pages swiped,
// the side icon and the pieces following the choice, and the reward popups with their previews.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "content/PieceArt.h"
#include "data/models/DBModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Pager.h"
#include "engine/ui/UiRect.h"
#include "framework/Global.h"
#include "framework/managers/LKPopupManager.h"
#include "play/StageSceneFixture.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceSkinView.h"
#include "puzzle/views/PieceView.h"
#include "scenes/boot/OfflinePopupBehaviour.h"
#include "scenes/ingame/SideButtonsPresenter.h"
#include "scenes/popups/ClearPopup.h"
#include "scenes/popups/RewardPopups.h"
#include "scenes/skin/SkinPresenter.h"
#include "scenes/skin/SkinSceneAdapter.h"
#include "services/FingerTutorialService.h"
#include "services/PlayerService.h"
#include "services/RaceService.h"
#include "services/ServiceFixtures.h"
#include "services/SkinService.h"
#include "services/StageClearGiftService.h"
#include "services/WordService.h"
#include "support/BoardState.h"
#include "support/Driver.h"
#include "support/StageRules.h"

namespace
{
using play_tests::Board;

class SkinPlay : public play_tests::StageSceneTest
{
protected:
    // The side skin button from the first stage on, stored so that the boot keeps it; the stage is one past
    // the tutorials.
    static void ShowSideSkinButtonFromTheStart(int stage)
    {
        service_tests::ServiceEnvironment::SetParameter("show_skin_buttons_stage", 1);
        ASSERT_TRUE(data::DBModel::I().Game.Parameter.SaveAll());
        while (services::PlayerService::I().CurrentStageNum() < stage)
        {
            services::PlayerService::I().InCreaseCurrentStageNum();
        }
    }

    static scenes::SkinPresenter* SkinScreen() { return engine::World::I().FindObjectOfType<scenes::SkinPresenter>(); }
    static scenes::SideButtonsPresenter* Side() { return scenes::SideButtonsPresenter::I(); }

    // The shape every piece on the board wears, by its body's mesh; empty when they differ.
    static std::optional<content::PieceShape> BoardShape()
    {
        std::optional<content::PieceShape> shape;
        for (const auto& piece : Tessary()->Model()->Pieces)
        {
            const puzzle::PieceSkinView* skin = piece->View()->Skin();
            const engine::SceneObject* body = skin ? skin->Object().Find("Sway/Pose/Body") : nullptr;
            const engine::MeshRenderer* renderer = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
            if (!renderer)
            {
                return std::nullopt;
            }
            std::optional<content::PieceShape> found;
            for (int s = 0; s < content::PieceShapeCount; ++s)
            {
                if (content::PieceArt::Body(static_cast<content::PieceShape>(s)) == renderer->Mesh)
                {
                    found = static_cast<content::PieceShape>(s);
                }
            }
            if (!found || (shape && *shape != *found))
            {
                return std::nullopt;
            }
            shape = found;
        }
        return shape;
    }

    // Taps the control of that name that lies on the screen now; `nth` counts those of the same name (the
    // cells of a page) in their order.
    bool Tap(const std::string& name, int nth = 0)
    {
        for (const testing_support::Driver::Control& control : _driver->Controls())
        {
            const glm::vec2 centre = control.Bounds.Center();
            if (control.Name == name && centre.x > 0 && centre.x < 640 && centre.y > 0 && centre.y < 1136 && nth-- == 0)
            {
                _driver->TapAt(centre.x, centre.y);
                return true;
            }
        }
        return false;
    }
    // Taps the cell that shows `skinId`, among the six of the page on show.
    bool TapCell(int skinId) { return Tap("skinBtn", (skinId - 1) % 6); }
};

TEST_F(SkinPlay, EverySkinDressesTheWholeBoardInAShapeOfItsOwn)
{
    Open();
    ASSERT_NE(Tessary()->Model(), nullptr);
    services::SkinService& skins = services::SkinService::I();
    const std::vector<data::game::SkinDTO> catalogue = skins.GetAllSkins();
    // Every shape of the art has its skin in the master.
    ASSERT_EQ(catalogue.size(), static_cast<size_t>(content::PieceShapeCount));
    std::set<content::PieceShape> shapes;
    for (const data::game::SkinDTO& skin : catalogue)
    {
        // Every kind has its template under the master's name, near the triangle budget.
        for (int kind = 1; kind <= 12; ++kind)
        {
            const std::optional<data::game::SkinPieceDTO> row = skins.GetSkinPiece(skin.SkinId, kind);
            ASSERT_TRUE(row) << skin.SkinId << "/" << kind;
            const engine::Template* piece = puzzle::PieceView::LoadSkinPieceTemplate(skin.SkinId, kind);
            ASSERT_NE(piece, nullptr) << row->Name;
            engine::World::I().Destroy(engine::Resources::Instantiate(*piece));
        }
        Tessary()->UpdateSkin(skin.SkinId);
        _driver->Frames(3);
        const std::optional<content::PieceShape> shape = BoardShape();
        ASSERT_TRUE(shape) << "skin " << skin.SkinId;
        shapes.insert(*shape);
        // A whole piece, its body with the face and its largest emblem, near 500 triangles.
        int emblem = 0;
        for (int kind = 1; kind <= content::Theme::KindCount; ++kind)
        {
            emblem = std::max(emblem, content::PieceArt::EmblemMesh(content::Theme::Kind(kind).Mark)->TriangleCount());
        }
        const int triangles = content::PieceArt::Body(*shape)->TriangleCount() + emblem;
        std::printf("skin %d: %d triangles (body %d)\n", skin.SkinId, triangles,
                    content::PieceArt::Body(*shape)->TriangleCount());
        EXPECT_LE(triangles, 600) << skin.SkinId;
        Screenshot("board-skin" + std::to_string(skin.SkinId));
    }
    EXPECT_EQ(shapes.size(), catalogue.size());
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
}

TEST_F(SkinPlay, AGiftDeclinedOnTheClearIsOwnedByVideoOnTheSkinScreenAndDressesTheBoard)
{
    ShowSideSkinButtonFromTheStart(8);
    auto rows = data::DBModel::I().Game.Stage.Values();
    for (auto& row : rows)
    {
        row.GiftProgressRate = 0.3f;
    }
    service_tests::ServiceEnvironment::SetRows(data::DBModel::I().Game.Stage, rows);
    ASSERT_TRUE(data::DBModel::I().Game.Stage.SaveAll());
    services::PlayerService::I().SetCurrentGiftProgress(0.5f);
    services::SkinService& skins = services::SkinService::I();
    const std::optional<int> gift =
        services::StageClearGiftService::I().FindNextSkinGiftId(skins.GetAllUnlockedSkinIds());
    ASSERT_TRUE(gift);
    Open();

    // Two clears fill the bar; the second unlocks the gift, which the player declines.
    for (int clear = 0; clear < 2; ++clear)
    {
        Solve();
        ASSERT_TRUE(WaitFor([] { return engine::World::I().FindObjectOfType<scenes::ClearPopup>() != nullptr; }));
        _driver->Frames(90);
        const bool claim = engine::World::I().FindObjectOfType<scenes::ClearPopup>()->ShouldShowClaimButton();
        EXPECT_EQ(claim, clear == 1);
        if (claim)
        {
            Screenshot("clear-gift");
        }
        // After the clear the skin buttons open nothing.
        EXPECT_FALSE(Tap("skinButton"));
        ASSERT_TRUE(Tap(claim ? "nextButtonWithClaim" : "nextButtonWithoutClaim"));
        _driver->Frames(40);
        ASSERT_NE(Tessary()->Model(), nullptr);
    }
    EXPECT_TRUE(skins.IsUnlocked(*gift));
    EXPECT_FALSE(skins.IsAcquired(*gift));
    EXPECT_EQ(BoardShape(), content::PieceShape::Jelly);

    // The side button opens the screen over the stage, on the page of the selected skin.
    ASSERT_TRUE(Tap("skinButton"));
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60));
    _driver->Frames(10);
    EXPECT_TRUE(Side()->_wholeRaycastBlocker->Object().ActiveSelf());
    auto* pager = engine::World::I().FindObjectOfType<engine::Pager>();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->Count(), 3);
    EXPECT_EQ(pager->Selected(), 0);
    Screenshot("skin-page1");

    // A second request changes nothing.
    const size_t errorsBefore = _environment.Errors().size();
    EXPECT_FALSE(scenes::SkinSceneAdapter::I()->OpenSkinScene());
    ASSERT_EQ(_environment.Errors().size(), errorsBefore + 1);
    EXPECT_NE(_environment.Errors().back().find("OpenSkinScene: すでに表示中です"), std::string::npos);

    // The gift's cell carries the video badge; the video owns it, the selection stays.
    ASSERT_TRUE(TapCell(*gift));
    _driver->Frames(8);
    Screenshot("skin-confetti");
    _driver->Frames(30);
    EXPECT_TRUE(skins.IsAcquired(*gift));
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), 1);
    ASSERT_NE(SkinScreen(), nullptr);
    Screenshot("skin-owned");

    // Swiping turns the pages; the list ends at the third.
    for (int page = 1; page <= 3; ++page)
    {
        _driver->Drag(520, 560, 120, 560);
        _driver->Frames(40);
        EXPECT_EQ(pager->Selected(), std::min(page, 2));
        if (page < 3)
        {
            Screenshot("skin-page" + std::to_string(page + 1));
        }
    }
    _driver->Drag(120, 560, 520, 560);
    _driver->Frames(40);
    _driver->Drag(120, 560, 520, 560);
    _driver->Frames(40);
    EXPECT_EQ(pager->Selected(), 0);

    // Choosing the owned gift closes the screen, stores it and dresses the board; the icon follows at once.
    ASSERT_TRUE(TapCell(*gift));
    _driver->Frames(2);
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), *gift);
    EXPECT_EQ(Side()->_skinButtonIcon->Source.Source, skins.LoadSideButtonImage(*gift).Source);
    _driver->Frames(30);
    EXPECT_EQ(SkinScreen(), nullptr);
    EXPECT_FALSE(Side()->_wholeRaycastBlocker->Object().ActiveSelf());
    const std::optional<content::PieceShape> shape = BoardShape();
    ASSERT_TRUE(shape);
    EXPECT_NE(*shape, content::PieceShape::Jelly);
    Screenshot("board-after-choice");

    // The gift's picture on the clear, the thumbnails and the icon all load without an error line: the one
    // error is the refused second opening.
    EXPECT_EQ(_driver->State()["errors"], 1) << _environment.AllErrors();
    const std::vector<std::string> events = _environment.Events("analytics");
    for (const std::string name : {"ClaimSkin:SkinList:", "ClaimAnySkin", "SelectSkin:"})
    {
        EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                                [&](const std::string& event) { return event.find(name) != std::string::npos; }))
            << name;
    }
}

TEST_F(SkinPlay, BackKeepsTheSkinAndAStoredSkinOutsideTheCatalogueOpensOnTheDefault)
{
    ShowSideSkinButtonFromTheStart(8);
    services::SkinService::I().CreatePlayerSkin(1, true);
    services::SkinService::I().CreatePlayerSkin(3, true);
    services::PlayerService::I().SetPlayerSkinId(99);
    Open();
    int closes = 0;
    int lastId = 0;
    scenes::SkinSceneAdapter::I()->OnCloseAsObservable().Subscribe(
        [&](int id)
        {
            ++closes;
            lastId = id;
        });
    // The header's button opens it on the default skin; Back closes it once, with that skin.
    ASSERT_TRUE(Tap("skinBtn"));
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60));
    EXPECT_EQ(SkinScreen()->Model()->Skin().SkinId, 1);
    EXPECT_FALSE(Side()->_wholeRaycastBlocker->Object().ActiveSelf());
    ASSERT_TRUE(Tap("BackBtn"));
    _driver->Frames(30);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(lastId, 1);
    EXPECT_EQ(SkinScreen(), nullptr);
    // The stored choice, which named no skin, is now the default.
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), 1);

    // Opened again by the header, the choice of skin 3 still moves the side icon and dresses the board.
    ASSERT_TRUE(Tap("skinBtn"));
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60));
    _driver->Frames(5);
    ASSERT_TRUE(TapCell(3));
    _driver->Frames(20);
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), 3);
    EXPECT_EQ(Side()->_skinButtonIcon->Source.Source, services::SkinService::I().LoadSideButtonImage(3).Source);
    EXPECT_EQ(BoardShape(), content::PieceShape::Block);
    // The side button opens it too, and takes the blocker down one frame after the close.
    ASSERT_TRUE(Tap("skinButton"));
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60));
    EXPECT_EQ(SkinScreen()->Model()->Skin().SkinId, 3);
    ASSERT_TRUE(Tap("BackBtn"));
    EXPECT_TRUE(Side()->_wholeRaycastBlocker->Object().ActiveSelf());
    _driver->Frames(2);
    EXPECT_FALSE(Side()->_wholeRaycastBlocker->Object().ActiveSelf());
    EXPECT_EQ(closes, 3);
}

// What the stage hands the skin screen for behind its list is copied there, each made again from its template,
// and the copies go with the screen.
TEST_F(SkinPlay, TheBackgroundObjectsAreCopiedBehindTheSkinScreenAndGoWithIt)
{
    ShowSideSkinButtonFromTheStart(8);
    Open();
    engine::Resources::RegisterTemplate("Prefabs/Backdrop",
                                        [](engine::SceneObject* parent) -> engine::SceneObject&
                                        {
                                            engine::SceneObject& root =
                                                engine::World::I().CreateObject("Backdrop", parent);
                                            root.AddComponent<engine::MeshRenderer>().Mesh =
                                                std::make_shared<engine::Mesh>();
                                            return root;
                                        });
    engine::SceneObject& backdrop =
        engine::Resources::Instantiate(*engine::Resources::FindTemplate("Prefabs/Backdrop"));
    backdrop.GetTransform().SetPosition({1, 2, 3});
    engine::SceneObject& bare = engine::World::I().CreateObject("Bare");
    scenes::SkinSceneAdapter::I()->SetSkinBackgroundObjects({backdrop, bare});
    auto backdrops = []
    {
        std::vector<engine::SceneObject*> found;
        for (engine::MeshRenderer* renderer : engine::World::I().FindObjectsOfType<engine::MeshRenderer>())
        {
            if (renderer->Object().Name() == "Backdrop")
            {
                found.push_back(&renderer->Object());
            }
        }
        return found;
    };
    const size_t errorsBefore = _environment.Errors().size();

    ASSERT_TRUE(Tap("skinBtn"));
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60));
    const std::vector<engine::SceneObject*> shown = backdrops();
    ASSERT_EQ(shown.size(), 2u);
    engine::SceneObject* copy = shown[0] == &backdrop ? shown[1] : shown[0];
    const engine::Camera* skinCamera = copy->GetTransform().Parent()
                                           ? copy->GetTransform().Parent()->Object().GetComponent<engine::Camera>()
                                           : nullptr;
    ASSERT_NE(skinCamera, nullptr);
    EXPECT_NE(skinCamera, engine::Camera::Main());
    const glm::vec3 expected = engine::Camera::Main()->GetTransform().InverseTransformPoint({1, 2, 3});
    EXPECT_LT(glm::distance(copy->GetTransform().LocalPosition(), expected), 1e-4f);
    ASSERT_EQ(_environment.Errors().size(), errorsBefore + 1);
    EXPECT_NE(_environment.Errors().back().find("Bare was not made from a template"), std::string::npos);

    ASSERT_TRUE(Tap("BackBtn"));
    _driver->Frames(30);
    ASSERT_EQ(SkinScreen(), nullptr);
    EXPECT_EQ(backdrops(), std::vector<engine::SceneObject*>{&backdrop});
}

// Leaving a special stage whose question was answered after the skin screen opened over it goes back to a
// normal stage, with the skin screen closed: not to the skin screen alone, whose Back would have nothing to
// go back to.
TEST_F(SkinPlay, LeavingASpecialStageUnderTheSkinScreenReturnsToANormalStage)
{
    ShowSideSkinButtonFromTheStart(8);
    services::PlayerService::I().SetSpecialLevelFlag(true);
    Open();
    ASSERT_TRUE(Tessary()->Model()->PuzzleDTO().IsSpecialStage());
    ASSERT_TRUE(Tap("BackToNormalStageButton"));
    ASSERT_TRUE(WaitFor([] { return PopupCount() == 1; }, 60));
    ASSERT_TRUE(scenes::SkinSceneAdapter::I()->OpenSkinScene());
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60));
    _driver->Frames(30);
    ASSERT_TRUE(Tap("yesBtn"));
    ASSERT_TRUE(WaitFor([] { return Tessary() && Tessary()->Model() && SkinScreen() == nullptr; }, 240));
    _driver->Frames(30);
    EXPECT_EQ(_driver->State()["scenes"], nlohmann::json::array({"InGame"}));
    EXPECT_FALSE(services::PlayerService::I().IsSpecialLevel());
    EXPECT_FALSE(Tessary()->Model()->PuzzleDTO().IsSpecialStage());
}

// Plays the board by taps up to the put that solves it and returns once that put is tapped: the model is
// solved then, and its last piece still on its way.
static void PlayToTheLastPut(testing_support::Driver& driver)
{
    testing_support::TouchPlan plan;
    const auto board = [] { return testing_support::PlayBoardOf(testing_support::BoardState()); };
    for (int moves = 0; moves < 200; ++moves)
    {
        const std::optional<testing_support::Touch> move = plan.Next(board());
        ASSERT_TRUE(move) << "the board has no solution: " << testing_support::BoardState().dump();
        ASSERT_TRUE(driver.TapContainer(move->first));
        driver.Frames(20);
        ASSERT_TRUE(driver.TapContainer(move->second));
        if (testing_support::IsSolved(board()))
        {
            return;
        }
        driver.Frames(70);
    }
    FAIL() << "the board was not solved in 200 moves";
}

// The header's skin button released in the very frame in which the last piece lands: the skin screen
// opens, and the clear is saved all the same and its popup comes over the screen; Next goes on to the next
// stage. The frame of the landing is measured on a first play of the same stage.
TEST_F(SkinPlay, TheSkinButtonPressedAsTheLastPieceLandsLosesNoClear)
{
    ShowSideSkinButtonFromTheStart(8);
    const int stage = services::PlayerService::I().CurrentStageNum();
    Open();
    PlayToTheLastPut(*_driver);
    int flight = 0;
    while (flight < 300 && !Tessary()->IsGameClear())
    {
        _driver->Frames(1);
        ++flight;
    }
    ASSERT_GE(flight, 3);
    ASSERT_TRUE(Tessary()->IsGameClear());
    _driver.reset();
    // The same stage again, as if that clear had not been.
    auto& info = data::DBModel::I().Player.PlayerInfo;
    (*info.Cache)[0].CurrentStageNum = stage;
    ASSERT_TRUE(info.SaveAll());

    Open();
    PlayToTheLastPut(*_driver);
    const testing_support::Driver::Control button = [&]
    {
        for (const testing_support::Driver::Control& control : _driver->Controls())
        {
            if (control.Name == "skinBtn")
            {
                return control;
            }
        }
        return testing_support::Driver::Control{};
    }();
    ASSERT_EQ(button.Name, "skinBtn");
    _driver->Frames(flight - 2);
    _driver->Press(button.Bounds.Center().x, button.Bounds.Center().y);
    ASSERT_FALSE(Tessary()->IsGameClear()) << "the landing came early";
    _driver->Release(button.Bounds.Center().x, button.Bounds.Center().y);
    ASSERT_TRUE(Tessary()->IsGameClear());
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), stage + 1);
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 10)) << "the skin button did nothing";
    ASSERT_TRUE(WaitFor([] { return engine::World::I().FindObjectOfType<scenes::ClearPopup>() != nullptr; }));
    _driver->Frames(90);
    Screenshot("clear-over-skin-screen");
    ASSERT_TRUE(Tap("nextButtonWithoutClaim") || Tap("nextButtonWithClaim"));
    ASSERT_TRUE(WaitFor([] { return SkinScreen() == nullptr && Tessary() && Tessary()->Model(); }));
    _driver->Frames(30);
    EXPECT_EQ(_driver->State()["scenes"], nlohmann::json::array({"InGame"}));
    EXPECT_FALSE(Tessary()->IsGameClear());
    EXPECT_EQ(PopupCount(), 0);
}

// A master that lists no skin: the screen opens on an empty list, and Back still closes it with the stored
// choice, from either button; the side button's blocker comes down.
TEST_F(SkinPlay, WithNoSkinInTheCatalogueBackStillClosesTheScreen)
{
    ShowSideSkinButtonFromTheStart(8);
    services::SkinService::I().CreatePlayerSkin(1, true);
    services::SkinService::I().CreatePlayerSkin(3, true);
    services::PlayerService::I().SetPlayerSkinId(3);
    for (data::game::SkinDTO& row : *data::DBModel::I().Game.Skin.Cache)
    {
        row.IsVisible = 0;
    }
    ASSERT_TRUE(data::DBModel::I().Game.Skin.SaveAll());
    Open();
    ASSERT_TRUE(services::SkinService::I().GetAllSkins().empty());
    std::vector<int> closes;
    scenes::SkinSceneAdapter::I()->OnCloseAsObservable().Subscribe([&](int id) { closes.push_back(id); });
    for (const std::string button : {"skinBtn", "skinButton"})
    {
        ASSERT_TRUE(Tap(button)) << button;
        ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60)) << button;
        _driver->Frames(5);
        ASSERT_TRUE(Tap("BackBtn")) << button;
        _driver->Frames(5);
        EXPECT_EQ(SkinScreen(), nullptr) << button;
        EXPECT_FALSE(Side()->_wholeRaycastBlocker->Object().ActiveSelf()) << button;
    }
    EXPECT_EQ(closes, (std::vector<int>{3, 3}));
    EXPECT_EQ(services::PlayerService::I().PlayerSkinId(), 3);
    EXPECT_TRUE(Tap("skinBtn")) << "the header's button takes presses again";
}

// The network watchdog's popup, opened in the frame in which Back closes the skin screen, stays over the
// game until its Yes.
TEST_F(SkinPlay, AnOfflinePopupOpenedAsTheSkinScreenClosesStaysUntilItsYes)
{
    ShowSideSkinButtonFromTheStart(8);
    Open();
    ASSERT_TRUE(Tap("skinBtn"));
    ASSERT_TRUE(WaitFor([] { return SkinScreen() != nullptr; }, 60));
    _driver->Execute("network off");
    // The watchdog's check falls just after Back, in the same frame.
    SkinScreen()->_view->BackBtn->OnClick().Subscribe(
        *SkinScreen(), [] { scenes::boot::OfflinePopupBehaviour::I()->ShowPopupWhileNetworkUnreachable(); });
    ASSERT_TRUE(Tap("BackBtn"));
    _driver->Frames(30);
    EXPECT_EQ(SkinScreen(), nullptr);
    ASSERT_NE(scenes::boot::OfflinePopupBehaviour::I()->OfflinePopup(), nullptr);
    EXPECT_EQ(PopupCount(), 1);
    _driver->Execute("network on");
    ASSERT_TRUE(Tap("yesBtn"));
    _driver->Frames(30);
    EXPECT_EQ(scenes::boot::OfflinePopupBehaviour::I()->OfflinePopup(), nullptr);
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(SkinPlay, TheRewardPopupsShowTheirPreviewsAndLetTheTextureGoOnHide)
{
    ShowSideSkinButtonFromTheStart(8);
    Open();
    framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    const data::game::SkinDTO skin = *services::SkinService::I().GetSkinDTO(2);
    struct Kind
    {
        framework::Popup Type;
        std::string Name;
    };
    for (const Kind& kind :
         {Kind{framework::Popup::NormalSkinPopup, "normal-skin"},
          Kind{framework::Popup::SpecialSkinPopup, "special-skin"}, Kind{framework::Popup::ItemPopup, "item"},
          Kind{framework::Popup::SelectBoxPopup, "select-box"}})
    {
        framework::BasePopup* popup = popups->Create<framework::BasePopup>(kind.Type);
        ASSERT_NE(popup, nullptr) << kind.Name;
        scenes::RenderTexturePreview* preview = nullptr;
        if (auto* normal = dynamic_cast<scenes::NormalSkinPopup*>(popup))
        {
            normal->Init(skin);
            preview = &normal->Preview;
        }
        else if (auto* special = dynamic_cast<scenes::SpecialSkinPopup*>(popup))
        {
            special->Init(skin, nullptr);
            preview = &special->Preview;
        }
        else if (auto* item = dynamic_cast<scenes::ItemPopup*>(popup))
        {
            item->Init(skin);
            preview = &item->Preview;
        }
        else if (auto* box = dynamic_cast<scenes::SelectBoxPopup*>(popup))
        {
            box->Init(skin);
            preview = &box->Preview;
            int coins = 0;
            for (size_t i = 0; i < box->_boxCells.size(); ++i)
            {
                box->_boxCells[i]->Init(
                    i == 4 ? 0 : 10 * static_cast<int>(i + 1), [&coins] { ++coins; }, skin);
                box->_boxCells[i]->SetSkin(preview->_renderTexture);
            }
        }
        ASSERT_NE(preview, nullptr) << kind.Name;
        ASSERT_NE(preview->_renderTexture, nullptr);
        EXPECT_EQ(preview->_renderTexture->Width(), 1024);
        popup->Show();
        _driver->Frames(40);
        Screenshot("reward-" + kind.Name);
        bool releasedAtHide = false;
        popup->OnHide().Subscribe(*popup, [&] { releasedAtHide = preview->_renderTexture == nullptr; });
        popup->Hide();
        _driver->Frames(30);
        EXPECT_TRUE(releasedAtHide) << kind.Name;
        EXPECT_EQ(popups->PopupCount(), 0);
    }
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
}

TEST_F(SkinPlay, TheBoxPickSpendsItsKeysOpensEachBoxOnceAndDropsTheRetryAfterTwo)
{
    ShowSideSkinButtonFromTheStart(8);
    Open();
    auto* box = framework::LKPopupManager::Instance()->Create<scenes::SelectBoxPopup>(framework::Popup::SelectBoxPopup);
    ASSERT_NE(box, nullptr);
    const data::game::SkinDTO skin = *services::SkinService::I().GetSkinDTO(2);
    box->Init(skin);
    for (const auto& cell : box->_boxCells)
    {
        cell->Init(50, nullptr, skin);
    }
    box->Show();
    _driver->Frames(30);

    // A box opens once: a second tap adds nothing.
    services::PlayerService& player = services::PlayerService::I();
    const int before = player.Coin();
    // The boxes share their field's name with the debug menu's button: the first box by its place.
    const glm::vec2 firstBox = box->_boxCells[0]->Object().GetComponent<engine::UiRect>()->ScreenBounds().Center();
    for (int tap = 0; tap < 2; ++tap)
    {
        _driver->TapAt(firstBox.x, firstBox.y);
        _driver->Frames(30);
    }
    EXPECT_EQ(player.Coin(), before + 50);

    auto keysShown = [box]
    {
        int shown = 0;
        for (const auto& key : box->_keyCells)
        {
            shown += key->_onKey->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    for (int round = 0; round < 3; ++round)
    {
        for (int k = 0; k < 3; ++k)
        {
            box->DecreaseKey();
        }
        EXPECT_EQ(keysShown(), 0);
        EXPECT_TRUE(box->_btnGroup->Object().ActiveSelf());
        EXPECT_TRUE(std::none_of(box->_boxCells.begin(), box->_boxCells.end(),
                                 [](const auto& cell) { return cell->_btn->Interactable; }));
        // The retry goes once two retries have been used.
        EXPECT_EQ(box->_retryKeyBtn->Object().Parent()->ActiveSelf(), round < 2);
        // A key more than there are changes nothing.
        box->DecreaseKey();
        EXPECT_EQ(box->KeyCount(), 0);
        if (round < 2)
        {
            box->ResetKey();
            EXPECT_EQ(keysShown(), 3);
        }
    }
    EXPECT_EQ(box->RetryCount(), 2);
    _driver->Frames(30);
    Screenshot("reward-select-box-done");
}

} // namespace
