/*
 * Fills the race popups with values pushed in by their opener and passes button clicks on to the
 * actions the opener assigned. The popups share one rule through their base: a bound button acts
 * at most once, and not at all after a hide has begun. The setters skip template pieces that are
 * missing. Init should run once per popup, since each call adds a further subscription to the same
 * buttons.
 */
#include "scenes/popups/RacePopups.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/managers/LKVibrateManager.h"
#include "puzzle/Tuning.h"

namespace scenes
{
namespace
{
void SetActive(const engine::Component* component, bool active)
{
    if (component)
    {
        component->Object().SetActive(active);
    }
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text)
{
    if (engine::Label* target = label.Get())
    {
        target->SetText(text);
    }
}

// Raises a copy: the action may hide and destroy the popup while it runs.
void Raise(const std::function<void()>& action)
{
    if (action)
    {
        std::function<void()> copy = action;
        copy();
    }
}
} // namespace

// Only the first call gets through. The flag is set before the base hide starts, so a call made
// from within that hide also returns here. The callback of a repeated call is dropped without
// being run.
void RacePopupBase::Hide(std::function<void()> HideCB)
{
    if (_isHiding)
    {
        return;
    }
    _isHiding = true;
    BasePopup::Hide(std::move(HideCB));
}

void RacePopupBase::BindOnce(engine::Button* button, std::function<void()> raise)
{
    if (!button)
    {
        return;
    }
    // Shared, so that the handler can change it although its captures are constant. Each button
    // has its own flag; what silences the other buttons is _isHiding.
    auto done = std::make_shared<bool>(false);
    button->OnClick().Subscribe(*this,
                                [this, done, raise = std::move(raise)]
                                {
                                    if (*done || _isHiding)
                                    {
                                        return;
                                    }
                                    *done = true;
                                    if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::Instance())
                                    {
                                        vibrate->PlayVibrate(framework::VibrateType::Medium);
                                    }
                                    // Stays last: the action may destroy the popup, so nothing
                                    // after it may use this object. The flag is already set by
                                    // now, so a click arriving during the action is ignored.
                                    raise();
                                });
}

// --- start ---

void RaceStartPopup::Init()
{
    // The action is looked up at the click, not here, so the opener may assign OnClickJoin and
    // OnClickCancel after Init.
    BindOnce(_joinButton.Get(), [this] { Raise(OnClickJoin); });
    BindOnce(_cancelButton.Get(), [this] { Raise(OnClickCancel); });
}

void RaceStartPopup::InitTexts(const std::string& title, const std::string& description)
{
    SetText(_raceStartTitle, title);
    SetText(_raceStartDescription, description);
}

void RaceStartPopup::SetRequiredToWatchAd(bool isRequiredAd)
{
    // The overlay is the picture for joining without an ad, hence the inverted flag.
    SetActive(_withoutAdOverlay.Get(), !isRequiredAd);
}

void RaceStartPopup::SetCancelButtonVisibility(bool isVisible, float showDelay)
{
    SetActive(_cancelButton.Get(), isVisible);
    engine::UiGroup* group = _cancelButtonCanvasGroup.Get();
    // In these cases only the active state changes, and no fade is started.
    if (!isVisible || showDelay <= 0 || !group)
    {
        return;
    }
    // An earlier fade would go on writing the alpha that is reset below. It is found by its
    // target, which is why the new tween is tied to the group with Targeting.
    engine::Tweens::KillTarget(*group, false);
    group->Interactable = false;
    group->Alpha = 0;
    const puzzle::ParameterData& tuning = puzzle::Tuning();
    engine::Ref<engine::UiGroup> fade(*group);
    engine::Tweens::Between<float>(*this, 0.0f, 1.0f, tuning.NoThanksFadeDuration,
                                   [fade](float alpha)
                                   {
                                       if (engine::UiGroup* target = fade.Get())
                                       {
                                           target->Alpha = alpha;
                                       }
                                   })
        .Eased(tuning.NoThanksFadeEase)
        .Delayed(showDelay)
        .Targeting(*group)
        .OnStart(
            [fade]
            {
                // The button can be pressed from the start of the fade, not from its end; until
                // then it is invisible and deaf.
                if (engine::UiGroup* target = fade.Get())
                {
                    target->Interactable = true;
                }
            });
}

// --- result ---

void RaceResultPopup::Init()
{
    BindOnce(_closeButton.Get(), [this] { Raise(OnClickClose); });
}

void RaceResultPopup::SetTitleText(const std::string& title)
{
    SetText(_raceResultTitle, title);
}

