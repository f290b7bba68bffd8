/*
 * Maps pointer positions to a value, and the value to the anchors of the fill and handle. A press
 * or drag passes through FromPointer, which finds the share of the track from 0 to 1, and
 * SetNormalizedValue, which scales it to the range. SetValue then cleans, stores, shows and emits
 * the value, in that order, so a listener finds the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"

namespace engine
{

float Slider::Clean(float value) const
{
    // Min may lie above Max, which std::clamp does not accept, so the bounds are sorted first.
    const float low = std::min(Min, Max);
    const float high = std::max(Min, Max);
    value = std::clamp(value, low, high);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clean(value);
    ShowValue();
}

void Slider::SetValue(float value)
{
    const float clean = Clean(value);
    // Compared after cleaning, so a drag within one whole number emits nothing: with WholeNumbers,
    // 3.2 after 3 is 3 again.
    if (clean == _value)
    {
        return;
    }
    SetValueWithoutNotify(clean);
    _changes.OnNext(_value);
}

float Slider::NormalizedValue() const
{
    // The signed range also serves a Min above Max: from 10 to 0, a value of 4 gives -6 / -10 =
    // 0.6. Equal bounds would divide by zero.
    return Max == Min ? 0.0f : std::clamp((_value - Min) / (Max - Min), 0.0f, 1.0f);
}

Observable<float> Slider::ValueAndChanges() const
{
    auto changes = _changes.AsObservable();
    Life life = LifeOf();
    const Slider* self = this;
    return Observable<float>(
        [changes, life, self](const Observer<float>& observer)
        {
            // A subscription may come after the slider is gone, so `self` is read only while its
            // life lasts.
            if (life->Alive)
            {
                observer.Next(self->_value);
            }
            return changes.Subscribe(observer.Next, observer.Completed);
        });
}

void Slider::FromPointer(glm::vec2 screen)
{
    if (!Interactable || !UiGroup::AllowsInteraction(Object()))
    {
        return;
    }
    const UiRect* track = Track ? Track.Get() : Object().GetComponent<UiRect>();
    if (!track)
    {
        return;
    }
    const UiBox box = track->LocalBox();
    const glm::vec2 local = track->ScreenToLocal(screen);
    const bool vertical = Direction == SliderDirection::BottomToTop || Direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float span = box.Size()[axis];
    // In a box from -50 to 50, a local 25 gives 75 / 100 = 0.75, or 0.25 when reversed.
    float t = span > 0 ? (local[axis] - box.Min[axis]) / span : 0;
    if (Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom)
    {
        t = 1 - t;
    }
    SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerPress(const PointerInfo& pointer)
{
    if (pointer.Button == 0)
    {
        FromPointer(pointer.Position);
    }
}

void Slider::OnDrag(const PointerInfo& pointer)
{
    FromPointer(pointer.Position);
}

void Slider::ShowValue()
{
    const bool vertical = Direction == SliderDirection::BottomToTop || Direction == SliderDirection::TopToBottom;
    const bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float t = NormalizedValue();
    if (UiRect* fill = Fill.Get())
    {
        // Reversed, the fill grows from the far end: t = 0.3 spans 0.7 to 1.
        fill->AnchorMin[axis] = reversed ? 1 - t : 0;
        fill->AnchorMax[axis] = reversed ? 1 : t;
    }
    if (UiRect* handle = Handle.Get())
    {
        handle->AnchorMin[axis] = handle->AnchorMax[axis] = reversed ? 1 - t : t;
    }
}

} // namespace engine
