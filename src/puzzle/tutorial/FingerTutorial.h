// The scripted hand of the first stages: it bobs over the container to touch next, every other container
// ignores touches, and optionally the scene greys out around the target. Steps alternate between picks
// (even) and puts (odd), each naming a container by its 1-based number. The tutorial follows the player's
// touches and ends itself at the first touch that does not match the script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/tables/game/FingerTutorialStepDAO.h"
#include "engine/async/Stream.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class Camera;
class Canvas;
class GreyOut;
class Image;
} // namespace engine

namespace puzzle
{

class IPieceContainerModel;
class PieceContainerView;

class FingerTutorial : public engine::Component
{
public:
    // What the tutorial template wires in: the hand's canvas and image, the focus camera drawn over the main
    // one, and the grey-out whose strength is the volume's weight. Any may be missing.
    struct Parts
    {
        engine::Canvas* Canvas = nullptr;
        engine::Image* Hand = nullptr;
        engine::Camera* Camera = nullptr;
        engine::GreyOut* PostProcessVolume = nullptr;
    };
    void SetParts(const Parts& parts);

    // Starts at step 0. `containers` are the stage's, index = container index; only those on show can be
    // the target of a step.
    void Setup(const std::vector<PieceContainerView*>& containers,
               const std::vector<data::game::FingerTutorialStepDTO>& stepDTOs, bool withGrayOut,
               float grayOutIntensity);
    // Emits once when the tutorial ends, finished or aborted.
    engine::Observable<engine::Unit> OnCompleteAsObservable() const { return _onComplete.AsObservable(); }
    bool IsCompleted() const { return _isCompleted; }
    // -1 before the first step.
    int CurrentTutorialStepIndex() const { return _currentTutorialStepIndex; }
    // The container the current step names, or -1.
    int ExpectedContainerIndex() const;
    bool HandShown() const;

    // Ends the tutorial (once): the hand and grey-out go, every container takes touches again.
    void Complete();
    // Ends a running tutorial whose script no longer fits the board (an item moved pieces or put the held
    // one back): counted as an abort in the analytics, logged as a plain line, since nothing is wrong with
    // the script itself.
    void Interrupt(const std::string& reason);

    void OnEndOfFrame() override;

private:
    void AdvanceStep();
    void CheckStep(const IPieceContainerModel* touched);
    void Abort(const std::string& message);
    void ShowHandOnContainer(const PieceContainerView& container);
    // Puts the hand over its container at the bob's phase, through the current camera.
    void PlaceHand();
    // Copies the main camera's projection and place onto the focus camera.
    void FollowMainCamera();
    void HideHand();
    glm::vec2 GetHandPosFromWorldPoint(glm::vec3 point) const;
    // Applies `updater` to every container now and again after each landing there, until the next call.
    void UpdateContainerTutorialFocuses(std::function<void(int, PieceContainerView&)> updater);
    void FadeGrayOut(float to, float delay, float duration, int ease);

    int _currentTutorialStepIndex = -1;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Image> _hand;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GreyOut> _postProcessVolume;
    bool _withGrayOut = false;
    std::vector<engine::Ref<PieceContainerView>> _containers;
    std::vector<data::game::FingerTutorialStepDTO> _stepDTOs;
    bool _isCompleted = false;
    engine::Subject<engine::Unit> _onComplete;
    // Ends the focus subscriptions of the current step.
    std::unique_ptr<engine::Lifetime> _tutorialFocusCancellationTokenSource;
    engine::TweenHandle _handTween;
    engine::Ref<PieceContainerView> _handContainer;
    float _handPhase = 0;
    engine::TweenHandle _grayOutTween;
};

} // namespace puzzle
