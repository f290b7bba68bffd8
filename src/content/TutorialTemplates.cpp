#include "content/TutorialTemplates.h"

#include <array>
#include <string>

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Theme.h"
#include "engine/render/Camera.h"
#include "engine/render/GreyOut.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/SafeAreaBounds.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "puzzle/tutorial/TutorialView.h"

namespace content
{
namespace
{
engine::SceneObject& BuildFingerTutorial(engine::SceneObject* parent)
{
    engine::SceneObject& root =
        parent ? parent->CreateChild("FingerTutorial") : engine::World::I().CreateObject("FingerTutorial");
    auto& tutorial = root.AddComponent<puzzle::FingerTutorial>();

    engine::SceneObject& canvasObject = root.CreateChild("Canvas");
    auto& canvasRect = canvasObject.AddComponent<engine::UiRect>();
    canvasRect.SetAnchors(glm::vec2(0), glm::vec2(1));
    canvasRect.Size = glm::vec2(0);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // Over the board, under the popups.
    canvas.SortOrder = 50;
    canvasObject.AddComponent<engine::CanvasFit>();
    // Screens wider than the reference keep its height instead of its width, so that nothing runs off them.
    canvasObject.AddComponent<framework::WideScreenResize>();

    // A pointing hand whose fingertip is the carrier's centre, over a soft ring where it touches; the carrier's
    // own image draws nothing.
    engine::UiRect& handRect = engine::UiRect::Create(canvasObject, "Hand");
    handRect.Size = {84, 84};
    handRect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    auto& hand = handRect.Object().AddComponent<engine::Image>();
    hand.Color = glm::vec4(0);
    engine::UiRect& ringRect = engine::UiRect::Create(handRect.Object(), "Ring");
    ringRect.Size = {56, 56};
    ringRect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    auto& ring = ringRect.Object().AddComponent<engine::RoundedRect>();
    ring.Radius = 28;
    ring.Color = {1, 1, 1, 0.45f};
    ring.BorderWidth = 4;
    ring.BorderColor = {0.17f, 0.14f, 0.31f, 0.5f};
    // The fingertip sits at (38, 8) of the picture's 100 x 100. The hand hangs upside down from above the
    // lane, so that it points at the top piece without covering it.
    engine::Image& finger = MakeIcon(handRect.Object(), "hand", 120);
    finger.Object().GetComponent<engine::UiRect>()->Position = {-120 * 0.12f, 120 * 0.42f};
    finger.GetTransform().SetLocalEulerAngles({0, 0, 180});
    // The hand points at the lane to touch, so it must let that touch through.
    hand.RaycastTarget = false;
    ring.RaycastTarget = false;
    finger.RaycastTarget = false;
    handRect.Object().SetActive(false);

    engine::SceneObject& cameraObject = root.CreateChild("FocusCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.Clear = engine::ClearMode::Nothing;

    engine::SceneObject& volume = root.CreateChild("GrayOut");
    auto& greyOut = volume.AddComponent<engine::GreyOut>();

    tutorial.SetParts({.Canvas = &canvas, .Hand = &hand, .Camera = &camera, .PostProcessVolume = &greyOut});
    return root;
}
// One container's hint while a piece is held: a green tick or a red cross badge over the lane's opening, or
// the word "Full!" dropping in over it.
engine::SceneObject& BuildTutorialIcon(engine::SceneObject* parent)
{
    engine::SceneObject& root =
        parent ? parent->CreateChild("TutorialIcon") : engine::World::I().CreateObject("TutorialIcon");
    auto& rect = root.AddComponent<engine::UiRect>();
    rect.Pin(glm::vec2(0.5f), {76, 76});
    auto& hint = root.AddComponent<puzzle::TutorialContainerInfomationIcon>();

    engine::Image& icon = MakeIcon(root, "hint-yes", 64);
    icon.RaycastTarget = false;
    // Narrow enough for the narrowest lanes, so neighbours' notices never run into each other.
    engine::UiRect& full = Kit::MakeLabel(root, "FullText", "Full!", Theme::SmallSize);
    full.Pin(glm::vec2(0.5f), {76, 40});
    Kit::LabelOf(full).AutoSize = true;
    Kit::LabelOf(full).Wrap = false;
    Kit::LabelOf(full).RaycastTarget = false;
    hint.SetParts(engine::Sprite::Load("BuildIn/Sprites/Icons/hint-yes@128x128"),
                  engine::Sprite::Load("BuildIn/Sprites/Icons/hint-no@128x128"), &icon, &Kit::LabelOf(full));
    return root;
}

// Narrows the message boxes to the gap between the header's inner buttons while those show, so that a
// message hides none of them; across the band otherwise.
class MessagesClearOfHeader : public engine::Component
{
public:
    engine::Ref<const engine::UiGroup> HeaderButtons;
    std::array<engine::Ref<engine::UiRect>, 2> Boxes;

    void OnFrame() override
    {
        const engine::UiGroup* buttons = HeaderButtons.Get();
        const bool narrow = buttons && buttons->Object().ActiveInHierarchy() && buttons->Alpha > 0;
        for (const engine::Ref<engine::UiRect>& ref : Boxes)
        {
            if (engine::UiRect* box = ref.Get())
            {
                box->Size = narrow ? glm::vec2(176, 112) : glm::vec2(600, 122);
            }
        }
    }
};
} // namespace

void RegisterTutorialTemplates()
{
    engine::Resources::RegisterTemplate(std::string(FingerTutorialPath), BuildFingerTutorial);
    engine::Resources::RegisterTemplate(std::string(TutorialIconPath), BuildTutorialIcon);
}

puzzle::TutorialView& MakeTutorialView(engine::UiRect& safeArea, const engine::UiGroup* headerButtons)
{
    engine::UiRect& root = engine::UiRect::Create(safeArea.Object(), "TutorialView");
    root.Stretch();
    auto& view = root.Object().AddComponent<puzzle::TutorialView>();
    // The messages only inform: touches pass through them to whatever is under them.
    auto& group = root.Object().AddComponent<engine::UiGroup>();
    group.BlocksInput = false;

    // Both lie in the header band, above the top of any board, and let touches through to the header; once
    // its buttons show, only in the gap between them, over the level number.
    // 1: a cream box with dark words, for the short warnings.
    engine::UiRect& box = Kit::MakePanel(root.Object(), "MessageContainer_v1_0_2", {600, 120});
    box.Pin({0.5f, 1}, {600, 120}, {0, -18});
    engine::UiRect& boxText = Kit::MakeLabel(box.Object(), "MessageText", "", Theme::BodySize, Theme::Ink);
    boxText.Stretch(20, 12, 20, 12);
    Kit::LabelOf(boxText).AutoSize = true;

    // 2: a red ribbon with white words, gently pulsing, for the lasting lesson of the first stages.
    engine::UiRect& banner = engine::UiRect::Create(root.Object(), "MessageContainer_v1_0_3");
    banner.Pin({0.5f, 1}, {600, 124}, {0, -18});
    auto& ribbon = banner.Object().AddComponent<engine::RoundedRect>();
    ribbon.Radius = 34;
    ribbon.Color = engine::Rgb(Theme::BannerRed);
    ribbon.BorderWidth = 5;
    ribbon.BorderColor = engine::Rgb(Theme::White);
    engine::UiRect& bannerText = Kit::MakeLabel(banner.Object(), "MessageText", "", Theme::BodySize);
    bannerText.Stretch(28, 14, 28, 14);
    Kit::LabelOf(bannerText).AutoSize = true;

    auto& clear = root.Object().AddComponent<MessagesClearOfHeader>();
    clear.HeaderButtons = headerButtons;
    clear.Boxes = {box, banner};

    view.SetParts({.MessageTextV102 = &Kit::LabelOf(boxText),
                   .MessageTextV103 = &Kit::LabelOf(bannerText),
                   .MessageContainerV102 = &box,
                   .MessageContainerV103 = &banner,
                   .MessageCanvasGroup = &group,
                   .SafeArea = &safeArea,
                   .TutorialIcon = engine::Resources::FindTemplate(std::string(TutorialIconPath))});
    return view;
}

puzzle::TemplateReferencesData MakeTemplateReferences()
{
    puzzle::TemplateReferencesData references;
    references.FingerTutorial = engine::Resources::FindTemplate(std::string(FingerTutorialPath));
    references.UIConfetti = engine::Resources::FindTemplate(std::string(UiConfettiPath));
    auto outline = std::make_shared<engine::Material>();
    outline->Shade = engine::Shading::Unlit;
    outline->Color = engine::Rgb(Theme::White);
    references.PieceOutlineMaterial = outline;
    auto shining = std::make_shared<engine::Material>();
    shining->Shade = engine::Shading::Unlit;
    shining->Blend = engine::Blending::Additive;
    shining->Color = {1, 1, 1, 0.5f};
    references.PieceShiningOverlayMaterial = shining;
    return references;
}

} // namespace content
