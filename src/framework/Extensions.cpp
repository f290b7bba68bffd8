/*
 * Each control helper clears the listeners of one event and then subscribes a single handler, with
 * the control passed as the subscription's owner. Clearing has to come first, or it would remove
 * the new handler as well. The remaining helpers copy a line's points and set an alpha.
 */
#include "framework/Extensions.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Visual.h"

namespace framework
{

void ButtonExtension::OnClickButton(engine::Button& button, const std::function<void()>& onClick)
{
    button.RemoveAllClickListeners();
    // The lambda keeps its own copy of the function, so the caller's may be a temporary. An empty
    // function would throw on the click, not here.
    button.OnClick().Subscribe(button, [onClick] { onClick(); });
}

void ToggleExtension::OnValueChanged(engine::Toggle& toggle, const std::function<void(bool)>& action)
{
    toggle.RemoveAllValueListeners();
    toggle.OnValueChanged().Subscribe(toggle, [action](bool on) { action(on); });
}

void ToggleExtension::OnSelected(engine::Toggle& toggle, const std::function<void()>& action)
{
    // Clears the same listeners as OnValueChanged, so whichever of the two is called last on a
    // toggle wins.
    toggle.RemoveAllValueListeners();
    toggle.OnValueChanged().Subscribe(toggle,
                                      [action](bool on)
                                      {
                                          if (on)
                                          {
                                              action();
                                          }
                                      });
}

void InputFieldExtension::OnEndEdit(engine::TextField& field, const std::function<void(const std::string&)>& action)
{
    field.RemoveAllEndEditListeners();
    field.OnEndEdit().Subscribe(field, [action](const std::string& text) { action(text); });
}

void InputFieldExtension::OnValueChanged(engine::TextField& field,
                                         const std::function<void(const std::string&)>& action)
{
    field.RemoveAllValueListeners();
    field.OnValueChanged().Subscribe(field, [action](const std::string& text) { action(text); });
}

std::vector<glm::vec3> LineRendererExtension::GetPositionArr(const engine::LineRenderer& lineRenderer)
{
    std::vector<glm::vec3> positions;
    positions.reserve(static_cast<size_t>(lineRenderer.PositionCount()));
    for (int i = 0; i < lineRenderer.PositionCount(); ++i)
    {
        positions.push_back(lineRenderer.GetPosition(i));
    }
    return positions;
}

void ImageExtension::SetAlpha(engine::Visual& image, float alpha)
{
    // The value is written as given, without clamping.
    image.Color.a = alpha;
}

} // namespace framework
