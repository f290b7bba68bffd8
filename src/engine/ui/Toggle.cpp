/*
 * Holds an on or off state and keeps the toggles of a set exclusive. A click passes through
 * Clicked to SetIsOn, which stores and shows the state, has the set turn the others off, and only
 * then emits. The others therefore emit their change first, and a listener of the new one finds
 * them already off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine
{

void Toggle::SetIsOnWithoutNotify(bool on)
{
    _on = on;
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on)
{
    if (on == _on)
    {
        return;
    }
    SetIsOnWithoutNotify(on);
    if (on)
    {
        if (ToggleSet* set = _set.Get())
        {
            set->TurnedOn(*this);
        }
    }
    _changes.OnNext(on);
}

Observable<bool> Toggle::ValueAndChanges() const
{
    auto changes = _changes.AsObservable();
    Life life = LifeOf();
    const Toggle* self = this;
    return Observable<bool>(
        [changes, life, self](const Observer<bool>& observer)
        {
            if (life->Alive)
            {
                observer.Next(self->_on);
            }
            return changes.Subscribe(observer.Next, observer.Completed);
        });
}

void Toggle::JoinSet(ToggleSet* set)
{
    if (ToggleSet* old = _set.Get())
    {
        // Leaving also sweeps out references to toggles that are gone.
        std::erase_if(old->_toggles, [this](const Ref<Toggle>& t) { return t.Get() == this || !t; });
    }
    _set = set;
    if (set)
    {
        set->_toggles.emplace_back(this);
        // The newcomer wins: joining while on turns the others off.
        if (_on)
        {
            set->TurnedOn(*this);
        }
    }
}

void Toggle::Clicked()
{
    // Holds back clicks only; code can still turn the last toggle off through SetIsOn.
    if (_on && _set && !_set->AllowSwitchOff)
    {
        return;
    }
    SetIsOn(!_on);
}

void Toggle::ShowCheckmark()
{
    if (SceneObject* mark = Checkmark.Get())
    {
        mark->SetActive(_on);
    }
}

void Toggle::OnDestroyed()
{
    // Leaves the set first, so the set no longer lists a toggle whose stream is disposed.
    JoinSet(nullptr);
    _changes.Dispose();
    Button::OnDestroyed();
}

Toggle* ToggleSet::Active() const
{
    for (const Ref<Toggle>& toggle : _toggles)
    {
        if (toggle && toggle->IsOn())
        {
            return toggle.Get();
        }
    }
    return nullptr;
}

void ToggleSet::TurnedOn(Toggle& toggle)
{
    // Copied: a handler of the change may join or leave the set.
    const std::vector<Ref<Toggle>> toggles = _toggles;
    for (const Ref<Toggle>& other : toggles)
    {
        if (other && other.Get() != &toggle)
        {
            other->SetIsOn(false);
        }
    }
}

} // namespace engine
