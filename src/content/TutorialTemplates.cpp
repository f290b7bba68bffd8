#include "content/TutorialTemplates.h"

#include <string>

#include "content/InGameTemplates.h"
#include "content/Theme.h"
#include "engine/render/Camera.h"
#include "engine/render/GreyOut.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiRect.h"
#include "framework/SafeAreaBounds.h"
#include "puzzle/tutorial/FingerTutorial.h"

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
    // The fingertip sits at (38, 8) of the picture's 100 x 100.
    engine::Image& finger = MakeIcon(handRect.Object(), "hand", 120);
    finger.Object().GetComponent<engine::UiRect>()->Position = {120 * 0.12f, -120 * 0.42f};
    handRect.Object().SetActive(false);

    engine::SceneObject& cameraObject = root.CreateChild("FocusCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.Clear = engine::ClearMode::Nothing;

    engine::SceneObject& volume = root.CreateChild("GrayOut");
    auto& greyOut = volume.AddComponent<engine::GreyOut>();

    tutorial.SetParts({.Canvas = &canvas, .Hand = &hand, .Camera = &camera, .PostProcessVolume = &greyOut});
    return root;
}
} // namespace

void RegisterTutorialTemplates()
{
    engine::Resources::RegisterTemplate(std::string(FingerTutorialPath), BuildFingerTutorial);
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
