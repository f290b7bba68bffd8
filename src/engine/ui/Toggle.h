// A button that stays on or off, optionally one of a set of which at most one is on.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace engine
{

class ToggleSet;

class Toggle : public Button
{
public:
    // Shown while on; may be empty.
    Ref<SceneObject> Checkmark;

    bool IsOn() const { return _on; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Each change, after it is made.
    Observable<bool> OnValueChanged() const { return _changes.AsObservable(); }
    // Every value listener goes, whoever subscribed it.
    void RemoveAllValueListeners() { _changes.RemoveAllObservers(); }
    // The current state at once, then each change.
    Observable<bool> ValueAndChanges() const;

    void JoinSet(ToggleSet* set);
    ToggleSet* InSet() const { return _set.Get(); }

    void OnStarted() override { ShowCheckmark(); }
    void OnDestroyed() override;

protected:
    void Clicked() override;

private:
    void ShowCheckmark();

    bool _on = false;
    Ref<ToggleSet> _set;
    Subject<bool> _changes;
};

// Toggles of which at most one is on; with AllowSwitchOff false, clicking the one that is on keeps it on.
class ToggleSet : public Component
{
public:
    bool AllowSwitchOff = false;

    // The first toggle of the set that is on, or null.
    Toggle* Active() const;

private:
    friend class Toggle;
    void TurnedOn(Toggle& toggle);
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
