// The race in the stage scene: at each stage start it decides what the race button, its badge and the HUD
// show, offers the first race on the race stage, shows an ended race's result once, starts races, and adds
// the points of a clear while a race runs. It holds nothing across stages: the race is RaceService's.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace scenes
{

class InGameModel;
class InGameView;

class RacePresenter : public engine::Component
{
public:
    // Set by the scene; once its attempt has ended the race button and the HUD do nothing.
    engine::Ref<InGameView> _view;

    // At every stage start.
    void Init(InGameModel& model);
    // The race button's and the HUD's clicks, for as long as this presenter lives.
    void Bind();
    // The standing of a running race, else an ended race's unseen result, else the offer of a new race.
    void OnClickRaceButton();
    void ShowStartPopup();
    void ShowRankingPopup();
    void StartRace(int raceId, bool watchedAd);
    // Called by the clear; the HUD shows the new standing at the next stage start.
    void AddClearStagePointsIfNeeded(bool isSpecialStage);
    // The result popup, once per race; true when it opened.
    bool ShowResultIfEndedAndNotYet();
    void UpdateRankingView();

private:
    InGameModel* _model = nullptr;
    bool _isBound = false;
};

} // namespace scenes
