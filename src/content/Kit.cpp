#include "content/Kit.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Visual.h"

namespace content
{

engine::SceneObject& Kit::MakeCanvas(const std::string& name, int sortOrder)
{
    engine::SceneObject& root = engine::World::I().CreateObject(name);
    root.AddComponent<engine::UiRect>();
    root.AddComponent<engine::Canvas>().SortOrder = sortOrder;
    root.AddComponent<engine::CanvasFit>();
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
    if (color == 0xFFFFFF)
    {
        label.Shadow = {{0, -4}, 4, {0.1f, 0.15f, 0.35f, 0.45f}};
    }
    return rect;
}

} // namespace content
