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

    // A fingertip: a round white pad in a soft ring, carried by an image of its own that draws nothing.
    engine::UiRect& handRect = engine::UiRect::Create(canvasObject, "Hand");
    handRect.Size = {84, 84};
    handRect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    auto& hand = handRect.Object().AddComponent<engine::Image>();
    hand.Color = glm::vec4(0);
    engine::UiRect& ringRect = engine::UiRect::Create(handRect.Object(), "Ring");
    ringRect.SetAnchors(glm::vec2(0), glm::vec2(1));
    ringRect.Size = glm::vec2(0);
    auto& ring = ringRect.Object().AddComponent<engine::RoundedRect>();
    ring.Radius = 42;
    ring.Color = {0.1f, 0.15f, 0.35f, 0.35f};
    engine::UiRect& padRect = engine::UiRect::Create(handRect.Object(), "Pad");
    padRect.Size = {60, 60};
    padRect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    auto& pad = padRect.Object().AddComponent<engine::RoundedRect>();
    pad.Radius = 30;
    pad.Color = {1, 1, 1, 0.95f};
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
