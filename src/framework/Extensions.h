// Conveniences over UI controls, tweens and transforms; the control helpers replace every listener of the
// control with one of ours.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Stream.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
class Button;
class LineRenderer;
class Toggle;
class TextField;
class Visual;
} // namespace engine

namespace framework
{

struct ButtonExtension
{
    // Drops every click listener of the button, whoever added it, and listens with `onClick` instead, for
    // as long as the button lives.
    static void OnClickButton(engine::Button& button, const std::function<void()>& onClick);
};

struct ToggleExtension
{
    static void OnValueChanged(engine::Toggle& toggle, const std::function<void(bool)>& action);
    // Only when the toggle turns on.
    static void OnSelected(engine::Toggle& toggle, const std::function<void()>& action);
};

struct InputFieldExtension
{
    static void OnEndEdit(engine::TextField& field, const std::function<void(const std::string&)>& action);
    static void OnValueChanged(engine::TextField& field, const std::function<void(const std::string&)>& action);
};

struct LineRendererExtension
{
    // The line's positions in order.
    static std::vector<glm::vec3> GetPositionArr(const engine::LineRenderer& lineRenderer);
};

struct ImageExtension
{
    // Keeps the colour, replaces the alpha.
    static void SetAlpha(engine::Visual& image, float alpha);
};

struct TweenExtension
{
    // Emits the end of the tween once, then completes; ending the subscription kills the tween.
    template <class T>
    static engine::Observable<engine::Unit> OnCompleteAsObservable(T tween)
    {
        return engine::Observable<engine::Unit>(
            [tween](const engine::Observer<engine::Unit>& observer) mutable
            {
                tween.OnComplete(
                    [observer]
                    {
                        observer.Next(engine::Unit{});
                        if (observer.Completed)
                        {
                            observer.Completed();
                        }
                    });
                return engine::Subscription([tween]() mutable { tween.Kill(); });
            });
    }
};

struct TransformExtension
{
    // Each direct child in order, with its component T or null.
    template <class T>
    static void AccessAllChildComponent(engine::Transform& transform, const std::function<void(T*)>& action)
    {
        for (engine::Transform* child : std::vector(transform.Children()))
        {
            action(child->Object().GetComponent<T>());
        }
    }
};

} // namespace framework
