#include "framework/Extensions.h"

#include <map>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Visual.h"

namespace framework
{
namespace
{
// The one listener these helpers gave each control; replaced by the next call.
void Replace(engine::Component& control, engine::Subscription subscription)
{
    static std::map<const engine::Component*, engine::Subscription> listeners;
    auto& slot = listeners[&control];
    slot.Dispose();
    slot = std::move(subscription);
    const engine::Component* key = &control;
    control.Bind(
        [key]
        {
            auto found = listeners.find(key);
            if (found != listeners.end())
            {
                found->second.Dispose();
                listeners.erase(found);
            }
        });
}
} // namespace

void ButtonExtension::OnClickButton(engine::Button& button, const std::function<void()>& onClick)
{
    Replace(button, button.OnClick().Subscribe(button, [onClick] { onClick(); }));
}

void ToggleExtension::OnValueChanged(engine::Toggle& toggle, const std::function<void(bool)>& action)
{
    Replace(toggle, toggle.OnValueChanged().Subscribe(toggle, [action](bool on) { action(on); }));
}

void ToggleExtension::OnSelected(engine::Toggle& toggle, const std::function<void()>& action)
{
    Replace(toggle, toggle.OnValueChanged().Subscribe(toggle,
                                                      [action](bool on)
                                                      {
                                                          if (on)
                                                          {
                                                              action();
                                                          }
                                                      }));
}

void InputFieldExtension::OnEndEdit(engine::TextField& field, const std::function<void(const std::string&)>& action)
{
    Replace(field, field.OnEndEdit().Subscribe(field, [action](const std::string& text) { action(text); }));
}

void InputFieldExtension::OnValueChanged(engine::TextField& field,
                                         const std::function<void(const std::string&)>& action)
{
    Replace(field, field.OnValueChanged().Subscribe(field, [action](const std::string& text) { action(text); }));
}

void ImageExtension::SetAlpha(engine::Visual& image, float alpha)
{
    image.Color.a = alpha;
}

} // namespace framework
