#include "puzzle/tutorial/FingerTutorial.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/GreyOut.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/Const.h"
#include "puzzle/Layers.h"
#include "puzzle/Tuning.h"
#include "puzzle/input/InGameInputManager.h"
#include "puzzle/model/PieceContainerModel.h"
#include "puzzle/views/PieceContainerView.h"
#include "services/AnalyticsService.h"

namespace puzzle
{

void FingerTutorial::SetParts(const Parts& parts)
{
    _canvas = parts.Canvas;
    _hand = parts.Hand;
    _camera = parts.Camera;
    _postProcessVolume = parts.PostProcessVolume;
}

int FingerTutorial::ExpectedContainerIndex() const
{
    if (_currentTutorialStepIndex < 0 || _currentTutorialStepIndex >= static_cast<int>(_stepDTOs.size()))
    {
        return -1;
    }
    return _stepDTOs[static_cast<size_t>(_currentTutorialStepIndex)].ContainerNumber - 1;
}

bool FingerTutorial::HandShown() const
{
    const engine::Image* hand = _hand.Get();
    return hand && hand->Object().ActiveSelf();
}

void FingerTutorial::Setup(const std::vector<PieceContainerView*>& containers,
                           const std::vector<data::game::FingerTutorialStepDTO>& stepDTOs, bool withGrayOut,
                           float grayOutIntensity)
{
    _withGrayOut = withGrayOut;
    engine::Camera* main = engine::Camera::Main();
    FollowMainCamera();
    if (engine::Camera* focus = _camera.Get())
    {
        focus->Clear = engine::ClearMode::Nothing;
        focus->CullingMask = Layers::Mask(Layers::NameToLayer(framework::Const::TutorialFocusLayer)) |
                             Layers::Mask(Layers::NameToLayer(framework::Const::UILayer));
    }
    if (main && main != _camera.Get())
    {
        main->CullingMask &= ~Layers::Mask(Layers::NameToLayer(framework::Const::TutorialFocusLayer));
    }
    _containers.assign(containers.begin(), containers.end());
    _stepDTOs = stepDTOs;

    // The grey-out fades in before the first step is taken, so that a first step that aborts the tutorial
    // fades it out again rather than having its fade-out overtaken by the fade-in.
    if (engine::GreyOut* volume = _postProcessVolume.Get())
    {
        if (_withGrayOut)
        {
            volume->Object().SetLayer(Layers::NameToLayer(framework::Const::PostProcessingLayer));
            volume->KeepLayers = Layers::Mask(Layers::NameToLayer(framework::Const::TutorialFocusLayer));
            volume->Strength = 0;
            const ParameterData& tuning = Tuning();
            FadeGrayOut(grayOutIntensity, tuning.TutorialFingerEnableGrayOutDelay,
                        tuning.TutorialFingerEnableGrayOutDuration, tuning.TutorialFingerEnableGrayOutEase);
        }
        else
        {
            volume->Object().SetActive(false);
        }
    }

    _currentTutorialStepIndex = -1;
    AdvanceStep();

    if (InGameInputManager* input = InGameInputManager::Instance())
    {
        input->OnInputTouchPieceContainer()
            .Where([this](IPieceContainerModel* const&) { return !_isCompleted; })
            .Subscribe(*this, [this](IPieceContainerModel* touched) { CheckStep(touched); });
    }
}

void FingerTutorial::FadeGrayOut(float to, float delay, float duration, int ease)
{
    engine::GreyOut* volume = _postProcessVolume.Get();
    if (!volume)
    {
        return;
    }
    _grayOutTween.Kill();
    engine::Ref<engine::GreyOut> target(volume);
    _grayOutTween = engine::Tweens::Animate<float>(
                        *volume, [target] { return target ? target->Strength : 0.0f; },
                        [target](float value)
                        {
                            if (target)
                            {
                                target->Strength = value;
                            }
                        },
                        to, duration)
                        .Eased(ease)
                        .Delayed(delay);
}

void FingerTutorial::AdvanceStep()
{
    ++_currentTutorialStepIndex;
    if (_currentTutorialStepIndex >= static_cast<int>(_stepDTOs.size()))
    {
        Complete();
        return;
    }
    const int step = _currentTutorialStepIndex;
    const int target = _stepDTOs[static_cast<size_t>(step)].ContainerNumber - 1;
    // Only a container on show can be touched: the extra one is not until the item reveals it.
    PieceContainerView* view = target >= 0 && target < static_cast<int>(_containers.size())
                                   ? _containers[static_cast<size_t>(target)].Get()
                                   : nullptr;
    if (!view || !view->Object().ActiveInHierarchy())
    {
        Abort(fmt::format("範囲外のコンテナが指定されています ({0})", target));
        return;
    }
    for (const auto& container : _containers)
    {
        if (PieceContainerView* each = container.Get())
        {
            each->SetTouchEnabled(false);
        }
    }
    view->SetTouchEnabled(true);
    ShowHandOnContainer(*view);
    if (!_withGrayOut)
    {
        return;
    }
    const int previous = step > 0 ? _stepDTOs[static_cast<size_t>(step - 1)].ContainerNumber - 1 : -1;
    UpdateContainerTutorialFocuses(
        [this, step, target, previous](int index, PieceContainerView& container)
        {
            if (_currentTutorialStepIndex != step)
            {
                return;
            }
            if (index == target)
            {
                container.EnableTutorialFocus(true);
            }
            else
            {
                container.DisableTutorialFocus(step % 2 == 1 && index == previous);
            }
        });
}

void FingerTutorial::CheckStep(const IPieceContainerModel* touched)
{
    if (!touched)
    {
        return;
    }
    const int expected = ExpectedContainerIndex();
    if (expected == touched->ContainerIndex())
    {
        AdvanceStep();
        return;
    }
    Abort(fmt::format("想定外の操作が行われました ({0} != {1})", touched->ContainerIndex(), expected));
}

void FingerTutorial::Abort(const std::string& message)
{
    engine::Log::Error("FingerTutorial: チュートリアルを中断します; " + message);
    services::AnalyticsService::I().SendEvent(framework::Const::AnalyticsAssertFingerTutorialAbort, true);
    Complete();
}

void FingerTutorial::Interrupt(const std::string& reason)
{
    if (_isCompleted)
    {
        return;
    }
    engine::Log::Info("FingerTutorial: チュートリアルを中断します; " + reason);
    services::AnalyticsService::I().SendEvent(framework::Const::AnalyticsAssertFingerTutorialAbort, true);
    Complete();
}

void FingerTutorial::Complete()
{
    if (_isCompleted)
    {
        return;
    }
    _isCompleted = true;
    HideHand();
    for (const auto& container : _containers)
    {
        if (PieceContainerView* each = container.Get())
        {
            each->SetTouchEnabled(true);
        }
    }
    if (_withGrayOut)
    {
        UpdateContainerTutorialFocuses([](int, PieceContainerView& container)
                                       { container.DisableTutorialFocus(false); });
        const ParameterData& tuning = Tuning();
        FadeGrayOut(0, tuning.TutorialFingerDisableGrayOutDelay, tuning.TutorialFingerDisableGrayOutDuration,
                    tuning.TutorialFingerDisableGrayOutEase);
    }
    _onComplete.OnNext();
}

glm::vec2 FingerTutorial::GetHandPosFromWorldPoint(glm::vec3 point) const
{
    const engine::Camera* camera = _camera.Get();
    if (!camera)
    {
        camera = engine::Camera::Main();
    }
    const engine::Image* hand = _hand.Get();
    if (!camera || !hand)
    {
        return glm::vec2(0);
    }
    const glm::vec3 screen =
        camera->WorldToScreenPoint(point + glm::vec3(0, 1, 0) * Tuning().TutorialFingerMoveWorldPositionOffsetY);
    const engine::SceneObject* parent = hand->Object().Parent();
    const engine::UiRect* parentRect = parent ? parent->GetComponent<engine::UiRect>() : nullptr;
    return parentRect ? parentRect->ScreenToChildPosition({screen.x, screen.y}) : glm::vec2(screen.x, screen.y);
}

void FingerTutorial::FollowMainCamera()
{
    engine::Camera* main = engine::Camera::Main();
    engine::Camera* focus = _camera.Get();
    if (!main || !focus || main == focus)
    {
        return;
    }
    focus->Orthographic = main->Orthographic;
    focus->FieldOfView = main->FieldOfView;
    focus->OrthographicSize = main->OrthographicSize;
    focus->NearClip = main->NearClip;
    focus->FarClip = main->FarClip;
    focus->Viewport = main->Viewport;
    focus->Depth = main->Depth + 1;
    focus->GetTransform().SetPositionAndRotation(main->GetTransform().Position(), main->GetTransform().Rotation());
}

void FingerTutorial::OnEndOfFrame()
{
    // The main camera settles (its fit, its start move) after the tutorial is set up, so the focus camera and
    // the hand follow it every frame.
    FollowMainCamera();
    PlaceHand();
}

void FingerTutorial::PlaceHand()
{
    const PieceContainerView* container = _handContainer.Get();
    engine::Image* hand = _hand.Get();
    auto* rect = hand ? hand->Object().GetComponent<engine::UiRect>() : nullptr;
    if (!container || !rect || !hand->Object().ActiveSelf())
    {
        return;
    }
    const glm::vec3 waypoint = container->PieceMoveWaypoint();
    const glm::vec2 from = GetHandPosFromWorldPoint(waypoint);
    const glm::vec2 to =
        GetHandPosFromWorldPoint(waypoint + glm::vec3(0, -1, 0) * Tuning().TutorialFingerMoveWorldDistance);
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->Position = glm::mix(from, to, _handPhase);
}

void FingerTutorial::ShowHandOnContainer(const PieceContainerView& container)
{
    engine::Image* hand = _hand.Get();
    if (!hand)
    {
        return;
    }
    _handContainer = const_cast<PieceContainerView*>(&container);
    hand->Object().SetActive(true);
    _handTween.Kill();
    // The bob runs from the waypoint's screen point down to the point TutorialFingerMoveWorldDistance below
    // it and back, endlessly; PlaceHand turns the phase into a place each frame.
    _handPhase = 0;
    PlaceHand();
    _handTween = engine::Tweens::Between<float>(*this, 0.0f, 1.0f, Tuning().TutorialFingerMoveDuration,
                                                [this](float phase) { _handPhase = phase; })
                     .Eased(engine::Ease::SineInOut)
                     .Looped(engine::Tween::Endless, engine::LoopMode::BackAndForth);
}

void FingerTutorial::HideHand()
{
    _handTween.Kill();
    if (engine::Image* hand = _hand.Get())
    {
        hand->Object().SetActive(false);
    }
}

void FingerTutorial::UpdateContainerTutorialFocuses(std::function<void(int, PieceContainerView&)> updater)
{
    _tutorialFocusCancellationTokenSource = std::make_unique<engine::Lifetime>();
    engine::Lifetime& source = *_tutorialFocusCancellationTokenSource;
    auto shared = std::make_shared<std::function<void(int, PieceContainerView&)>>(std::move(updater));
    for (size_t i = 0; i < _containers.size(); ++i)
    {
        PieceContainerView* container = _containers[i].Get();
        if (!container)
        {
            continue;
        }
        const int index = static_cast<int>(i);
        (*shared)(index, *container);
        engine::Ref<PieceContainerView> ref(container);
        container->OnFinishMoveToContainer().Subscribe(source,
                                                       [shared, index, ref](PieceView*)
                                                       {
                                                           if (PieceContainerView* view = ref.Get())
                                                           {
                                                               (*shared)(index, *view);
                                                           }
                                                       });
    }
}

} // namespace puzzle