void RaceResultPopup::SetMessageText(const std::string& message)
{
    SetText(_raceResultMessage, message);
}

void RaceResultPopup::SetRank(int rank)
{
    for (const engine::Ref<engine::UiRect>& container : _rankContainers)
    {
        SetActive(container.Get(), false);
    }
    // Needed before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound of 0, which std::clamp does not allow.
    if (_rankContainers.empty())
    {
        return;
    }
    const int last = static_cast<int>(_rankContainers.size()) - 1;
    // A rank outside the list shows the nearest container: with three containers, rank 0 gives the
    // first and rank 5 the third.
    SetActive(_rankContainers[static_cast<size_t>(std::clamp(rank - 1, 0, last))].Get(), true);
}

// --- ranking ---

void RaceRankingPopupRankingBar::SetRank(int rank)
{
    for (const engine::Ref<engine::Image>& image : _rankImages)
    {
        SetActive(image.Get(), false);
    }
    // Unlike the result popup, a rank without an image of its own shows none: with three images,
    // rank 4 leaves them all hidden.
    if (rank >= 1 && rank <= static_cast<int>(_rankImages.size()))
    {
        SetActive(_rankImages[static_cast<size_t>(rank - 1)].Get(), true);
    }
}

void RaceRankingPopupRankingBar::SetParticipantName(const std::string& participantName)
{
    SetText(_participantNameText, participantName);
}

// Both looks are written in full, so a row can change from the player to a rival and back.
void RaceRankingPopupRankingBar::SetIsPlayer(bool isPlayer)
{
    if (engine::Label* name = _participantNameText.Get())
    {
        name->Color = isPlayer ? PlayerNameColor : glm::vec4(1, 1, 1, 1);
    }
    SetActive(_progressAnchorPlayerOverlay.Get(), isPlayer);
}

void RaceRankingPopupRankingBar::SetProgress(int current, int goal)
{
    SetText(_progressText, fmt::format("{0}/{1}", current, goal));
    // The bar is clamped but the text is not: 7 of 10 gives 0.7, while 12 of 10 reads "12/10" over
    // a full bar. A goal of 0 avoids the division and counts as reached from 0 points on.
    const float x = goal > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f)
                             : (current >= goal ? 1.0f : 0.0f);
    if (engine::Image* fill = _progressFillImage.Get())
    {
        fill->FillAmount = x;
    }
    if (engine::UiRect* anchor = _progressAnchor.Get())
    {
        // Equal minimum and maximum pin the marker to one point across its parent's width, level
        // with the end of the fill.
        anchor->AnchorMin.x = x;
        anchor->AnchorMax.x = x;
    }
}

void RaceRankingPopup::Init()
{
    for (const engine::Ref<RaceRankingPopupRankingBar>& bar : _rankingBars)
    {
        if (RaceRankingPopupRankingBar* row = bar.Get())
        {
            row->Init();
        }
    }
    BindOnce(_closeButton.Get(), [this] { Raise(OnClickClose); });
}

void RaceRankingPopup::InitTexts(const std::string& title, const std::string& description, const std::string& timeLeft)
{
    SetText(_raceRankingTitle, title);
    SetText(_raceRankingDescription, description);
    SetText(_timeLeftDescription, timeLeft);
}

void RaceRankingPopup::SetTimeLeftText(const std::string& timeLeft)
{
    SetText(_timeLeftDescription, timeLeft);
}

void RaceRankingPopup::SetParticipantProgresses(const std::vector<int>& points, int goalPoints,
                                                const std::vector<std::string>& participantNames, int playerIndex)
{
    // The shortest list decides how many rows are used: five bars with four points and four names
    // fill four rows and hide the fifth.
    const size_t n = std::min({points.size(), _rankingBars.size(), participantNames.size()});
    for (size_t i = 0; i < _rankingBars.size(); ++i)
    {
        RaceRankingPopupRankingBar* row = _rankingBars[i].Get();
        if (!row)
        {
            continue;
        }
        row->Object().SetActive(i < n);
        if (i >= n)
        {
            continue;
        }
        // The rank is just the position in the lists, so the caller must pass them ordered from
        // first place down; equal points still get different ranks.
        row->SetRank(static_cast<int>(i) + 1);
        row->SetParticipantName(participantNames[i]);
        // An index that matches no filled row, such as -1, marks nobody as the player.
        row->SetIsPlayer(static_cast<int>(i) == playerIndex);
        row->SetProgress(points[i], goalPoints);
    }
}

} // namespace scenes
