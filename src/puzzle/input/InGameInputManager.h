// Turns a tap on the 3D board into a container touch: once per frame, a release that reached the UI catcher
// (never one on a button or popup) casts a ray from the main camera, and the first object hit reports itself.
// Subscribers of the touch stream run in subscription order, inside this component's frame update.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/async/Stream.h"
#include "framework/LKInput.h"
#include "framework/Singleton.h"

namespace puzzle
{

class IPieceContainerModel;

class InGameInputManager : public framework::LKSingletonBehaviour<InGameInputManager>
{
public:
    // The UI-blocked strategy, made once per process and installed by every stage scene.
    static const std::shared_ptr<Shared::LKInput::IInputStrategy>& InputStrategy();

    InGameInputManager();

    engine::Observable<IPieceContainerModel*> OnInputTouchPieceContainer() const
    {
        return _onInputTouchPieceContainer.AsObservable();
    }

    void OnStarted() override;
    void OnFrame() override;
    virtual void TouchPieceContainer(IPieceContainerModel* model);
    // `touchPos` in screen pixels, origin top left, z 0.
    virtual void CheckPuzzleTargetTouch(glm::vec3 touchPos);

private:
    engine::Subject<IPieceContainerModel*> _onInputTouchPieceContainer;
};

} // namespace puzzle
