// The stage scene: the sky and the light, the camera rig that camera fitting drives, the input catcher, the
// header (home or back, skin, level, retry, settings), the item bar (reset, undo, extra container, skip)
// with their badges, the finger cursor, the clear confetti, the popup layer and the in-game presenter that
// builds the stage itself from the player's progress.
//
// The board keeps to the middle of the safe area (the camera fit's viewport parameters, 17% to 80% of its
// height); the header sits in the band above it and the item bar in the band below, on every screen from
// 3:4 to 9:21.
#include "content/Scenes.h"

#include <array>
#include <optional>

#include "content/Backdrop.h"
#include "content/InGameParts.h"
#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Popups.h"
#include "content/RaceTemplates.h"
#include "content/SkinPictures.h"
#include "content/Theme.h"
#include "content/TutorialTemplates.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "framework/ApplicationBackgroundObserver.h"
#include "framework/SafeAreaBounds.h"
#include "framework/UIBase.h"
#include "puzzle/Parameter.h"
#include "puzzle/camera/BaseCameraHelper.h"
#include "puzzle/camera/CameraController.h"
#include "puzzle/camera/VirtualCamera.h"
#include "puzzle/input/InGameInputManager.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/tutorial/FingerCanvas.h"
#include "puzzle/views/TessaryRootView.h"
#include "scenes/ingame/ConfettiView.h"
#include "scenes/ingame/InGameModel.h"
#include "scenes/ingame/InGamePresenter.h"
#include "scenes/ingame/InGameView.h"
#include "scenes/ingame/SideButtonsPresenter.h"
#include "scenes/popups/InGamePopups.h"
#include "scenes/race/InGameRaceRanking.h"
#include "scenes/race/RacePresenter.h"
#include "scenes/race/RaceUIPresenter.h"
#include "scenes/skin/SkinSceneAdapter.h"

namespace content
{
namespace
{
// Of the header band and the item bar, canvas units.
constexpr float kHeaderHeight = 150;
constexpr float kItemBarHeight = 140;
constexpr float kButton = 96;
constexpr float kItemButton = 112;
// How far above the item bar's middle the buttons stand that rise over its ends.
constexpr float kRaised = kButton + 24;

engine::UiRect& RectOf(engine::Button& button)
{
    return *button.Object().GetComponent<engine::UiRect>();
}

// Confetti cards in the twelve piece colours, drawn from the emitter's particles; each card keeps the
// colour its start size picked.
void DrawConfetti(engine::ParticleEmitter& emitter)
{
    engine::ParticleRenderer& renderer = engine::DrawEmitter(
        emitter,
        [](const engine::Particle& particle, engine::ParticleSprite& sprite)
        {
            const int pick = static_cast<int>(particle.StartSize * 9973.0f) % Theme::KindCount;
            sprite.Size = {particle.Size, particle.Size * 0.55f};
            sprite.Color = Theme::KindColor(pick + 1);
            sprite.Color.a = particle.Color.a;
            sprite.Rotation = {particle.Rotation * 0.7f, particle.Rotation * 1.3f, particle.Rotation};
        });
    renderer.Facing = engine::ParticleFacing::Free;
}

// Keeps a button of the item bar's left end above the race's standing while that shows, level with the race
// button at the right end, and back in the bar when it goes. Up there its badge moves from the top corner,
// which would reach into the lowest lanes of a wide board, to the middle of its right side.
class AboveTheStanding : public engine::Component
{
public:
    engine::Ref<const scenes::InGameRaceRanking> Standing;
    engine::Ref<engine::UiRect> Badge;
    float Raised = 0;

