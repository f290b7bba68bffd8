/*
 * Runs the stage's teaching messages and the hints drawn over the containers. A permanent text
 * goes up at once, while a warning is one sequence that fades in, holds, fades out and then hands
 * the box back to the permanent text. Both share one alpha group, so a new warning, or the clear
 * event under a permanent text, completes the running sequence before it touches the group. Hints
 * work apart from this: containers are paired with icons once, and a refresh walks the pairs,
 * reads each container's model and places its icon by projecting the container into the safe area.
 */
#include "puzzle/tutorial/TutorialView.h"

#include "engine/async/MessageBroker.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "puzzle/Tuning.h"
#include "puzzle/model/PieceContainerModel.h"
#include "puzzle/model/PieceModel.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/TessaryViewModel.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/WordService.h"

namespace puzzle
{

// --- the hint icon ---

void TutorialContainerInfomationIcon::SetParts(engine::Sprite correctSprite, engine::Sprite notSameColorSprite,
                                               engine::Image* icon, engine::Label* text)
{
    _correctSprite = std::move(correctSprite);
    _notSameColorSprite = std::move(notSameColorSprite);
    _icon = icon;
    _text = text;
    // The authored colour is kept here because FadeFullIcon later writes its own colours over the
    // label, and ActivateIcon needs this one to show the text whole again.
    if (text)
    {
        _textColor = text->Color;
    }
    _rectTransform = Object().GetComponent<engine::UiRect>();
}

// Has to run before the icon is placed, since GetInitPos answers zero until the parent rect is
// known. The hold time of the full notice is read once here, so a later change of the parameter
// does not reach this icon.
void TutorialContainerInfomationIcon::Setup(engine::UiRect& parentRectTransform)
{
    _parentRect = parentRectTransform;
    _rootCanvas = parentRectTransform.RootCanvas();
    if (engine::Image* icon = _icon.Get())
    {
        icon->Object().SetActive(false);
    }
    if (engine::Label* text = _text.Get())
    {
        text->Object().SetActive(false);
    }
    _waitForFadeFullIconTime = services::ParameterService::I().GetParam(framework::Const::TutorialFullIconFadeTime);
}

// Takes the container's waypoint through the main camera to the screen, then into the parent rect,
// and adds the tuned vertical offset. The result holds only for the camera and container as they
// stand now, so callers ask again each time they place the icon. Without a camera or a parent the
// answer is the zero position.
glm::vec2 TutorialContainerInfomationIcon::GetInitPos(const PieceContainerView& view) const
{
    const engine::Camera* camera = engine::Camera::Main();
    const engine::UiRect* parent = _parentRect.Get();
    if (!camera || !parent)
    {
        return glm::vec2(0);
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(view.PieceMoveWaypoint());
    return parent->ScreenToChildPosition({screen.x, screen.y}) +
           glm::vec2(0, Tuning().TutorialIconPositionLocalOffsetY);
}

void TutorialContainerInfomationIcon::SetIconPosition(const PieceContainerView& view)
{
    if (engine::UiRect* rect = _rectTransform.Get())
    {
        // Both anchors go to the middle before the position is written, so the icon is placed the
        // same way whatever anchors its template came with.
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect->Position = GetInitPos(view);
    }
}

void TutorialContainerInfomationIcon::ActivateIcon(InformationType type)
{
    // Comes first because the kill handler of a full notice hides the text and moves the rect. Run
    // after the lines below, it would hide the "full" text just switched on.
    _tweenCache.Kill();
    if (engine::Label* text = _text.Get())
    {
        // A full notice leaves the text faded out; the hint shows it whole.
        text->Color = _textColor;
        text->Object().SetActive(type == InformationType::Full);
    }
    if (engine::Image* icon = _icon.Get())
    {
        // Image and text exclude each other: Correct and NotSameColor show only the image, Full
        // shows only the text.
        const bool shown = type == InformationType::Correct || type == InformationType::NotSameColor;
        icon->Object().SetActive(shown);
        if (shown)
        {
            icon->Source = type == InformationType::Correct ? _correctSprite : _notSameColorSprite;
        }
    }
}

void TutorialContainerInfomationIcon::DeactivateIcon()
{
    if (engine::Image* icon = _icon.Get())
    {
        icon->Object().SetActive(false);
    }
    if (engine::Label* text = _text.Get())
    {
        text->Object().SetActive(false);
    }
}

// Plays the notice as drop in, hold, rise out. If the rest position has y 100, the text starts
// clear at 120, reaches 100 in 0.25 s while turning white, stays for the time read in Setup, then
// goes back to 120 in another 0.25 s while fading.
void TutorialContainerInfomationIcon::FadeFullIcon(const PieceContainerView& view)
{
    engine::UiRect* rect = _rectTransform.Get();
    engine::Label* text = _text.Get();
    if (!rect || !text)
    {
        return;
    }
    const glm::vec2 init = GetInitPos(view);
    const glm::vec2 fade = init + glm::vec2(0, _fadeYPosDiff);
    // Ends an earlier notice before the new one is built, so two sequences never write to the same
    // rect and label.
    _tweenCache.Kill();
    // The lambdas below outlive this call, so they hold refs and test them at each step; if the
    // rect or label is destroyed midway, the steps do nothing.
    engine::Ref<engine::UiRect> target(rect);
    engine::Ref<engine::Label> label(text);
    const auto moveTo = [target](glm::vec2 to)
    {
        return engine::Tweens::Animate<glm::vec2>(
            *target.Get(), [target] { return target ? target->Position : glm::vec2(0); },
            [target](glm::vec2 value)
            {
                if (target)
                {
                    target->Position = value;
                }
            },
            to, _fadeTime);
    };
    const auto colourTo = [label](glm::vec4 to)
    {
        return engine::Tweens::Animate<glm::vec4>(
            *label.Get(), [label] { return label ? label->Color : glm::vec4(0); },
            [label](glm::vec4 value)
            {
                if (label)
                {
                    label->Color = value;
                }
            },
            to, _fadeTime);
    };
    engine::Sequence notice = engine::Tweens::NewSequence(*this);
    // The raised position and the clear colour are set as the sequence starts, which gives the
    // first move its 20 units to cover and keeps the text from flashing at its rest place.
    notice.OnStart(
        [target, label, fade]
        {
            if (label)
            {
                label->Color = {0, 0, 0, 0};
                label->Object().SetActive(true);
            }
            if (target)
            {
                target->Position = fade;
            }
        });
    notice.Append(moveTo(init)).Join(colourTo({1, 1, 1, 1}));
    notice.AppendInterval(_waitForFadeFullIconTime);
    notice.Append(moveTo(fade)).Join(colourTo({0, 0, 0, 0}));
    // Leaves the icon at rest however far the notice got: text hidden, rect back at the position
    // without the raise.
    notice.OnKill(
        [target, label, init]
        {
            if (label)
            {
                label->Object().SetActive(false);
            }
            if (target)
            {
                target->Position = init;
            }
        });
    notice.Play();
    _tweenCache = notice;
}

// --- the overlay ---

void TutorialView::SetParts(const Parts& parts)
{
    _messageTextV102 = parts.MessageTextV102;
    _messageTextV103 = parts.MessageTextV103;
    _messageContainerV102 = parts.MessageContainerV102;
    _messageContainerV103 = parts.MessageContainerV103;
    _messageCanvasGroup = parts.MessageCanvasGroup;
    _safeArea = parts.SafeArea;
    _tutorialIcon = parts.TutorialIcon;
}

std::string TutorialView::WordOf(TutorialType tutorialType)
{
    // Stays empty when the value matches no case, and the word service is then not asked.
    std::string_view key;
    switch (tutorialType)
    {
    case TutorialType::Tutorial01:
        key = framework::Const::Tutorial01Explain;
        break;
    case TutorialType::Tutorial02:
        key = framework::Const::Tutorial02Explain;
        break;
    case TutorialType::SameColor:
        key = framework::Const::TutorialWarnSameColor;
        break;
    case TutorialType::MaximumNumber:
        key = framework::Const::TutorialWarnMaxCapacity;
        break;
    case TutorialType::HiddenPieces:
        key = framework::Const::TutorialHiddenPieces;
        break;
    }
    return key.empty() ? std::string() : services::WordService::I().GetWord(key);
}

// Any value but V1_0_3 falls to the V1_0_2 label. BoxOf chooses by the same test, so the label and
// the box of a type belong together.
engine::Label* TutorialView::TextOf(TutorialTextShowType type) const
{
    return type == TutorialTextShowType::V1_0_3 ? _messageTextV103.Get() : _messageTextV102.Get();
}

engine::UiRect* TutorialView::BoxOf(TutorialTextShowType type) const
{
    return type == TutorialTextShowType::V1_0_3 ? _messageContainerV103.Get() : _messageContainerV102.Get();
}

void TutorialView::ShowBox(TutorialTextShowType type, const std::string& text)
{
    // Both boxes are hidden first, because a warning and the permanent text may use different
    // layouts and would otherwise be seen at once.
    for (engine::UiRect* box : {_messageContainerV102.Get(), _messageContainerV103.Get()})
    {
        if (box)
        {
            box->Object().SetActive(false);
        }
    }
    if (engine::UiRect* box = BoxOf(type))
    {
        box->Object().SetActive(true);
    }
    if (engine::Label* label = TextOf(type))
    {
        label->SetText(text);
    }
}

float TutorialView::MessageAlpha() const
{
    const engine::UiGroup* group = _messageCanvasGroup.Get();
    return group ? group->Alpha : 0.0f;
}

// Fades from whatever alpha the group has to the given one. The tween is either appended to a
// warning's sequence or, on the clear event, left to run by itself.
engine::Tween TutorialView::FadeTo(float alpha, float seconds)
{
    engine::Ref<engine::UiGroup> group(_messageCanvasGroup);
    return engine::Tweens::Animate<float>(
               *this, [group] { return group ? group->Alpha : 0.0f; },
               [group](float value)
               {
                   if (group)
                   {
                       group->Alpha = value;
                   }
               },
               alpha, seconds)
        .Eased(engine::Ease::Linear);
}

void TutorialView::Setup(TessaryViewModel& model, TutorialTextShowType temporaryTextShowType,
                         TutorialTextShowType permanentTextShowType)
{
    // Kept as a plain pointer that this view does not own, so the model has to stay alive for as
    // long as warnings can be shown.
    _model = &model;
    _temporaryTextShowType = temporaryTextShowType;
    _permanentTextShowType = permanentTextShowType;
    if (engine::UiGroup* group = _messageCanvasGroup.Get())
    {
        group->Alpha = 0;
    }
    for (engine::UiRect* box : {_messageContainerV102.Get(), _messageContainerV103.Get()})
    {
        if (box)
        {
            box->Object().SetActive(false);
        }
    }
    if (engine::Label* text = _messageTextV103.Get())
    {
        // The V1_0_3 text pulses for as long as this view lives, whichever layouts were chosen
        // above; while its box is hidden the pulse is just not seen.
        const ParameterData& tuning = Tuning();
        engine::Tweens::Scale(*this, text->GetTransform(), tuning.TutorialMessage_V1_0_3_ScaleSize,
                              tuning.TutorialMessage_V1_0_3_ScaleDuration)
            .Eased(engine::Ease::SineInOut)
            .Looped(engine::Tween::Endless, engine::LoopMode::BackAndForth);
    }
}

void TutorialView::ActivatePermanentTutorial(TutorialType tutorialType)
{
    if (engine::UiGroup* group = _messageCanvasGroup.Get())
    {
        group->Alpha = 1;
    }
    const std::string text = WordOf(tutorialType);
    ShowBox(_permanentTextShowType, text);
    _isDisplayingPermanentTutorial = true;
    // Kept so that a warning can bring the same words back after it has replaced them.
    _permanentTutorialTextCache = text;
    engine::MessageBroker::Default()
        .Receive<std::string>()
        .Where([](const std::string& message) { return message == framework::GlobalEventName::Clear; })
        .Subscribe(*this,
                   [this]
                   {
                       // A running warning is brought to its end first. Left alone, it would go on
                       // writing the alpha against this fade and could show the text again after
                       // the clear.
                       _tutorialTweenCache.Complete();
                       FadeTo(0, Tuning().TutorialMessageHideDurationOnClearLevel);
                   });
}

void TutorialView::ActivateTemporaryTutorial(TutorialType tutorialType)
{
    // Must come before ShowBox: completing the old sequence can run its callback, which puts the
    // permanent text back and would overwrite the new warning.
    _tutorialTweenCache.Complete();
    ShowBox(_temporaryTextShowType, WordOf(tutorialType));
    const ParameterData& tuning = Tuning();
    if (engine::UiGroup* group = _messageCanvasGroup.Get())
    {
        // A permanent text may have left the group at 1; from there the first fade would have
        // nothing to do and the warning would pop in.
        group->Alpha = 0;
    }
    engine::Sequence warning = engine::Tweens::NewSequence(*this);
    warning.Append(FadeTo(1, tuning.TutorialMessageFadeDuration));
    warning.AppendInterval(tuning.TutorialMessageDisplayDuration);
    warning.Append(FadeTo(0, tuning.TutorialMessageFadeDuration));
    // The swap back happens between two fades, while the alpha is 0, so the change of words is not
    // seen. With a fade of 0.2 s and a display time of 1 s, a warning takes 1.4 s alone and 1.6 s
    // when the permanent text returns.
    if (_isDisplayingPermanentTutorial)
    {
        warning.AppendCallback([this] { ShowBox(_permanentTextShowType, _permanentTutorialTextCache); });
        warning.Append(FadeTo(1, tuning.TutorialMessageFadeDuration));
    }
    warning.Play();
    _tutorialTweenCache = warning;

    // The message needs no model; only the counting below does.
    if (!_model)
    {
        return;
    }
    services::PlayerService& player = services::PlayerService::I();
    // The flags on the model make each kind count once: three same-colour refusals in a row show
    // three warnings but raise the player's count by one. Other tutorial types count nothing.
    if (tutorialType == TutorialType::SameColor && !_model->DisplayedSameColorWarning)
    {
        player.IncrementCurrentWarnedSameColorStageCount();
        _model->DisplayedSameColorWarning = true;
    }
    else if (tutorialType == TutorialType::MaximumNumber && !_model->DisplayedMaximumWarning)
    {
        player.IncrementCurrentWarnedMaximumStageCount();
        _model->DisplayedMaximumWarning = true;
    }
}

void TutorialView::SetupTutorialIcons(const std::vector<PieceContainerView*>& containers)
{
    if (_hasIcons)
    {
        return;
    }
    // Set before the parts are checked, so a call that finds no safe area or template is also the
    // only one that counts.
    _hasIcons = true;
    engine::UiRect* safeArea = _safeArea.Get();
    if (!safeArea || !_tutorialIcon)
    {
        return;
    }
    for (PieceContainerView* container : containers)
    {
        engine::SceneObject& made = engine::Resources::Instantiate(*_tutorialIcon, &safeArea->Object());
        auto* icon = made.GetComponent<TutorialContainerInfomationIcon>();
        if (!icon)
        {
            continue;
        }
        // The parent has to be known before the pair is stored, because a refresh places the icon
        // straight away.
        icon->Setup(*safeArea);
        _iconPairCache.emplace_back(container, icon);
    }
}

// Finds the icon by the identity of its view; a container that was never paired gets no notice.
void TutorialView::ActivateFullIconFade(const PieceContainerView& container)
{
    for (auto& [view, icon] : _iconPairCache)
    {
        if (view.Get() == &container && icon)
        {
            icon->FadeFullIcon(container);
        }
    }
}

void TutorialView::UpdateCorrectIcons(const PieceContainerView* touchContainer, const PieceModel* pickingPiece)
{
    RefreshIcons(touchContainer, pickingPiece, false);
}

void TutorialView::UpdateIsCorrectIconsFull(const PieceContainerView* touchContainer, const PieceModel* pickingPiece)
{
    RefreshIcons(touchContainer, pickingPiece, true);
}

void TutorialView::RefreshIcons(const PieceContainerView* touchContainer, const PieceModel* pickingPiece, bool fullOnly)
{
    using InformationType = TutorialContainerInfomationIcon::InformationType;
    for (auto& [ref, icon] : _iconPairCache)
    {
        PieceContainerView* view = ref.Get();
        if (!icon || !view)
        {
            continue;
        }
        const std::shared_ptr<PieceContainerModel>& model = view->Model();
        // The touched container gets no hint of its own, and neither does one whose view has no
        // model yet.
        if (!pickingPiece || view == touchContainer || !model)
        {
            icon->DeactivateIcon();
            continue;
        }
        InformationType type = InformationType::Full;
        // Fullness is tested before colour, so a full container shows "full" even when its top
        // piece matches the held one.
        if (!model->IsMax())
        {
            if (fullOnly)
            {
                continue;
            }
            const std::shared_ptr<IPieceModel> top = model->Top();
            // An empty container takes any piece. Holding type 2, a top of type 2 or no top gives
            // Correct, and a top of type 5 gives NotSameColor.
            type = top && top->TypeId() != pickingPiece->TypeId() ? InformationType::NotSameColor
                                                                  : InformationType::Correct;
        }
        // Placed anew on each refresh, since the camera or the container may have moved since the
        // last one.
        icon->SetIconPosition(*view);
        icon->ActivateIcon(type);
    }
}

} // namespace puzzle
