/*
 * Builds the common parts of a screen as scene objects carrying UI components, and registers popup
 * templates. The rectangle builders share one path: a new rectangle is created under the parent, a
 * shape, label or bounds component goes on it, and the rectangle is returned so that the caller
 * can place it or hang children on it. MakeButton is put together the same way, takes its caption
 * from MakeLabel, and CaptionOf finds that label again by searching the button's children. Kit
 * keeps nothing between calls, so all state lives in the objects made.
 */
#include "content/Kit.h"

#include <fmt/format.h>

#include "content/Theme.h"
#include "engine/motion/StateAnimator.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/Visual.h"
#include "framework/Global.h"
#include "framework/SafeAreaBounds.h"

namespace content
{

engine::SceneObject& Kit::MakeCanvas(const std::string& name, int sortOrder)
{
    engine::SceneObject& root = engine::World::I().CreateObject(name);
    root.AddComponent<engine::UiRect>();
    root.AddComponent<engine::Canvas>().SortOrder = sortOrder;
    root.AddComponent<engine::CanvasFit>();
    // Screens wider than the reference keep its height instead of its width, so that nothing runs off them.
    root.AddComponent<framework::WideScreenResize>();
    return root;
}

engine::UiRect& Kit::MakeLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                               float size, uint32_t color)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    engine::Label& label = rect.Object().AddComponent<engine::Label>();
    label.SetText(text);
    label.FontSize = size;
    label.Color = engine::Rgb(color);
    // Only pure white gets this shadow, which keeps it readable on pale ground. Another colour,
    // even 0xFFFFFE, keeps whatever shadow a label starts with.
    if (color == 0xFFFFFF)
    {
        label.Shadow = {{0, -4}, 4, {0.1f, 0.15f, 0.35f, 0.45f}};
    }
    return rect;
}

} // namespace content

namespace content
{

engine::UiRect& Kit::MakeSafeArea(engine::SceneObject& parent)
{
    engine::UiRect& safeArea = engine::UiRect::Create(parent, "SafeArea");
    safeArea.Stretch();
    auto& bounds = safeArea.Object().AddComponent<framework::SafeAreaBounds>();
    bounds._top = true;
    bounds._bottom = true;
    bounds._left = true;
    bounds._right = true;
    return safeArea;
}

engine::UiRect& Kit::MakeDim(engine::SceneObject& parent, const std::string& name, float alpha)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Stretch();
    auto& shade = rect.Object().AddComponent<engine::RoundedRect>();
    // Square corners, so that no undimmed notch is left at the corners of the parent.
    shade.Radius = 0;
    shade.Color = engine::Rgb(0x1A1430, alpha);
    return rect;
}

engine::UiRect& Kit::MakePanel(engine::SceneObject& parent, const std::string& name, glm::vec2 size)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0.5f, 0.5f}, size);
    auto& body = rect.Object().AddComponent<engine::RoundedRect>();
    body.Radius = 44;
    body.Color = engine::Rgb(Theme::Cream);
    body.BorderWidth = 6;
    body.BorderColor = engine::Rgb(Theme::CreamShade);
    return rect;
}

engine::UiRect& Kit::MakeRibbon(engine::SceneObject& parent, const std::string& name, glm::vec2 size, float radius,
                                float rim)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0.5f, 0.5f}, size);
    auto& ribbon = rect.Object().AddComponent<engine::RoundedRect>();
    ribbon.Radius = radius;
    ribbon.Color = engine::Rgb(Theme::BannerRed);
    ribbon.BorderWidth = rim;
    ribbon.BorderColor = engine::Rgb(Theme::White);
    return rect;
}

