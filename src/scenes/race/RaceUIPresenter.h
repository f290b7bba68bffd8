// The race's screen side in the stage scene: forwards the race button's visibility to the side buttons,
// feeds the HUD, opens the three race popups and formats the time left. The race presenter decides; this
// one shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/game/RaceDAO.h"
#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "framework/Singleton.h"

namespace scenes
{

class InGameModel;
class InGameRaceRanking;

class RaceUIPresenter : public framework::LKSingletonBehaviour<RaceUIPresenter>
{
public:
    // The player's name in the standing.
    static constexpr std::string_view PlayerName = "YOU";

    // Set by the scene.
    engine::Ref<InGameRaceRanking> _inGameRaceRanking;

    RaceUIPresenter() { IsDontDestroy = false; }

    void Init(InGameModel& model);
    void Bind() {}

    // The race button and its badge live on the side buttons.
    void SetButtonVisibility(bool isVisible);
    void SetButtonNoticeVisibility(bool isVisible);
    // The HUD on or off.
    void SetRankingVisibility(bool isVisible);
    bool IsRankingVisible() const;

    // Clicks of the side buttons' race button, after its press animation; none without side buttons.
    engine::Observable<engine::Unit> OnClickRaceButtonAsObservable();
    // Clicks of the HUD.
    engine::Observable<engine::Unit> OnClickRaceRankingAsObservable();

    // The HUD in rank order; the player is placed above opponents with equal points.
    void UpdateRanking(const data::game::RaceDTO& raceDTO, int playerPoints, const std::vector<int>& npcPoints);

    // The offer to join; `onStart` runs once the player has joined (after the video when one is required).
    void ShowRaceStartPopup(const data::game::RaceDTO& raceDTO, bool requiredToWatchAd, bool withCancelButton,
                            float cancelButtonShowDelay, std::function<void()> onStart, std::function<void()> onCancel);
    // The standing with a time left that counts down each second while the popup is open. Opponents keep
    // their order among equal points and the player comes after them.
    void ShowRaceRankingPopup(const data::game::RaceDTO& raceDTO, float timeLeftSeconds, int playerPoints,
                              const std::vector<int>& npcPoints, const std::vector<std::string>& npcNames,
                              std::function<void()> onClose);
    void ShowRaceResultPopup(int rank, std::function<void()> onClose);

    // Days and hours, hours and minutes, minutes and seconds, or seconds, by the largest unit left.
    static std::string FormatTimeLeftSeconds(float timeLeftSeconds);

private:
    InGameModel* _model = nullptr;
};

} // namespace scenes
