// The root of the "InGame" scene: prepares one attempt at a stage when the scene is created (the stage by
// the player's progress, its puzzle description, the header, the board), and runs the clear that ends it,
// from the bookkeeping that is saved at once to the clear popup and the reload of the scene that starts
// the next attempt. Every attempt runs in a freshly loaded scene.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "data/tables/game/StageDAO.h"
#include "data/tables/game/StageOrderDAO.h"
#include "data/tables/game/StageSpecialDAO.h"
#include "data/tables/game/StageSpecialOrderDAO.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace framework
{
class ApplicationBackgroundObserver;
}

namespace puzzle
{
class PuzzleDTO;
class StagePositionView;
class TessaryPresenter;
} // namespace puzzle

namespace scenes
{

class InGameModel;
class InGameView;
class RacePresenter;

// When a clear shows its interstitial; chosen by the parameter interstitial_timing_on_clear.
enum class InterStitialTimingOnClear
{
    None = 0,
    OnDisplayClearPopup = 1,
    OnCloseClearPopup = 2,
    OnSceneTransitioned = 3,
    OnCloseClearResultPopup = 4,
};

class InGamePresenter : public engine::Component
{
public:
    // Set by the scene.
    engine::Ref<puzzle::TessaryPresenter> _tessaryPresenter;
    engine::Ref<InGameView> _view;
    engine::Ref<framework::ApplicationBackgroundObserver> _applicationBackgroundObserver;
    engine::Ref<RacePresenter> _racePresenter;

    InGamePresenter();
    ~InGamePresenter() override;

    void OnCreated() override;
    void OnDestroyed() override;

    // Null until the stage has been built, and when no stage could be.
    InGameModel* Model() const { return _model.get(); }
    const puzzle::PuzzleDTO* PuzzleDto() const { return _puzzleDTO.get(); }

    // Whether this clear earns an interstitial; advances the counters of clears past the prepared rows.
    bool GetIsShowAds();
    // An undefined value reads as None.
    InterStitialTimingOnClear GetInterstitialTimingOnClear() const;
    void SendInterstitialEvent() const;

private:
    void Init();
    // False when no stage could be built.
    bool InitNormalStage();
    bool InitSpecialStage();
    // Null, with an error line, when the stage's rows or template are missing or do not fit each other.
    std::shared_ptr<puzzle::PuzzleDTO> Generate(const data::game::StageDTO& stage,
                                                const data::game::StageOrderDTO& order);
    std::shared_ptr<puzzle::PuzzleDTO> Generate(const data::game::StageSpecialDTO& stage,
                                                const std::optional<data::game::StageSpecialOrderDTO>& order);
    puzzle::StagePositionView* InstantiateStagePositionView(std::string_view name);
    void SetupTessary(const std::shared_ptr<puzzle::PuzzleDTO>& dto);
    void Bind();
    void SetInterstitialTimerFromBackground(std::string_view parameterKey);
    void ShowStageErrorPopup();

    void OnClear();
    void OnGameOver();
    engine::Task<> ClearAsync();
    engine::Task<> GameOverAsync();

    std::unique_ptr<InGameModel> _model;
    engine::Ref<puzzle::StagePositionView> _stagePositionView;
    std::shared_ptr<puzzle::PuzzleDTO> _puzzleDTO;
    // The attempt has been cleared; a second "Clear" changes nothing.
    bool _isCleared = false;
};

} // namespace scenes
