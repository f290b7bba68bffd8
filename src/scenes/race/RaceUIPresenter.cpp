/*
 * Turns race data into what the player sees: the side button, the HUD and the three race popups.
 * The popup methods share one path: create, Init, fill in the texts, then set the click actions,
 * which hide the popup and call the caller back. Those actions outlive the method that sets them,
 * so they hold the popup through a Ref and test it on use. Standings are sorted here, since the
 * views expect them in rank order.
 */
#include "scenes/race/RaceUIPresenter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/Const.h"
#include "framework/managers/LKPopupManager.h"
#include "scenes/ingame/SideButtonsPresenter.h"
#include "scenes/popups/RacePopups.h"
#include "scenes/race/InGameRaceRanking.h"
#include "services/AdService.h"
#include "services/WordService.h"

namespace scenes
{
namespace
{
// The search goes on behind the inserted text, so a value that contains the placeholder is not
// replaced again. "{points} of {points}" with "30" gives "30 of 30". `from` must not be empty, or
// the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Word(std::string_view key)
{
    return services::WordService::I().GetWord(key);
}

template <class T>
T* Create(framework::Popup kind)
{
    framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    T* popup = popups ? popups->Create<T>(kind, false) : nullptr;
    // The callers return on null, so none of their callbacks runs when the popup could not be
    // opened.
    if (!popup)
    {
        engine::Log::Error(fmt::format("[Race] the popup {} could not be opened", framework::PopupPath(kind)));
    }
    return popup;
}

// A share of the goal; a goal of 0 or less is reached by any points of 0 or more.
float Share(int points, int goal)
{
    if (goal <= 0)
    {
        return points >= goal ? 1.0f : 0.0f;
    }
    // The casts avoid integer division: 15 of 60 is 0.25, not 0. The result may pass 1, as 70 of
    // 60 does; the HUD clamps it.
    return static_cast<float>(points) / static_cast<float>(goal);
}
} // namespace

void RaceUIPresenter::Init(InGameModel& model)
{
    _model = &model;
}

void RaceUIPresenter::SetButtonVisibility(bool isVisible)
{
    if (SideButtonsPresenter* side = SideButtonsPresenter::I())
    {
        side->SetRaceButtonVisibility(isVisible);
    }
}

void RaceUIPresenter::SetButtonNoticeVisibility(bool isVisible)
{
    if (SideButtonsPresenter* side = SideButtonsPresenter::I())
    {
        side->SetRaceButtonNoticeVisibility(isVisible);
    }
}

void RaceUIPresenter::SetRankingVisibility(bool isVisible)
{
    if (InGameRaceRanking* ranking = _inGameRaceRanking.Get())
    {
        ranking->Object().SetActive(isVisible);
    }
}

bool RaceUIPresenter::IsRankingVisible() const
{
    const InGameRaceRanking* ranking = _inGameRaceRanking.Get();
    return ranking && ranking->Object().ActiveSelf();
}

engine::Observable<engine::Unit> RaceUIPresenter::OnClickRaceButtonAsObservable()
{
    if (const SideButtonsPresenter* side = SideButtonsPresenter::I())
    {
        return side->OnClickRaceButtonAsObservable();
    }
    // Without the side buttons the caller gets a stream that never emits. The choice is made at
    // the time of the call, so a subscription taken now does not switch over later.
    return engine::Observable<engine::Unit>([](const engine::Observer<engine::Unit>&)
                                            { return engine::Subscription(); });
}

engine::Observable<engine::Unit> RaceUIPresenter::OnClickRaceRankingAsObservable()
{
    if (InGameRaceRanking* ranking = _inGameRaceRanking.Get())
    {
        return ranking->OnClickAsObservable();
    }
    return engine::Observable<engine::Unit>([](const engine::Observer<engine::Unit>&)
                                            { return engine::Subscription(); });
}

void RaceUIPresenter::UpdateRanking(const data::game::RaceDTO& raceDTO, int playerPoints,
                                    const std::vector<int>& npcPoints)
{
    std::vector<int> all = npcPoints;
    all.push_back(playerPoints);
    std::sort(all.begin(), all.end(), std::greater<>());
    // The player's points are always in the list, so the search succeeds. It finds the first equal
    // entry: with opponents at 5, 3 and 5 and the player at 5, the index is 0.
    const int playerIndex = static_cast<int>(std::find(all.begin(), all.end(), playerPoints) - all.begin());
    std::vector<float> progresses;
    progresses.reserve(all.size());
    for (int points : all)
    {
        progresses.push_back(Share(points, raceDTO.GoalPoints));
    }
    if (InGameRaceRanking* ranking = _inGameRaceRanking.Get())
    {
        ranking->SetParticipantProgresses(progresses, playerIndex);
    }
}

void RaceUIPresenter::ShowRaceStartPopup(const data::game::RaceDTO& raceDTO, bool requiredToWatchAd,
                                         bool withCancelButton, float cancelButtonShowDelay,
                                         std::function<void()> onStart, std::function<void()> onCancel)
{
    RaceStartPopup* popup = Create<RaceStartPopup>(framework::Popup::RaceStartPopup);
    if (!popup)
    {
        return;
    }
    popup->Init();
    popup->InitTexts(Word(framework::Const::RaceStartPopupTitle),
                     ReplaceAll(Word(framework::Const::RaceStartPopupDescriptionFormat), "{points}",
                                std::to_string(raceDTO.GoalPoints)));
    popup->SetRequiredToWatchAd(requiredToWatchAd);
    popup->SetCancelButtonVisibility(withCancelButton, cancelButtonShowDelay);

    engine::Ref<RaceStartPopup> target(*popup);
    // The join is taken once, even when a video ends late or twice.
    auto joined = std::make_shared<bool>(false);
    auto join = [target, joined, onStart = std::move(onStart)]
    {
        RaceStartPopup* shown = target.Get();
        // A video can end after the popup was cancelled or destroyed; the join is then dropped and
        // onStart does not run.
        if (*joined || !shown || shown->IsHiding())
        {
            return;
        }
        *joined = true;
        // The flag is already set here, so a second call made from within Hide or onStart is
        // ignored.
        shown->Hide();
        if (onStart)
        {
            onStart();
        }
    };
    popup->OnClickJoin = [requiredToWatchAd, join]
    {
        if (requiredToWatchAd)
        {
            // The popup stays open during the video, since only the join hides it.
            services::AdService::I().ShowRewardVideoAd(join, nullptr, nullptr);
        }
        else
        {
            join();
        }
    };
    popup->OnClickCancel = [target, onCancel = std::move(onCancel)]
    {
        if (RaceStartPopup* shown = target.Get())
        {
            shown->Hide();
        }
        if (onCancel)
        {
            onCancel();
        }
    };
}

void RaceUIPresenter::ShowRaceRankingPopup(const data::game::RaceDTO& raceDTO, float timeLeftSeconds, int playerPoints,
                                           const std::vector<int>& npcPoints, const std::vector<std::string>& npcNames,
                                           std::function<void()> onClose)
{
    RaceRankingPopup* popup = Create<RaceRankingPopup>(framework::Popup::RaceRankingPopup);
    if (!popup)
    {
        return;
    }
    popup->Init();
    popup->InitTexts(Word(framework::Const::RaceRankingPopupTitle),
                     ReplaceAll(Word(framework::Const::RaceRankingPopupDescriptionFormat), "{points}",
                                std::to_string(raceDTO.GoalPoints)),
                     FormatTimeLeftSeconds(timeLeftSeconds));

    // The player's row is known by itself, not by its name: an opponent may be called anything.
    struct Row
    {
        int Points;
        std::string Name;
        bool IsPlayer;
    };
    std::vector<Row> rows;
    // Points and names are paired by index; entries past the shorter list are left out.
    for (size_t i = 0; i < npcPoints.size() && i < npcNames.size(); ++i)
    {
        rows.push_back({npcPoints[i], npcNames[i], false});
    }
    rows.push_back({playerPoints, std::string(PlayerName), true});
    // The player was added last and the sort is stable, so opponents with equal points stay above:
    // opponents at 5, 3 and 5 and the player at 5 put the player in row 2, counted from 0.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Points > b.Points; });
    std::vector<int> points;
    std::vector<std::string> names;
    int playerIndex = -1;
    for (const Row& row : rows)
    {
        if (row.IsPlayer)
        {
            // The size before the push is the index this row is about to get.
            playerIndex = static_cast<int>(points.size());
        }
        points.push_back(row.Points);
        names.push_back(row.Name);
    }
    popup->SetParticipantProgresses(points, raceDTO.GoalPoints, names, playerIndex);

    // The time left is worked out from this moment on each tick, not counted down step by step, so
    // a late tick adds no lasting error. With 90 s at opening, a tick 30 s later shows 60 s.
    const double shownTime = engine::Time::Now();
    engine::Ref<RaceRankingPopup> target(*popup);
    auto tick = [target, timeLeftSeconds, shownTime]
    {
        if (RaceRankingPopup* shown = target.Get())
        {
            // The subtraction is done in double and only the small difference becomes a float,
            // which keeps the seconds exact when the clock value is large.
            const float t = timeLeftSeconds - static_cast<float>(engine::Time::Now() - shownTime);
            shown->SetTimeLeftText(FormatTimeLeftSeconds(t <= 0 ? 0.0f : t));
        }
    };
    // Sets the text at once, with a negative time held at 0, instead of waiting for the first
    // interval.
    tick();
    engine::Subscription countdown =
        engine::Streams::Interval(1).Subscribe(*popup, [tick](const engine::Unit&) { tick(); });
    popup->OnClickClose = [target, countdown, onClose = std::move(onClose)]
    {
        if (RaceRankingPopup* shown = target.Get())
        {
            shown->Hide();
        }
        // Ends the countdown at the click; otherwise the text could still change while the popup
        // hides.
        countdown.Dispose();
        if (onClose)
        {
            onClose();
        }
    };
}

void RaceUIPresenter::ShowRaceResultPopup(int rank, std::function<void()> onClose)
{
    RaceResultPopup* popup = Create<RaceResultPopup>(framework::Popup::RaceResultPopup);
    if (!popup)
    {
        return;
    }
    popup->Init();
    popup->SetTitleText(Word(framework::Const::RaceResultPopupTitle));
    popup->SetRank(rank);
    // Indexed by rank - 1, so rank 3 reads messages[2]. The range test below keeps the index
    // inside the array, and all other ranks take the fifth text.
    static constexpr std::string_view messages[] = {
        framework::Const::RaceResultPopupRank1Text, framework::Const::RaceResultPopupRank2Text,
        framework::Const::RaceResultPopupRank3Text, framework::Const::RaceResultPopupRank4Text};
    popup->SetMessageText(
        Word(rank >= 1 && rank <= 4 ? messages[rank - 1] : framework::Const::RaceResultPopupRank5Text));
    engine::Ref<RaceResultPopup> target(*popup);
    popup->OnClickClose = [target, onClose = std::move(onClose)]
    {
        if (RaceResultPopup* shown = target.Get())
        {
            shown->Hide();
        }
        if (onClose)
        {
            onClose();
        }
    };
}

// Splits the time into days, hours, minutes and seconds, and the largest part that is not 0 picks
// the format. 93784 s is 1 day, 2 hours, 3 minutes and 4 seconds and takes the days format; 3725 s
// takes the hours format with 1, 2 and 5.
std::string RaceUIPresenter::FormatTimeLeftSeconds(float timeLeftSeconds)
{
    const float t = timeLeftSeconds;
    const int days = std::max(0, static_cast<int>(std::floor(t / 60 / 60 / 24)));
    const int hours = std::max(0, static_cast<int>(std::floor(std::fmod(t / 60 / 60, 24.0f))));
    // Minutes and seconds are not held at 0 as days and hours are, so the countdown clamps the
    // time before it calls.
    const int minutes = static_cast<int>(std::floor(std::fmod(t / 60, 60.0f)));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    std::string_view key = framework::Const::RaceTimeLeftFormatSeconds;
    if (days > 0)
    {
        key = framework::Const::RaceTimeLeftFormatDays;
    }
    else if (hours > 0)
    {
        key = framework::Const::RaceTimeLeftFormatHours;
    }
    else if (minutes > 0)
    {
        key = framework::Const::RaceTimeLeftFormatMinutes;
    }
    std::string text = Word(key);
    // All four parts are offered to each format; a placeholder the format lacks changes nothing.
    text = ReplaceAll(text, "{d}", std::to_string(days));
    text = ReplaceAll(text, "{h}", std::to_string(hours));
    text = ReplaceAll(text, "{m}", std::to_string(minutes));
    text = ReplaceAll(text, "{s}", std::to_string(seconds));
    return text;
}

} // namespace scenes