// The outer rectangle is the lip and takes the whole size. The face is its child, inset by 10
// units along one edge, and that strip is the lip that stays in view. The caption hangs under the
// face, so it moves along when the face does.
engine::Button& Kit::MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                                glm::vec2 size, uint32_t face, uint32_t lip)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0.5f, 0.5f}, size);
    auto& lipShape = rect.Object().AddComponent<engine::RoundedRect>();
    // Three tenths of the shorter side: a 300 by 100 button gets a radius of 30, and so does a 100
    // by 300 one.
    lipShape.Radius = std::min(size.x, size.y) * 0.3f;
    lipShape.Color = engine::Rgb(lip);
    engine::UiRect& faceRect = engine::UiRect::Create(rect.Object(), "Face");
    faceRect.Stretch(0, 10, 0, 0);
    auto& faceShape = faceRect.Object().AddComponent<engine::RoundedRect>();
    faceShape.Radius = lipShape.Radius;
    faceShape.Color = engine::Rgb(face);
    engine::UiRect& label = MakeLabel(faceRect.Object(), "Caption", caption, Theme::HeadingSize * 0.8f);
    label.Stretch(12, 6, 12, 6);
    LabelOf(label).AutoSize = true;
    auto& button = rect.Object().AddComponent<engine::Button>();
    button.Face = faceRect;
    button.TintTarget = faceShape;
    // Switched off, a button pales rather than darkens, so it never reads as a second, darker kind of button.
    button.DisabledTint = {0.9f, 0.9f, 0.9f, 1};
    // The group sits on the outer rectangle, so fading takes in lip, face and caption together,
    // while the tint above reaches the face shape alone.
    button.FadeTarget = rect.Object().AddComponent<engine::UiGroup>();
    button.DisabledAlpha = 0.5f;
    return button;
}

// Takes the first label found below the button, so a further label must not come before the
// caption. The button must have a label, as the result is dereferenced at once.
engine::Label& Kit::CaptionOf(engine::Button& button)
{
    return *button.Object().GetComponentInChildren<engine::Label>(true);
}

// Call this once for a popup, as each call adds another animator. The clips scale what panelPath
// names, while Alpha works on the popup's own group, so a dimmer beside the panel fades without
// changing size.
void Kit::AddPopupStates(engine::SceneObject& popup, const std::string& panelPath)
{
    engine::UiGroup* existing = popup.GetComponent<engine::UiGroup>();
    // A group already on the popup is reused, so that the animation and other code work on one
    // Alpha.
    auto& group = existing ? *existing : popup.AddComponent<engine::UiGroup>();
    auto& animator = popup.AddComponent<engine::StateAnimator>();
    animator.AddState("Idle",
                      engine::ClipBuilder(0.01f).Scale(panelPath, {{0, glm::vec3(1)}}).Float("Alpha", {{0, 1}}));
    // The panel grows from 0.82, overshoots to 1.04 at 0.18 and settles at 1 by 0.28. The fade
    // ends at 0.12, so the overshoot is seen at full opacity.
    animator.AddState("Show",
                      engine::ClipBuilder(0.28f)
                          .Scale(panelPath, {{0, glm::vec3(0.82f)}, {0.18f, glm::vec3(1.04f)}, {0.28f, glm::vec3(1)}})
                          .Float("Alpha", {{0, 0}, {0.12f, 1}}));
    animator.AddState("Hide", engine::ClipBuilder(0.18f)
                                  .Scale(panelPath, {{0, glm::vec3(1)}, {0.18f, glm::vec3(0.86f)}})
                                  .Float("Alpha", {{0, 1}, {0.18f, 0}}));
    animator.SetEntryState("Idle");
    // The callback holds a Ref, so it can check that the group still exists before it writes to
    // it. The name "Alpha" must match the one in the three clips.
    engine::Ref<engine::UiGroup> target(group);
    animator.BindFloat("Alpha", group,
                       [target](float alpha)
                       {
                           if (engine::UiGroup* fade = target.Get())
                           {
                               fade->Alpha = alpha;
                           }
                       });
}

// The kind alone decides the path, so registering the same kind twice uses the same key.
void Kit::RegisterPopup(framework::Popup kind, engine::TemplateBuilder build)
{
    engine::Resources::RegisterTemplate(fmt::format("{}/{}/{}", framework::ResourcesData::BuildInPath,
                                                    framework::ResourcesData::PopupPath, framework::PopupPath(kind)),
                                        std::move(build));
}

} // namespace content
