/*
 * Links the race state kept by RaceService to the race UI and the analytics events. Init sets the
 * button, badge and HUD, may open the offer or the result, and then binds the clicks. A click
 * leads to one popup; an accepted offer comes back through a callback that starts the race and
 * refreshes the HUD. The UI presenter may be absent, so its pointer is tested before each use.
 */
#include "scenes/race/RacePresenter.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/Const.h"
#include "scenes/ingame/InGameModel.h"
#include "scenes/ingame/InGameView.h"
#include "scenes/race/RaceUIPresenter.h"
#include "services/AnalyticsService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/RaceService.h"

namespace scenes
{
namespace
{
using services::RaceService;

RaceUIPresenter* UI()
{
    return RaceUIPresenter::I();
}
} // namespace

void RacePresenter::Init(InGameModel& model)
{
    _model = &model;
    RaceUIPresenter* ui = UI();
    if (ui)
    {
        ui->Init(model);
    }
    RaceService& race = RaceService::I();
    services::PlayerService& player = services::PlayerService::I();
    const int raceStage = services::ParameterService::I().GetIntParam(framework::Const::ShowRaceStage);
    const int n = player.CurrentStageNum();
    // With a race stage of 10, stage 9 hides the button, and stage 10 and later ones show it.
    const bool isButtonVisible = n >= raceStage;
    // Stays false before the race stage, so the HUD is hidden there without asking the service.
    bool isInProgress = false;
    if (ui)
    {
        ui->SetButtonVisibility(isButtonVisible);
    }
    if (isButtonVisible)
    {
        isInProgress = race.IsRaceInProgress();
        if (ui)
        {
            // Badge and HUD are opposites once the button shows: the badge while no race runs, the
            // HUD while one does.
            ui->SetButtonNoticeVisibility(!isInProgress);
        }
    }
    else if (ui)
    {
        ui->SetButtonNoticeVisibility(false);
    }
    if (ui)
    {
        ui->SetRankingVisibility(isInProgress);
    }
    if (isInProgress)
    {
        UpdateRankingView();
    }
    // Equality, not "at least": the offer opens by itself on this one stage, and on later stages
    // it takes a click.
    if (n == raceStage && !_model->IsSpecialStage() && !race.IsRaceInProgress())
    {
        ShowStartPopup();
    }
    ShowResultIfEndedAndNotYet();
    Bind();
}

void RacePresenter::Bind()
{
    RaceUIPresenter* ui = UI();
    // The flag is set only once a UI exists, so a stage start without one leaves the binding to a
    // later Init. Binding again would make one click act twice.
    if (_isBound || !ui)
    {
        return;
    }
    _isBound = true;
    ui->OnClickRaceButtonAsObservable().Subscribe(*this, [this](const engine::Unit&) { OnClickRaceButton(); });
    ui->OnClickRaceRankingAsObservable().Subscribe(*this, [this](const engine::Unit&) { OnClickRaceButton(); });
}

void RacePresenter::OnClickRaceButton()
{
    if (InGameView* view = _view.Get(); view && view->IsLocked())
    {
        return;
    }
    RaceService& race = RaceService::I();
    if (!race.GetNextRaceDTO())
    {
        return;
    }
    if (race.IsRaceInProgress())
    {
        ShowRankingPopup();
        return;
    }
    // A result that was due takes this click; the offer then needs another one.
    if (!ShowResultIfEndedAndNotYet())
    {
        ShowStartPopup();
    }
}

void RacePresenter::ShowStartPopup()
{
    const std::optional<data::game::RaceDTO> nextRaceDTO = RaceService::I().GetNextRaceDTO();
    if (!nextRaceDTO)
    {
        engine::Log::Error("ShowStartPopup: nextRaceDTO is null");
        return;
    }
    RaceUIPresenter* ui = UI();
    if (!ui)
    {
        return;
    }
    // With a count of 0 the offer has neither a video nor a no-thanks button. From 1 on it has the
    // no-thanks button, and a video if the race asks for one.
    const int count = services::PlayerService::I().RaceStartedCount();
    const bool requiredToWatchAd = count >= 1 && nextRaceDTO->ShowAdBeforeStart != 0;
    const bool withCancelButton = count > 0;
    const float cancelButtonShowDelay =
        services::ParameterService::I().GetParam(framework::Const::StartRaceNoThanksDelay);
    // Copied out because the join callback can run after this function, and its nextRaceDTO, have
    // ended.
    const int raceId = nextRaceDTO->RaceId;
    // The join may come only after a video, when this presenter may be gone; the callback then
    // does nothing.
    engine::Ref<RacePresenter> self(*this);
    ui->ShowRaceStartPopup(
        *nextRaceDTO, requiredToWatchAd, withCancelButton, cancelButtonShowDelay,
        [self, raceId, requiredToWatchAd]
        {
            RacePresenter* presenter = self.Get();
            if (!presenter)
            {
                return;
            }
            presenter->StartRace(raceId, requiredToWatchAd);
            // StartRace returns nothing and may have been refused, so the service is asked again
            // before the HUD is shown.
            if (!RaceService::I().IsRaceInProgress())
            {
                return;
            }
            if (RaceUIPresenter* shown = UI())
            {
                shown->SetButtonNoticeVisibility(false);
                shown->SetRankingVisibility(true);
            }
            presenter->UpdateRankingView();
        },
        [] {});
}

void RacePresenter::ShowRankingPopup()
{
    RaceService& race = RaceService::I();
    const std::optional<data::game::RaceDTO> current = race.GetCurrentRaceDTO();
    RaceUIPresenter* ui = UI();
    if (!current || !race.IsRaceInProgress())
    {
        engine::Log::Error("ShowRankingPopup: 開催中じゃないレースのランキングを表示しようとしました");
        return;
    }
    if (!ui)
    {
        return;
    }
    // The popup pairs these names with GetCurrentRaceNPCPoints by index, so both lists must keep
    // the same order of opponents.
    std::vector<std::string> names;
    for (const data::player::PlayerRaceParticipantDTO& npc : race.GetCurrentRaceNPCs())
    {
        names.push_back(npc.Name);
    }
    ui->ShowRaceRankingPopup(*current, static_cast<float>(race.GetRaceRemainingSeconds()), race.GetCurrentRacePoints(),
                             race.GetCurrentRaceNPCPoints(), names, nullptr);
    services::AnalyticsService::I().SendEvent(framework::Const::AnalyticsRaceViewRanking, true);
}

void RacePresenter::StartRace(int raceId, bool watchedAd)
{
    // A race the master cannot start is not counted.
    if (!RaceService::I().StartRace(raceId))
    {
        return;
    }
    services::PlayerService& player = services::PlayerService::I();
    // ShowStartPopup reads this count to decide on the video and the no-thanks button, so only a
    // race that really started may raise it.
    player.SetRaceStartedCount(player.RaceStartedCount() + 1);
    services::AnalyticsService& analytics = services::AnalyticsService::I();
    analytics.SendEvent(framework::Const::AnalyticsRaceStart, true);
    // Sent in addition to the start event, not in its place.
    if (watchedAd)
    {
        analytics.SendEvent(framework::Const::AnalyticsRewardStartRace, true);
    }
}

void RacePresenter::AddClearStagePointsIfNeeded(bool isSpecialStage)
{
    RaceService& race = RaceService::I();
    if (!race.IsRaceInProgress())
    {
        return;
    }
    const std::optional<data::game::RaceDTO> current = race.GetCurrentRaceDTO();
    if (!current)
    {
        return;
    }
    const int points = isSpecialStage ? current->SpecialStageClearPoints : current->NormalStageClearPoints;
    // The setter takes a total, so the points are added to the present ones: 12 held and 3 for the
    // clear store 15.
    race.SetCurrentRacePoint(race.GetCurrentRacePoints() + points);
}

bool RacePresenter::ShowResultIfEndedAndNotYet()
{
    RaceService& race = RaceService::I();
    // Both tests are needed: a race that has not ended has no result to show, and one already
    // viewed must not show it again.
    if (!race.IsRaceEnded() || race.IsViewedResult())
    {
        return false;
    }
    const int rank = race.GetCurrentPlayerRank();
    if (RaceUIPresenter* ui = UI())
    {
        ui->ShowRaceResultPopup(rank, nullptr);
    }
    // From here on the test above returns false, which keeps the popup and both events to one time
    // per race.
    race.MarkAsViewedResult();
    services::AnalyticsService& analytics = services::AnalyticsService::I();
    analytics.SendEvent(framework::Const::AnalyticsRaceEnd, true);
    analytics.SendEvent(framework::Const::Format(framework::Const::AnalyticsRaceEndRank, rank), true);
    return true;
}

void RacePresenter::UpdateRankingView()
{
    RaceService& race = RaceService::I();
    // Callers check this first; reaching it without a running race is logged and leaves the HUD as
    // it was.
    if (!race.IsRaceInProgress())
    {
        engine::Log::Error("レース中じゃないのにランキングを表示しようとしました");
        return;
    }
    const std::optional<data::game::RaceDTO> current = race.GetCurrentRaceDTO();
    RaceUIPresenter* ui = UI();
    if (current && ui)
    {
        ui->UpdateRanking(*current, race.GetCurrentRacePoints(), race.GetCurrentRaceNPCPoints());
    }
}

} // namespace scenes
