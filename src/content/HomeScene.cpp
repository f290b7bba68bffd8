// The home screen: the sky, a row of pieces hopping on a cream slab, the title, the level, a big start
// button and the settings button; the popup layer, and the presenter that checks the game was booted.
#include "content/Scenes.h"

#include "content/Bouncer.h"
#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/PieceArt.h"
#include "content/PieceTemplates.h"
#include "content/Popups.h"
#include "content/Showcase.h"
#include "content/Theme.h"
#include "data/models/DBModel.h"
#include "engine/motion/StateAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/World.h"
#include "framework/SafeAreaBounds.h"
#include "scenes/home/HomeIconView.h"
#include "scenes/home/HomeScenePresenter.h"
#include "scenes/home/HomeSceneRootView.h"
#include "services/PlayerService.h"

namespace content
{
namespace
{
engine::UiRect& RectOf(engine::Button& button)
{
    return *button.Object().GetComponent<engine::UiRect>();
}

// The pieces' stage: a slab in the middle of the screen with five pieces on it, in the skin the player
// wears; the middle one carries the skin icon view.
engine::SceneObject& MakePieceRow(engine::World& world)
{
    // Wide enough that the whole row fits across the narrowest screens, 9:21 included.
    MakeShowcase(world, 34, 0.5f);

    const int kinds[] = {8, 6, 2, 3, 9};
    const bool saved = data::DBModel::I().Player.PlayerInfo.Value() != nullptr;
    const PieceShape shape = ShapeOfSkin(saved ? services::PlayerService::I().PlayerSkinId() : 0);
    engine::SceneObject* middle = nullptr;
    for (int i = 0; i < 5; ++i)
    {
        engine::SceneObject& piece = world.CreateObject("Piece");
        piece.GetTransform().SetPosition({-2.2f + 1.1f * float(i), 0, 0});
        PieceArt::Build(piece, shape, kinds[i]);
        piece.AddComponent<Bouncer>(0.12f * float(i));
        if (i == 2)
        {
            middle = &piece;
        }
    }
    return *middle;
}
} // namespace

void BuildHomeScene(engine::Scene&)
{
    engine::World& world = engine::World::I();
    engine::SceneObject& iconPiece = MakePieceRow(world);
    MakePopupLayer();

    engine::SceneObject& canvas = Kit::MakeCanvas("Canvas", 0);
    engine::UiRect& safeArea = Kit::MakeSafeArea(canvas);

    engine::UiRect& title = Kit::MakeLabel(safeArea.Object(), "Title", "TESSARY", Theme::TitleSize * 1.4f);
    title.Pin({0.5f, 1}, {600, 140}, {0, -150});
    // A gentle breath of the title, for the screens that ask for it.
    auto& titleAnimation = title.Object().AddComponent<engine::StateAnimator>();
    titleAnimation.AddState(
        "Title",
        engine::ClipBuilder(1.6f).Scale("", {{0, glm::vec3(1)}, {0.8f, glm::vec3(1.06f)}, {1.6f, glm::vec3(1)}}), 0, 1);
    titleAnimation.SetEntryState("Title");

    engine::UiRect& level = Kit::MakeLabel(safeArea.Object(), "level", "", Theme::HeadingSize);
    level.Pin({0.5f, 0}, {500, 70}, {0, 330});
    Kit::LabelOf(level).AutoSize = true;

    engine::Button& start = Kit::MakeButton(safeArea.Object(), "startButton", "PLAY", {340, 128}, Theme::ButtonGreen,
                                            Theme::ButtonGreenLip);
    RectOf(start).Pin({0.5f, 0}, {340, 128}, {0, 170});
    Kit::CaptionOf(start).FontSize = Theme::TitleSize;

    engine::Button& setting =
        MakeIconButton(safeArea.Object(), "setting", "settings", {Theme::TouchTarget, Theme::TouchTarget},
                       Theme::ButtonBlue, Theme::ButtonBlueLip);
    RectOf(setting).Pin({1, 1}, {Theme::TouchTarget, Theme::TouchTarget}, {-20, -27});

    // The second start menu waits in the template, folded away.
    engine::UiRect& adv = engine::UiRect::Create(safeArea.Object(), "startMenuList");
    adv.Pin({0.5f, 0}, {500, 260}, {0, 160});
    engine::UiRect& levelAdv = Kit::MakeLabel(adv.Object(), "levelAdv", "", Theme::BodySize);
    levelAdv.Pin({0.5f, 1}, {480, 60});
    engine::Button& startAdv =
        Kit::MakeButton(adv.Object(), "startButtonAdv", "PLAY", {300, 112}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    RectOf(startAdv).Pin({0.5f, 0}, {300, 112});
    adv.Object().SetActive(false);

    engine::SceneObject& viewObject = world.CreateObject("HomeSceneRootView");
    auto& view = viewObject.AddComponent<scenes::HomeSceneRootView>();
    view._titleAnimation = titleAnimation;
    view._startButton = start;
    view._startButtonAdv = startAdv;
    view._level = Kit::LabelOf(level);
    view._levelAdv = Kit::LabelOf(levelAdv);
    view._setting = setting;
    view._iconView = iconPiece.AddComponent<scenes::HomeIconView>();

    auto& presenter = world.CreateObject("HomeScenePresenter").AddComponent<scenes::HomeScenePresenter>();
    presenter._rootView = view;
}

} // namespace content
