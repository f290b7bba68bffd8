/*
 * Fills the stage's shared view model, turns the main light and runs the add-container guide.
 * Setup stores the guide image's own scale, which both showing and hiding restore, so it has to
 * come after SetParts and before the first showing. A showing starts an endless pulse and a
 * per-frame check; once the minimum time has run out, that check hides the guide on a press. The
 * image and its text are handled separately, so either can be missing without stopping the other.
 */
#include "puzzle/views/TessaryRootView.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/async/Stream.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/Const.h"
#include "framework/LKInput.h"
#include "puzzle/tutorial/TutorialView.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/WordService.h"

namespace puzzle
{

// A null part is accepted: the methods below look each reference up when they need it and skip
// what is missing.
void TessaryRootView::SetParts(const Parts& parts)
{
    _directionalLight = parts.DirectionalLight;
    _revertItemButton = parts.RevertItemButton;
    _revertItemCount = parts.RevertItemCount;
    _revertItemCountPop = parts.RevertItemCountPop;
    _revertItemAdPop = parts.RevertItemAdPop;
    _addContainerItemButton = parts.AddContainerItemButton;
    _addContainerItemCount = parts.AddContainerItemCount;
    _addContainerItemCountPop = parts.AddContainerItemCountPop;
    _addContainerItemAdPop = parts.AddContainerItemAdPop;
    _addContainerGuideImage = parts.AddContainerGuideImage;
    _addContainerGuideText = parts.AddContainerGuideText;
    _resetItemButton = parts.ResetItemButton;
    _homeButton = parts.HomeButton;
    _backToNormalStageButton = parts.BackToNormalStageButton;
    _tutorialView = parts.TutorialView;
}

void TessaryRootView::Setup(const PuzzleDTO*, const std::vector<PieceView*>& pieceViews,
                            const std::vector<PieceContainerView*>& containerViews)
{
    // Both lists are replaced, not extended, while these assignments leave the model's warning
    // flags as they were.
    _model->Pieces.assign(pieceViews.begin(), pieceViews.end());
    _model->Containers.assign(containerViews.begin(), containerViews.end());
    // The overlay is set up after the lists are filled, so the model it is handed already holds
    // this stage's views.
    if (puzzle::TutorialView* tutorial = _tutorialView.Get())
    {
        const services::ParameterService& parameters = services::ParameterService::I();
        tutorial->Setup(
            *_model,
            static_cast<TutorialTextShowType>(parameters.GetIntParam(framework::Const::TutorialTextShowTypeTemporary)),
            static_cast<TutorialTextShowType>(parameters.GetIntParam(framework::Const::TutorialTextShowTypePermanent)));
    }
    if (engine::UiRect* guide = _addContainerGuideImage.Get())
    {
        // Read while the image has its own size. Taken in the middle of a pulse, the enlarged
        // scale would become the base of every later showing.
        _addContainerGuideImageScaleCache = guide->GetTransform().LocalScale();
    }
}

void TessaryRootView::SetupDirectionalLight(glm::vec3 lightRotation)
{
    if (engine::Light* light = _directionalLight.Get())
    {
        // The Euler angles as a rotation, then given to the light in world space.
        engine::Transform& transform = light->GetTransform();
        transform.SetLocalEulerAngles(lightRotation);
        const glm::quat rotation = transform.LocalRotation();
        // Without this step the parent's rotation would be added to the angles: under a parent
        // turned 30 degrees about y, a light given (50, 0, 0) would also be turned by those 30
        // degrees.
        transform.SetRotation(rotation);
    }
}

// Changes visibility only; the pulse, the press check and the active flag are left to
// DeactivateAddContainerGuide.
void TessaryRootView::SetupAddContainerGuide()
{
    if (engine::UiRect* guide = _addContainerGuideImage.Get())
    {
        guide->Object().SetActive(false);
    }
    ShowAddContainerGuideText(false);
}

void TessaryRootView::ShowAddContainerGuideText(bool show)
{
    engine::Label* text = _addContainerGuideText.Get();
    // The whole ribbon is switched, not just the label, so a label without a parent shows and
    // hides nothing.
    engine::Transform* ribbon = text ? text->GetTransform().Parent() : nullptr;
    if (!ribbon)
    {
        return;
    }
    if (show)
    {
        // The words are fetched at each showing, and hiding does not need the word service.
        text->SetText(services::WordService::I().GetWord(framework::Const::AddContainerGuideText));
    }
    ribbon->Object().SetActive(show);
}

void TessaryRootView::ActivateAddContainerGuide()
{
    // Each showing has its own minimum time: the check of an earlier showing ends here.
    _addContainerGuideCheck.Dispose();
    // The countdown lives on the heap because the lambda's captures are const: the pointer stays
    // fixed while the value behind it goes down.
    auto minimum = std::make_shared<float>(AddContainerGuideMinimumSeconds);
    _addContainerGuideCheck =
        engine::Streams::EveryFrame().Subscribe(*this,
                                                [this, minimum]
                                                {
                                                    // Input is not read during the wait, nor on the
                                                    // frame that uses up the last of it. With frames of
                                                    // 0.5 seconds, six frames count 3 down to 0 and the
                                                    // seventh is the first to look for a press.
                                                    if (*minimum > 0)
                                                    {
                                                        *minimum -= engine::Time::DeltaTime();
                                                        return;
                                                    }
                                                    if (Shared::LKInput::LKInput::GetMouseButton(0))
                                                    {
                                                        DeactivateAddContainerGuide();
                                                    }
                                                });
    // The old pulse has to stop before the scale is reset, or it would go on writing to the same
    // transform as the new one.
    _guidingAddContainerTween.Kill();
    if (engine::UiRect* guide = _addContainerGuideImage.Get())
    {
        engine::Transform& transform = guide->GetTransform();
        // Starting from the stored scale keeps repeated showings from growing: each pulse runs
        // between 1 and 1.5 times the image's own size.
        transform.SetLocalScale(_addContainerGuideImageScaleCache);
        guide->Object().SetActive(true);
        _guidingAddContainerTween =
            engine::Tweens::Scale(*this, transform, _addContainerGuideImageScaleCache * 1.5f, 0.5f)
                .Looped(engine::Tween::Endless, engine::LoopMode::BackAndForth);
    }
    ShowAddContainerGuideText(true);
    services::PlayerService& player = services::PlayerService::I();
    player.SetPlayerCurrentGuidedAddContainerStage(player.CurrentStageNum());
    // Set even when the image is missing, as are the text and the recorded stage.
    _activtingAddContainerGuide = true;
}

// Repeated calls end in the same hidden state. That matters because the press check stays
// subscribed after the guide is hidden and calls this again on later presses.
void TessaryRootView::DeactivateAddContainerGuide()
{
    // An endless pulse has no end to jump to: it stops, and the image gets its own size back.
    _guidingAddContainerTween.Kill();
    if (engine::UiRect* guide = _addContainerGuideImage.Get())
    {
        guide->GetTransform().SetLocalScale(_addContainerGuideImageScaleCache);
        guide->Object().SetActive(false);
    }
    ShowAddContainerGuideText(false);
    _activtingAddContainerGuide = false;
}

bool TessaryRootView::AddContainerGuidePulsing() const
{
    // Asks the tween, not the active flag: with no guide image the flag can be true while nothing
    // pulses.
    return _guidingAddContainerTween.IsActive();
}

} // namespace puzzle
