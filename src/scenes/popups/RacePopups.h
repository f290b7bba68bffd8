// The three popups of the race: the offer to join one, the standing with its time left, and the final rank.
// Each is visible from its creation (nobody sends it Show) and is closed by its opener with Hide. Every
// button first vibrates, then raises its action; each button acts once per popup, and none acts once the
// popup has begun to hide, so a double tap answers once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

// What the race popups share: one hide, and buttons that act once.
class RacePopupBase : public framework::BasePopup
{
public:
    // A second call, while the first still hides, does nothing.
    void Hide(std::function<void()> HideCB = nullptr) override;
    bool IsHiding() const { return _isHiding; }

protected:
    // On the first click of `button`: vibrates, then runs `raise` (which calls the action, if set), unless
    // the popup is hiding by then.
    void BindOnce(engine::Button* button, std::function<void()> raise);

private:
    bool _isHiding = false;
};

class RaceStartPopup : public RacePopupBase
{
public:
    // Set by the template.
    engine::Ref<engine::Label> _raceStartTitle;
    engine::Ref<engine::Label> _raceStartDescription;
    engine::Ref<engine::Button> _joinButton;
    engine::Ref<engine::Button> _cancelButton;
    // Shown when joining needs no video; it covers the video mark of the join button.
    engine::Ref<engine::UiRect> _withoutAdOverlay;
    engine::Ref<engine::UiGroup> _cancelButtonCanvasGroup;

    std::function<void()> OnClickJoin;
    std::function<void()> OnClickCancel;

    void Init() override;
    void InitTexts(const std::string& title, const std::string& description);
    void SetRequiredToWatchAd(bool isRequiredAd);
    // With a delay above 0 the no-thanks button stays invisible and takes no presses for that long, then
    // fades in (the tuning asset's fade duration and ease), taking presses from the start of the fade.
    void SetCancelButtonVisibility(bool isVisible, float showDelay);
};

class RaceResultPopup : public RacePopupBase
{
public:
    // Set by the template.
    engine::Ref<engine::Label> _raceResultTitle;
    engine::Ref<engine::Label> _raceResultMessage;
    engine::Ref<engine::Button> _closeButton;
    // One per rank, rank 1 first.
    std::vector<engine::Ref<engine::UiRect>> _rankContainers;

    std::function<void()> OnClickClose;

    void Init() override;
    void SetTitleText(const std::string& title);
    void SetMessageText(const std::string& message);
    // One container shows: rank 1 or less the first, a rank past the list the last.
    void SetRank(int rank);
};

// A row of the standing: the rank mark, the name, and the progress bar with its marker.
class RaceRankingPopupRankingBar : public engine::Component
{
public:
    // Set by the template.
    std::vector<engine::Ref<engine::Image>> _rankImages;
    engine::Ref<engine::Label> _progressText;
    engine::Ref<engine::Label> _participantNameText;
    engine::Ref<engine::Image> _progressFillImage;
    engine::Ref<engine::UiRect> _progressAnchor;
    engine::Ref<engine::UiRect> _progressAnchorPlayerOverlay;

    void Init() {}
    void Bind() {}
    // Shows the image of that rank; none outside 1 to the number of images.
    void SetRank(int rank);
    void SetParticipantName(const std::string& participantName);
    // The player's name is yellow and the marker carries the player's ring.
    void SetIsPlayer(bool isPlayer);
    // "current/goal", and the share of the goal, 0 to 1, on the fill and the marker. A goal of 0 or less is
    // reached by any points of 0 or more.
    void SetProgress(int current, int goal);

    static constexpr glm::vec4 PlayerNameColor{1, 0.92156863f, 0.015686275f, 1};
};

class RaceRankingPopup : public RacePopupBase
{
public:
    // Set by the template.
    engine::Ref<engine::Label> _raceRankingTitle;
    engine::Ref<engine::Label> _raceRankingDescription;
    engine::Ref<engine::Label> _timeLeftDescription;
    engine::Ref<engine::Button> _closeButton;
    // Top row first.
    std::vector<engine::Ref<RaceRankingPopupRankingBar>> _rankingBars;

    std::function<void()> OnClickClose;

    void Init() override;
    void InitTexts(const std::string& title, const std::string& description, const std::string& timeLeft);
    void SetTimeLeftText(const std::string& timeLeft);
    // Rows as many as the shortest of points, rows and names; the row at `playerIndex` is the player's.
    void SetParticipantProgresses(const std::vector<int>& points, int goalPoints,
                                  const std::vector<std::string>& participantNames, int playerIndex);
};

} // namespace scenes