    void OnFrame() override
    {
        engine::UiRect* rect = Object().GetComponent<engine::UiRect>();
        engine::UiRect* badge = Badge.Get();
        if (!rect || !badge)
        {
            return;
        }
        if (!_rest)
        {
            _rest = Rest{rect->Position.y, badge->AnchorMin, badge->Position};
        }
        const scenes::InGameRaceRanking* standing = Standing.Get();
        const bool raised = standing && standing->Object().ActiveInHierarchy();
        if (raised == _raised)
        {
            return;
        }
        _raised = raised;
        rect->Position.y = raised ? _rest->Height + Raised : _rest->Height;
        raised ? badge->Pin({1, 0.5f}, badge->Size, {20, 0})
               : badge->Pin(_rest->BadgeAnchor, badge->Size, _rest->Badge);
    }

private:
    struct Rest
    {
        float Height;
        glm::vec2 BadgeAnchor;
        glm::vec2 Badge;
    };
    std::optional<Rest> _rest;
    bool _raised = false;
};

} // namespace

namespace
{
// A confetti emitter in the piece colours: a falling shower, or one burst.
engine::ParticleEmitter& MakeConfettiEmitter(engine::SceneObject& parent, const std::string& name, bool shower)
{
    engine::SceneObject& object = parent.CreateChild(name);
    auto& emitter = object.AddComponent<engine::ParticleEmitter>();
    engine::ParticleSettings& settings = emitter.Settings;
    settings.Space = engine::ParticleSpace::World;
    settings.StartRotation = {0, 360};
    settings.RotationSpeed = {-400, 400};
    settings.ColorOverLife = {{0, glm::vec4(1)}, {0.85f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    if (shower)
    {
        settings.Duration = 2;
        settings.Looping = true;
        settings.Rate = 60;
        settings.LifeSeconds = {4, 5.5f};
        settings.StartSpeed = {0.2f, 0.8f};
        settings.StartSize = {0.14f, 0.22f};
        settings.GravityScale = 0.12f;
        settings.StartDelay = 0;
        settings.Shape.Kind = engine::EmitterShapeKind::Box;
        settings.Shape.Size = {10, 0.2f, 3};
        settings.Shape.Direction = {0, -1, 0};
    }
    else
    {
        settings.Duration = 1;
        settings.Looping = false;
        settings.Rate = 0;
        settings.Bursts = {{0, 70, 1, 0.01f}};
        settings.LifeSeconds = {1.6f, 2.4f};
        settings.StartSpeed = {3, 6.5f};
        settings.StartSize = {0.14f, 0.24f};
        settings.GravityScale = 0.45f;
        settings.Shape.Kind = engine::EmitterShapeKind::Sphere;
        settings.Shape.Radius = 0.2f;
    }
    DrawConfetti(emitter);
    return emitter;
}
} // namespace

scenes::ConfettiView& MakeConfetti(engine::SceneObject& camera)
{
    engine::SceneObject& object = camera.CreateChild("Confetti");
    auto& confetti = object.AddComponent<scenes::ConfettiView>();
    engine::ParticleEmitter& shower = MakeConfettiEmitter(object, "Shower", true);
    shower.GetTransform().SetLocalPosition({0, 4.6f, 10});
    confetti._shower = shower;
    for (int i = 0; i < 3; ++i)
    {
        confetti._blasts.emplace_back(MakeConfettiEmitter(object, "Blast " + std::to_string(i), false));
    }
    return confetti;
}

Header MakeHeader(engine::SceneObject& safeArea)
{
    Header header;
    engine::UiRect& band = engine::UiRect::Create(safeArea, "Header");
    band.SetAnchors({0, 1}, {1, 1});
    band.Pivot = {0.5f, 1};
    band.Size = {0, kHeaderHeight};

    engine::UiRect& text = engine::UiRect::Create(band.Object(), "HeaderLevelText");
    text.Pin({0.5f, 0.5f}, {220, 120}, {0, 4});
    header.LevelText = &text.Object().AddComponent<engine::UiGroup>();
    engine::UiRect& stage = Kit::MakeLabel(text.Object(), "stageText", "", Theme::HeadingSize);
    stage.Stretch();
    Kit::LabelOf(stage).LineSpacing = 0.9f;
    header.StageText = &Kit::LabelOf(stage);

    engine::UiRect& buttons = engine::UiRect::Create(band.Object(), "HeaderButtons");
    buttons.Stretch();
    header.Buttons = &buttons.Object().AddComponent<engine::UiGroup>();
    auto place = [&](const std::string& name, std::string_view icon, float x, uint32_t face, uint32_t lip)
    {
        engine::Button& button = MakeIconButton(buttons.Object(), name, icon, {kButton, kButton}, face, lip);
        RectOf(button).Pin({x < 0 ? 1.0f : 0.0f, 0.5f}, {kButton, kButton}, {x, 0});
        return &button;
    };
    // Edge offsets: the outer buttons 20 units in from the screen's sides.
    const float near = 20;
    const float far = near + kButton + 14;
    header.Home = place("HomeButton", "home", near, Theme::ButtonBlue, Theme::ButtonBlueLip);
    header.Back = place("BackToNormalStageButton", "back", near, Theme::ButtonBlue, Theme::ButtonBlueLip);
    header.Back->Object().SetActive(false);
    header.Skin = place("skinBtn", "skin", far, Theme::SkinPurple, 0x33287A);
    header.Retry = place("retryBtn", "retry", -far, Theme::ButtonBlue, Theme::ButtonBlueLip);
    header.Setting = place("settingButton", "settings", -near, Theme::ButtonBlue, Theme::ButtonBlueLip);
    // Shown by the view when the player can afford something new.
    header.Notice = &MakeNoticeDot(header.Skin->Object(), "notiIcon").Object();
    return header;
}

ItemBar MakeItemBar(engine::SceneObject& safeArea)
{
    ItemBar bar;
    engine::UiRect& band = engine::UiRect::Create(safeArea, "ItemBar");
    band.SetAnchors({0, 0}, {1, 0});
    band.Pivot = {0.5f, 0};
    band.Size = {0, kItemBarHeight};

    auto place = [&](const std::string& name, std::string_view icon, float x)
    {
        engine::Button& button =
            MakeIconButton(band.Object(), name, icon, {kItemButton, 104}, Theme::ButtonOrange, Theme::ButtonOrangeLip);
        RectOf(button).Pin({0.5f, 0.5f}, {kItemButton, 104}, {x, 0});
        return &button;
    };
    constexpr float step = 138;
    // The guide to the extra container: a gold ring behind its button, which the root view pulses to half
    // as large again. Made first, so every button and badge of the bar lies over it; at its largest it
    // still keeps inside the bar and short of the undo button.
    engine::UiRect& guide = engine::UiRect::Create(band.Object(), "AddContainerGuideImage");
    guide.Pin({0.5f, 0.5f}, {kItemButton - 12, 92}, {step, 0});
    auto& ring = guide.Object().AddComponent<engine::RoundedRect>();
    ring.Radius = 32;
    ring.Color = {0, 0, 0, 0};
    ring.BorderWidth = 8;
    ring.BorderColor = engine::Rgb(Theme::Gold);
    guide.Object().SetActive(false);
    engine::Button* reset = place("ResetItemButton", "reset", -step);
    engine::Button* revert = place("RevertItemButton", "undo", 0);
    engine::Button* add = place("AddContainerItemButton", "add", step);

    puzzle::TessaryRootView::Parts& parts = bar.Parts;
    parts.AddContainerGuideImage = &guide;
    parts.ResetItemButton = reset;
    parts.RevertItemButton = revert;
    parts.AddContainerItemButton = add;
    engine::UiRect& revertCount = MakeCountBadge(revert->Object(), "RevertItemCountPop");
    parts.RevertItemCountPop = &revertCount;
    parts.RevertItemCount = revertCount.Object().GetComponentInChildren<engine::Label>();
    parts.RevertItemAdPop = &MakeVideoBadge(revert->Object(), "RevertItemAdPop");
    engine::UiRect& addCount = MakeCountBadge(add->Object(), "AddContainerItemCountPop");
    parts.AddContainerItemCountPop = &addCount;
    parts.AddContainerItemCount = addCount.Object().GetComponentInChildren<engine::Label>();
    parts.AddContainerItemAdPop = &MakeVideoBadge(add->Object(), "AddContainerItemAdPop");
    // What the ring points at, said in a ribbon over the bar that comes and goes with the ring. Its right
    // end lines up with the button's, so it stays on the narrowest screen; its bottom clears the buttons'
    // badges and the ring at its largest. Its top is the pin: a board's lowest lanes end above it.
    constexpr glm::vec2 guideTextSize{360, 56};
    engine::UiRect& guideText =
        Kit::MakeRibbon(band.Object(), "AddContainerGuideText", guideTextSize, guideTextSize.y / 2, 4);
    guideText.Pin({0.5f, 1}, guideTextSize, {step + kItemButton / 2 - guideTextSize.x / 2, guideTextSize.y + 16});
    engine::UiRect& guideWords = Kit::MakeLabel(guideText.Object(), "Text", "", Theme::SmallSize);
    guideWords.Stretch(18, 6, 18, 6);
    Kit::LabelOf(guideWords).AutoSize = true;
    guideText.Object().SetActive(false);
    parts.AddContainerGuideText = &Kit::LabelOf(guideWords);

    // The skip waits at the far left until the stage has been retried often enough; the race's standing
    // takes that place while a race runs, and the skip then rises over it.
    engine::Button& skip =
        MakeIconButton(band.Object(), "skipBtn", "skip", {kButton, kButton}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    RectOf(skip).Pin({0, 0.5f}, {kButton, kButton}, {20, 0});
    bar.SkipBadge = &MakeVideoBadge(skip.Object(), "VideoBadge");
    skip.Object().SetActive(false);
    bar.Skip = &skip;
    return bar;
}

namespace
{
struct SideButtons
{
    engine::Button* Skin = nullptr;
    engine::Image* SkinIcon = nullptr;
    engine::Button* Race = nullptr;
    engine::Image* RaceNotice = nullptr;
};

// At the right end of the item bar: the skin button, showing the selected skin's piece, and above it the race
// button, which the race shows when it runs.
SideButtons MakeSideButtons(engine::SceneObject& itemBar)
{
    SideButtons side;
    engine::Button& skin = Kit::MakeButton(itemBar, "skinButton", "", {kButton, kButton}, Theme::SkinPurple, 0x33287A);
    RectOf(skin).Pin({1, 0.5f}, {kButton, kButton}, {-20, 8});
    engine::Label& caption = Kit::CaptionOf(skin);
    engine::SceneObject& face = caption.Object().Parent() ? *caption.Object().Parent() : skin.Object();
    engine::UiRect& icon = engine::UiRect::Create(face, "SkinIcon");
    icon.Pin({0.5f, 0.5f}, {84, 84}, {0, 2});
    side.SkinIcon = &icon.Object().AddComponent<engine::Image>();
    side.SkinIcon->PreserveAspect = true;
    side.Skin = &skin;

    engine::Button& race =
        MakeIconButton(itemBar, "raceButton", "race", {kButton, kButton}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    RectOf(race).Pin({1, 0.5f}, {kButton, kButton}, {-20, kRaised});
    // The view switches the notice through an image, which draws nothing of its own.
    engine::UiRect& notice = MakeNoticeDot(race.Object(), "RaceNotice");
    side.RaceNotice = &notice.Object().AddComponent<engine::Image>();
    side.RaceNotice->Color = {0, 0, 0, 0};
    race.Object().SetActive(false);
    side.Race = &race;
    return side;
}
} // namespace

engine::SceneObject& MakeCameraRig(engine::World& world)
{
    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.Background = engine::Rgb(Theme::SkyBottom);
    cameraObject.AddComponent<puzzle::CameraBrain>();
    // The sky is sized for the widest lens that camera fitting may choose.
    camera.FieldOfView = 100;
    MakeBackdrop(cameraObject, Theme::SkyTop, Theme::SkyBottom);
    camera.FieldOfView = 40;

    engine::SceneObject& playingObject = world.CreateObject("PlayingCamera");
    playingObject.AddComponent<puzzle::VirtualCamera>().Priority = 20;
    playingObject.AddComponent<puzzle::CameraNoise>();
    auto& playing = playingObject.AddComponent<puzzle::PlayingCameraHelper>();

    engine::SceneObject& startObject = world.CreateObject("StartEffectCamera");
    startObject.AddComponent<puzzle::VirtualCamera>().Priority = 10;
    auto& startEffect = startObject.AddComponent<puzzle::BaseCameraHelper>();
    startObject.SetActive(false);

    auto& controller = world.CreateObject("CameraController").AddComponent<puzzle::CameraController>();
    controller.IsDontDestroy = false;
    controller.SetParts(&camera, &playing, &startEffect);
    return cameraObject;
}

engine::UiRect& MakeStageCanvas()
{
    engine::SceneObject& canvas = Kit::MakeCanvas("Canvas", 0);
    // Back-most: a press that no control takes is a tap on the board.
    engine::UiRect& catcher = engine::UiRect::Create(canvas, "UIBase");
    catcher.Stretch();
    catcher.Object().AddComponent<engine::RoundedRect>().Color = {0, 0, 0, 0};
    catcher.Object().AddComponent<framework::UIBase>().IsDontDestroy = false;

    engine::UiRect& controls = engine::UiRect::Create(canvas, "Controls");
    controls.Stretch();
    return controls;
}

StageBase MakeStageBase(engine::World& world)
{
    world.CreateObject("Parameter")
        .AddComponent<puzzle::Parameter>(puzzle::Parameter::LoadData(engine::Resources::FindFile("tuning", {".json"})),
                                         content::MakeTemplateReferences());

    engine::SceneObject& cameraObject = MakeCameraRig(world);
    engine::SceneObject& sun = world.CreateObject("Directional Light");
    auto& light = sun.AddComponent<engine::Light>();
    sun.GetTransform().SetLocalEulerAngles(Theme::SunAngles);

    auto& input = world.CreateObject("InGameInputManager").AddComponent<puzzle::InGameInputManager>();
    input.IsDontDestroy = false;
    return {&cameraObject, &light, &input};
}

void BuildInGameScene(engine::Scene&)
{
    engine::World& world = engine::World::I();

    const StageBase base = MakeStageBase(world);
    engine::SceneObject& cameraObject = *base.Camera;
    engine::Light& light = *base.Sun;

    MakePopupLayer();

    engine::UiRect& controls = MakeStageCanvas();
    auto& controlsGroup = controls.Object().AddComponent<engine::UiGroup>();
    engine::UiRect& safeArea = Kit::MakeSafeArea(controls.Object());
    const Header header = MakeHeader(safeArea.Object());
    ItemBar items = MakeItemBar(safeArea.Object());
    scenes::InGameRaceRanking& raceRanking = MakeRaceRanking(safeArea.Object());
    auto& skipPlace = items.Skip->Object().AddComponent<AboveTheStanding>();
    skipPlace.Standing = raceRanking;
    skipPlace.Badge = items.SkipBadge;
    skipPlace.Raised = kRaised;
    const SideButtons side = MakeSideButtons(*safeArea.Object().Find("ItemBar"));

    // The finger cursor, above the screen's controls.
    engine::SceneObject& fingerCanvas = Kit::MakeCanvas("FingerCanvas", 50);
    engine::UiRect& touchPoint = engine::UiRect::Create(fingerCanvas, "TouchPoint");
    touchPoint.Pin({0, 0}, {10, 10});
    auto& finger = fingerCanvas.AddComponent<puzzle::FingerCanvas>();
    finger.IsDontDestroy = false;
    finger.SetParts(fingerCanvas.GetComponent<engine::Canvas>(), &touchPoint);

    // The board's root view and presenter.
    engine::SceneObject& tessaryObject = world.CreateObject("Tessary");
    auto& rootView = tessaryObject.AddComponent<puzzle::TessaryRootView>();
    items.Parts.DirectionalLight = &light;
    items.Parts.TutorialView = &MakeTutorialView(safeArea, header.Buttons);
    items.Parts.HomeButton = header.Home;
    items.Parts.BackToNormalStageButton = header.Back;
    rootView.SetParts(items.Parts);
    auto& tessary = tessaryObject.AddComponent<puzzle::TessaryPresenter>();
    tessary.SetRootView(&rootView);
    // The add-container guide counts down only while the attempt is undecided.
    tessary.SetStageResultSource([] { return scenes::InGameModel::ResultType(); });

    // The confetti rides in front of the main camera.
    scenes::ConfettiView& confetti = MakeConfetti(cameraObject);

    engine::SceneObject& viewObject = world.CreateObject("InGameView");
    auto& view = viewObject.AddComponent<scenes::InGameView>();
    view._headerButtonsCanvasGroup = *header.Buttons;
    view._headerLevelTextCanvasGroup = *header.LevelText;
    view._stageText = *header.StageText;
    view._skinBtn = *header.Skin;
    view._retryBtn = *header.Retry;
    view._skipBtn = *items.Skip;
    view._settingButton = *header.Setting;
    view._notiIcon = header.Notice;
    view._confettiView = confetti;
    view._controlsCanvasGroup = controlsGroup;

    // The question before leaving a special stage is the scene's own popup.
    puzzle::TessaryPresenter::SetAskGoToHomePopupInit(
        [](framework::BasePopup& popup, const std::string& description, const std::string& confirm)
        {
            if (auto* ask = dynamic_cast<scenes::AskGoToHomePopup*>(&popup))
            {
                ask->Init(description, confirm);
            }
            else
            {
                popup.Init();
            }
        });

    engine::SceneObject& raceObject = world.CreateObject("Race");
    raceObject.AddComponent<scenes::RaceUIPresenter>()._inGameRaceRanking = raceRanking;
    auto& race = raceObject.AddComponent<scenes::RacePresenter>();
    race._view = view;
    // The skin screen's door, the side buttons and the blocker that keeps presses away while the screen
    // opens and closes.
    world.CreateObject("SkinSceneAdapter").AddComponent<scenes::SkinSceneAdapter>().IsDontDestroy = false;
    engine::SceneObject& blockerCanvas = Kit::MakeCanvas("BlockerCanvas", 60);
    engine::UiRect& blocker = engine::UiRect::Create(blockerCanvas, "WholeRaycastBlocker");
    blocker.Stretch();
    auto& blockerImage = blocker.Object().AddComponent<engine::Image>();
    blockerImage.Color = {0, 0, 0, 0};
    blocker.Object().SetActive(false);
    auto& sideButtons = world.CreateObject("SideButtonsPresenter").AddComponent<scenes::SideButtonsPresenter>();
    sideButtons.IsDontDestroy = false;
    sideButtons._skinButton = *side.Skin;
    sideButtons._skinButtonIcon = *side.SkinIcon;
    sideButtons._raceButton = *side.Race;
    sideButtons._raceButtonNoti = *side.RaceNotice;
    sideButtons._wholeRaycastBlocker = blockerImage;
    sideButtons._view = view;
    MakeSkinPictureStudio();

    engine::SceneObject& presenterObject = world.CreateObject("InGamePresenter");
    auto& background = presenterObject.AddComponent<framework::ApplicationBackgroundObserver>();
    auto& presenter = presenterObject.AddComponent<scenes::InGamePresenter>();
    presenter._tessaryPresenter = tessary;
    presenter._view = view;
    presenter._applicationBackgroundObserver = background;
    presenter._racePresenter = race;
}

} // namespace content
