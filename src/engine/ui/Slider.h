// A value between Min and Max picked by pressing or dragging along a track, shown by a fill and a handle.
#pragma once

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine
{

enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

class Slider : public Component, public PressHandler, public DragHandler
{
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    bool Interactable = true;
    SliderDirection Direction = SliderDirection::LeftToRight;
    // Its anchors span from the start of the track to the value; may be empty.
    Ref<UiRect> Fill;
    // Its anchors sit at the value; may be empty.
    Ref<UiRect> Handle;
    // The area that maps the pointer to values; empty for the slider's own rectangle.
    Ref<UiRect> Track;

    float Value() const { return _value; }
    // Clamped to the range, rounded when WholeNumbers; emits when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 to 1 along the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Min + (Max - Min) * t); }

    Observable<float> OnValueChanged() const { return _changes.AsObservable(); }
    // The current value at once, then each change.
    Observable<float> ValueAndChanges() const;

    void OnPointerPress(const PointerInfo& pointer) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnStarted() override { ShowValue(); }
    void OnDestroyed() override { _changes.Dispose(); }

private:
    float Clean(float value) const;
    void FromPointer(glm::vec2 screen);
    void ShowValue();

    float _value = 0;
    Subject<float> _changes;
};

} // namespace engine
