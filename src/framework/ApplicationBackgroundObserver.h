// Turns the engine's pause and focus notifications into one stream of background changes: true when the
// app went to the background, false when it came back, each change once.
#pragma once

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"

namespace framework
{

class ApplicationBackgroundObserver : public engine::Component
{
public:
    engine::Observable<bool> OnChangedBackgroundStatus() const { return _onChangedBackgroundStatus.AsObservable(); }

    void OnApplicationPause(bool pauseStatus) override { ChangeBackgroundStatus(pauseStatus); }
    void OnApplicationFocus(bool hasFocus) override { ChangeBackgroundStatus(!hasFocus); }
    // Emits only when the state differs from the last one reported.
    void ChangeBackgroundStatus(bool isBackground)
    {
        if (isBackground == _isBackground)
        {
            return;
        }
        _isBackground = isBackground;
        _onChangedBackgroundStatus.OnNext(isBackground);
    }

private:
    bool _isBackground = false;
    engine::Subject<bool> _onChangedBackgroundStatus;
};

} // namespace framework
