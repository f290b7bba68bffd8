// A list that the pointer drags: the content moves inside the view's own rectangle, keeps gliding after a
// flick, and springs back when pulled past an end. The wheel scrolls it too.
//
// Content must be a direct child of the view's object; put a ClipRect on the view to hide what lies outside.
// Content smaller than the view rests at its top (or left).
#pragma once

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine
{

class ScrollView : public Component, public PressHandler, public DragHandler, public ScrollHandler
{
public:
    Ref<UiRect> Content;
    bool Horizontal = false;
    bool Vertical = true;
    // Past an end the content stretches and springs back; otherwise it stops at the end.
    bool Elastic = true;
    // Seconds the spring takes, roughly.
    float Elasticity = 0.1f;
    bool Inertia = true;
    // The share of its speed that a glide keeps after one second.
    float DecelerationRate = 0.135f;
    // Units one wheel step moves.
    float WheelStep = 80;

    // Units per second.
    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0); }
    // 0 at the start (top, or left) to 1 at the end, per axis; 0 when the content fits.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // The content's position, each frame it moves.
    Observable<glm::vec2> OnScrolled() const { return _scrolled.AsObservable(); }

    void OnPointerPress(const PointerInfo& pointer) override;
    void OnDragStart(const PointerInfo& pointer) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnDragEnd(const PointerInfo& pointer) override;
    void OnScroll(const PointerInfo& pointer) override;
    void OnFrame() override;
    void OnDestroyed() override { _scrolled.Dispose(); }

private:
    // The content's box in the view's space, were its Position `position`.
    UiBox ContentBox(glm::vec2 position) const;
    // The move that brings the content, at `position`, back within the view.
    glm::vec2 OffsetAt(glm::vec2 position) const;
    glm::vec2 ViewSize() const;
    glm::vec2 Axes() const { return {Horizontal ? 1.0f : 0.0f, Vertical ? 1.0f : 0.0f}; }

    bool _dragging = false;
    glm::vec2 _pointerStart{0};
    glm::vec2 _contentStart{0};
    glm::vec2 _velocity{0};
    glm::vec2 _springVelocity{0};
    glm::vec2 _previous{0};
    bool _hasPrevious = false;
    Subject<glm::vec2> _scrolled;
};

// Moves `current` toward `target` like a critically damped spring taking about `time` seconds.
float SmoothDamp(float current, float target, float& velocity, float time, float deltaTime);
// How far a pull of `overshoot` past an end shows, for a view of `size`: less and less as it grows.
float RubberBand(float overshoot, float size);

} // namespace engine
