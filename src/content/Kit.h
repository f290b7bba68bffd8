// The one UI kit every screen is made of: canvases fitted to the reference screen, cream panels, chunky
// buttons with a darker lip, labels in white ExtraBold with a soft shadow, and badges.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/popups/Popup.h"

namespace content
{

class Kit
{
public:
    // A screen canvas at the root of the scene being built, fitted to 640x1136.
    static engine::SceneObject& MakeCanvas(const std::string& name, int sortOrder);
    // A label filling a new rectangle under `parent`; white with a soft shadow unless told otherwise.
    static engine::UiRect& MakeLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                     float size, uint32_t color = 0xFFFFFF);
    static engine::Label& LabelOf(engine::UiRect& rect) { return *rect.Object().GetComponent<engine::Label>(); }

    // A rectangle filling `parent` less the screen's notch and rounded corners, on every side.
    static engine::UiRect& MakeSafeArea(engine::SceneObject& parent);
    // A full-screen dimmer that also stops taps from reaching what is under it.
    static engine::UiRect& MakeDim(engine::SceneObject& parent, const std::string& name, float alpha = 0.55f);
    // A cream panel with a soft rim, at the centre of the parent.
    static engine::UiRect& MakePanel(engine::SceneObject& parent, const std::string& name, glm::vec2 size);
    // A red ribbon with a white rim, at the centre of the parent, for the lines that teach or point.
    static engine::UiRect& MakeRibbon(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                                      float radius, float rim);
    // A chunky button: a darker lip with a face on top that dips when pressed, and a caption on the face.
    static engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                                      glm::vec2 size, uint32_t face, uint32_t lip);
    // The caption label of a button made by MakeButton.
    static engine::Label& CaptionOf(engine::Button& button);
    // The show and hide states of a popup: the panel springs in and out while the whole fades.
    static void AddPopupStates(engine::SceneObject& popup, const std::string& panelPath);
    // Registers the template of a popup kind where LKPopupManager::Create looks for it:
    // "BuildIn/Prefabs/Popup/" and the kind's PopupPath.
    static void RegisterPopup(framework::Popup kind, engine::TemplateBuilder build);
};

} // namespace content
