#include "content/TutorialTemplates.h"

#include <algorithm>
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

// Moves the message boxes out of the header band while its buttons show: into a strip across the screen
// just under the buttons, above the top of any board, where a message hides neither a button nor the level
// number. Each message is one line there, in a box as wide as the screen allows.
class MessagesClearOfHeader : public engine::Component
{
public:
    struct Box
    {
        engine::Ref<engine::UiRect> Rect;
        engine::Ref<engine::UiRect> Text;
        // Across the header band, and the text's insets in it.
        glm::vec2 Size{0};
        glm::vec2 Insets{0};
    };
    engine::Ref<const engine::UiGroup> HeaderButtons;
    std::array<Box, 2> Boxes;
    // From the top of the safe area: the header band's messages, and the strip under the header's buttons.
    static constexpr float BandTop = 18;
    static constexpr float StripTop = 130;
    static constexpr float StripHeight = 56;

    void OnFrame() override
    {
        const engine::UiGroup* buttons = HeaderButtons.Get();
        const bool under = buttons && buttons->Object().ActiveInHierarchy() && buttons->Alpha > 0;
        const engine::UiRect* area = Object().GetComponent<engine::UiRect>();
        const float width = area ? area->ActualSize().x : 0;
        for (const Box& box : Boxes)
        {
            engine::UiRect* rect = box.Rect.Get();
            engine::UiRect* text = box.Text.Get();
            if (!rect || !text)
            {
                continue;
            }
            rect->Size = under ? glm::vec2(std::min(box.Size.x, width - 40), StripHeight) : box.Size;
            rect->Position = {0, under ? -StripTop : -BandTop};
            const glm::vec2 insets = under ? glm::vec2(box.Insets.x, 5) : box.Insets;
            text->Stretch(insets.x, insets.y, insets.x, insets.y);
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
    // its buttons show, in the strip under them.
    // 1: a cream box with dark words, for the short warnings.
    engine::UiRect& box = Kit::MakePanel(root.Object(), "MessageContainer_v1_0_2", {600, 120});
    box.Pin({0.5f, 1}, {600, 120}, {0, -18});
    engine::UiRect& boxText = Kit::MakeLabel(box.Object(), "MessageText", "", Theme::BodySize, Theme::Ink);
    boxText.Stretch(20, 12, 20, 12);
    Kit::LabelOf(boxText).AutoSize = true;

    // 2: a red ribbon with white words, gently pulsing, for the lasting lesson of the first stages.
    engine::UiRect& banner = Kit::MakeRibbon(root.Object(), "MessageContainer_v1_0_3", {600, 124}, 34, 5);
    banner.Pin({0.5f, 1}, {600, 124}, {0, -18});
    engine::UiRect& bannerText = Kit::MakeLabel(banner.Object(), "MessageText", "", Theme::BodySize);
    bannerText.Stretch(28, 14, 28, 14);
    Kit::LabelOf(bannerText).AutoSize = true;

    auto& clear = root.Object().AddComponent<MessagesClearOfHeader>();
    clear.HeaderButtons = headerButtons;
    clear.Boxes = {MessagesClearOfHeader::Box{box, boxText, {600, 120}, {20, 12}},
                   MessagesClearOfHeader::Box{banner, bannerText, {600, 124}, {28, 14}}};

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
