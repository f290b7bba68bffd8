/*
 * Builds one attempt at a stage when the scene is created, and carries a clear or a game over
 * through to the reload that starts the next attempt. OnCreated leads to Init, which builds a
 * normal or a special stage, hands the new model to the side-button and race presenters, and
 * subscribes to the "GameOver" and "Clear" messages last. OnClear does its bookkeeping in one go
 * and then starts ClearAsync, which waits through the popups and ads before loading the scene
 * again. What must outlast an attempt, such as the stage in play and the ad counters, sits in the
 * services, because this presenter and its model are made anew on each load.
 */
#include "scenes/ingame/InGamePresenter.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "engine/async/MessageBroker.h"
#include "engine/async/StreamTime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/ApplicationBackgroundObserver.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "framework/LKTimeUtil.h"
#include "framework/MaterialPropertyChanger.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "puzzle/Tuning.h"
#include "puzzle/camera/CameraController.h"
#include "puzzle/model/PuzzleDTO.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/StagePositionView.h"
#include "scenes/boot/OfflinePopupBehaviour.h"
#include "scenes/boot/ShortAccessors.h"
#include "scenes/ingame/InGameModel.h"
#include "scenes/ingame/InGameView.h"
#include "scenes/ingame/SideButtonsPresenter.h"
#include "scenes/race/RacePresenter.h"
#include "scenes/skin/SkinSceneAdapter.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/ReviewService.h"
#include "services/SkinService.h"
#include "services/StageClearGiftService.h"
#include "services/StageService.h"

namespace scenes
{
namespace
{
using services::StageService;

// Parameters come back as floats, flags included, so callers test a switch with != 0 and compare a
// threshold with a stage number cast to float.
float Param(std::string_view key)
{
    return services::ParameterService::I().GetParam(key);
}

// Loading the scene that is already running is how the next attempt begins; both the clear and the
// game over end here.
void LoadInGame()
{
    engine::World::I().LoadScene(std::string(framework::GlobalSceneName::InGame));
}

// What keeps a stage from being built on its template, or empty when nothing does.
// The master cache's row, which outlives the attempt, rather than a copy of it.
const data::game::StagePositionDTO* PositionRow(int positionId)
{
    // A linear search in which the first row with the id wins. The pointer aims into the service's
    // own list, so the loop must keep binding by reference: the address of a copy would dangle on
    // return.
    for (const data::game::StagePositionDTO& row : StageService::I().StagePositions())
    {
        if (row.PositionId == positionId)
        {
            return &row;
        }
    }
    return nullptr;
}

// Another stage of the random pool for a stage that could not be built: random draws first, then every
// released stage in table order, each tried once.
template <class Stage, class Draw, class Released>
std::vector<Stage> Replacements(const std::vector<Stage>& all, int seed, Draw draw, Released released)
{
    // With three stages and seed 40 the draws use 41, 42 and 43. If they give stages 7, 7 and 9,
    // the list starts 7, 9, and the released stages not yet seen follow in table order. An empty
    // pool gives an empty list.
    std::vector<Stage> candidates;
    std::set<int> seen;
    for (size_t k = 1; k <= all.size(); ++k)
    {
        // The test for an empty draw has to come before the insert, which reads the drawn row. The
        // insert reports false for an id already in the set, and that drops duplicates.
        if (std::optional<Stage> drawn = draw(seed + static_cast<int>(k)); drawn && seen.insert(drawn->StageId).second)
        {
            candidates.push_back(*drawn);
        }
    }
    for (const Stage& stage : all)
    {
        if (released(stage) && seen.insert(stage.StageId).second)
        {
            candidates.push_back(stage);
        }
    }
    return candidates;
}
} // namespace

// Both are defined here and not in the header because the header only forward-declares
// InGameModel, and the unique_ptr to it needs the complete type to destroy it.
InGamePresenter::InGamePresenter() = default;
InGamePresenter::~InGamePresenter() = default;

void InGamePresenter::OnCreated()
{
    // Opened without the boot: the master data and the player are not there yet.
    if (!scenes::boot::LM::I())
    {
        // The return matters: everything below uses the services, and loading another scene does
        // not by itself leave this method.
        engine::World::I().LoadScene(std::string(framework::GlobalSceneName::Loading));
        return;
    }
    if (framework::LKPopupManager* popups = framework::LKPopupManager::Instance())
    {
        popups->HideLoading();
    }
    services::AdService::I().ShowBannerBottom(nullptr);
    if (Param("show_offline_popup") != 0)
    {
        // The boot scene's watchdog, asked at once and then every 20 seconds.
        auto watchdog = []
        {
            // The behaviour is looked up again on every tick, not captured, so a tick on which it
            // does not exist simply does nothing.
            if (scenes::boot::OfflinePopupBehaviour* offline = scenes::boot::OfflinePopupBehaviour::I())
            {
                offline->ShowPopupWhileNetworkUnreachable();
            }
        };
        watchdog();
        // The lambda takes a copy of the watchdog, since the local one is gone once OnCreated
        // returns.
        engine::Streams::Interval(20).Subscribe(*this, [watchdog](const engine::Unit&) { watchdog(); });
    }
    Init();
}

// The stage is built first because the steps after it dereference _model, which exists only after
// a successful build. When the build fails, only the error popup is shown: Bind is not reached, so
// no clear or game over is listened for.
void InGamePresenter::Init()
{
    services::PlayerService& player = services::PlayerService::I();
    const int stageNum = player.CurrentStageNum();
    const bool isSpecial = player.IsSpecialLevel();
    if (!(isSpecial ? InitSpecialStage() : InitNormalStage()))
    {
        ShowStageErrorPopup();
        return;
    }
    puzzle::TessaryPresenter& tessary = *_tessaryPresenter;
    tessary.SetupTutorials(stageNum, isSpecial);
    if (player.IsAddContainerGuideStage(stageNum))
    {
        tessary.SetupAddContainerGuide();
        tessary.Model()->IsAddContainerGuideStage = true;
    }
    // A special stage shows both header parts whatever its number. On a normal stage each part
    // appears from its own threshold on: with a parameter of 3, stages 1 and 2 hide it and stage 3
    // shows it.
    bool showLevelText = true;
    bool showButtons = true;
    if (!isSpecial)
    {
        showLevelText = Param(framework::Const::ShowHeaderLevelTextStage) <= static_cast<float>(stageNum);
        showButtons = Param(framework::Const::ShowHeaderButtonsStage) <= static_cast<float>(stageNum);
    }
    _view->SetHeaderVisibility(showLevelText, showButtons);
    if (SideButtonsPresenter* side = SideButtonsPresenter::I())
    {
        // The model is passed by reference and stays owned by this presenter, as it does for the
        // race presenter below.
        side->Init(*_model);
    }
    if (SkinSceneAdapter* adapter = SkinSceneAdapter::I())
    {
        adapter->Bind();
    }
    if (RacePresenter* race = _racePresenter.Get())
    {
        race->Init(*_model);
    }
    Bind();
}

// Resolves the stage in three steps: the one already in play, the one belonging to the order row,
// then replacements if neither can be built. The order row stays that of the player's number
// throughout, even when another stage's board is played under it.
bool InGamePresenter::InitNormalStage()
{
    services::PlayerService& player = services::PlayerService::I();
    StageService& stages = StageService::I();
    const int n = player.CurrentStageNum();
    const data::game::StageOrderDTO order = stages.GetStageOrderDTOByPlayerStageNum(n);
    // A stage still held by the service is played again, with no new pick and no new queue entry.
    // This is what keeps the same stage across a reload without a clear.
    std::optional<data::game::StageDTO> stage = stages.NowStageDTO;
    if (!stage)
    {
        stage = stages.GetUnlockStageDTOByOrder(order);
        if (stage)
        {
            stages.NowStageDTO = stage;
            stages.SetStageQueue(*stage);
        }
    }
    // A missing stage and a stage that fails to build both end as a null dto, so the fallback
    // below covers the two cases alike.
    std::shared_ptr<puzzle::PuzzleDTO> dto = stage ? Generate(*stage, order) : nullptr;
    if (!dto)
    {
        const auto candidates = Replacements(
            stages.Stages(), n, [&](int seed) { return stages.RandomUnlockStageDTO(seed); },
            [&](const data::game::StageDTO& row) { return stages.IsStageOrderIsUnlockRandom(row); });
        for (const data::game::StageDTO& candidate : candidates)
        {
            // This stage has just failed to build, so trying it again would only repeat the error.
            // When there was no stage at all, no candidate is skipped.
            if (stage && candidate.StageId == stage->StageId)
            {
                continue;
            }
            // The assignment is intended: the first candidate that builds is kept and ends the
            // loop.
            if ((dto = Generate(candidate, order)))
            {
                engine::Log::Error(
                    fmt::format("[InGame] stage {} plays stage {} in place of its own", n, candidate.StageId));
                stage = candidate;
                // The replacement is stored as the stage in play, so a reload goes straight to it
                // without repeating the failed build.
                stages.NowStageDTO = candidate;
                stages.SetStageQueue(candidate);
                break;
            }
        }
    }
    if (!dto)
    {
        return false;
    }
    // The stage is certain to hold a value here, because a dto exists only if some stage was
    // built, and a replacement is copied into it.
    _model = std::make_unique<InGameModel>(order, *stage);
    _view->Init(n, false);
    _puzzleDTO = dto;
    SetupTessary(_puzzleDTO);
    services::AnalyticsService::I().SendEvent(framework::Const::Format(framework::Const::AnalyticsStartNormalLevel, n),
                                              true);
    SetInterstitialTimerFromBackground(framework::Const::InterstitialTimeFromBackgroundNormalStage);
    return true;
}

// The special counter picks an order row, and the row names the stage. Past the rows, the stage is
// drawn with the counter as seed and queued. Unlike the normal path, no stage is kept for the next
// load, so each load resolves its stage from the counter again.
bool InGamePresenter::InitSpecialStage()
{
    services::PlayerService& player = services::PlayerService::I();
    StageService& stages = StageService::I();
    const int k = player.PlayerCurrentSpecialStageOrder();
    const std::optional<data::game::StageSpecialOrderDTO> order = stages.FetchSpecialStageOrder(k);
    std::optional<data::game::StageSpecialDTO> stage;
    if (order)
    {
        stage = stages.FetchSpecialStage(order->StageId);
    }
    else
    {
        stage = stages.RandomUnlockStageSpecialDTO(k);
        if (stage)
        {
            stages.SetStageSpecialQueue(*stage);
        }
    }
    std::shared_ptr<puzzle::PuzzleDTO> dto = stage ? Generate(*stage, order) : nullptr;
    if (!dto)
    {
        // The counter itself may already have served as the seed of the first draw; the
        // replacement draws begin at the next number.
        const auto candidates = Replacements(
            stages.StageSpecials(), k, [&](int seed) { return stages.RandomUnlockStageSpecialDTO(seed); },
            [&](const data::game::StageSpecialDTO& row) { return stages.IsStageSpecialOrderIsUnlockRandom(row); });
        for (const data::game::StageSpecialDTO& candidate : candidates)
        {
            if (stage && candidate.StageId == stage->StageId)
            {
                continue;
            }
            if ((dto = Generate(candidate, order)))
            {
                engine::Log::Error(
                    fmt::format("[InGame] special stage {} plays stage {} in place of its own", k, candidate.StageId));
                stage = candidate;
                stages.SetStageSpecialQueue(candidate);
                break;
            }
        }
    }
    if (!dto)
    {
        return false;
    }
    _model = std::make_unique<InGameModel>(order, *stage);
    _view->Init(k, true);
    _puzzleDTO = dto;
    SetupTessary(_puzzleDTO);
    // The event carries k, read at the top, so it names the order being played and not the one the
    // counter moves to next.
    services::AnalyticsService::I().SendEvent(framework::Const::Format(framework::Const::AnalyticsStartSpecialLevel, k),
                                              true);
    // Every start moves on, retries too: a retry plays the next special order.
    player.IncrementPlayerCurrentSpecialStageOrder();
    SetInterstitialTimerFromBackground(framework::Const::InterstitialTimeFromBackgroundSpecialStage);
    return true;
}

namespace
{
// The shared part of both builders: the rows, the template and the checks between them.
struct Built
{
    // One inner vector for each content row of the stage, copied out as plain integers.
    std::vector<std::vector<int>> Rows;
    const data::game::StagePositionDTO* Position = nullptr;
    // A live object in the scene once it is set, not a template. If the build fails after that, it
    // has to be destroyed.
    puzzle::StagePositionView* View = nullptr;
    std::vector<data::game::StagePositionRowDTO> PositionRows;
    std::vector<data::game::StageMaterialChangeSetDTO> MaterialChanges;
};
} // namespace

// Builds the resource path from the layout name and puts an instance of the template into the
// scene. Each successful call adds an object, so a caller that gives up on the board must remove
// it.
puzzle::StagePositionView* InGamePresenter::InstantiateStagePositionView(std::string_view name)
{
    const std::string path = framework::Const::FormatPath(framework::Const::StagePositionPath, name);
    const engine::Template* source = engine::Resources::FindTemplate(path);
    if (!source)
    {
        engine::Log::Error("[InGame] no stage template at " + path);
        return nullptr;
    }
    engine::SceneObject& made = engine::Resources::Instantiate(*source, nullptr);
    return made.GetComponent<puzzle::StagePositionView>();
}

// Gathers what a puzzle needs for either kind of stage, or logs the first problem and returns
// nothing. The method to instantiate the layout comes in as a member pointer because it is
// private: the Generate members may name it, this free function may not.
template <class Stage>
static std::optional<Built> BuildBoard(InGamePresenter& presenter, const Stage& stage,
                                       puzzle::StagePositionView* (InGamePresenter::*instantiate)(std::string_view),
                                       std::string_view kind)
{
    StageService& stages = StageService::I();
    Built built;
    const std::vector<StageService::ContainerContent> contents = stages.FetchStageContents(stage);
    built.Position = PositionRow(stage.PositionId);
    std::string problem;
    if (!built.Position)
    {
        problem = fmt::format("its layout {} has no stage_position row", stage.PositionId);
    }
    else if (contents.empty())
    {
        problem = "it has no content rows";
    }
    else if (!(built.View = (presenter.*instantiate)(built.Position->PositionName)))
    {
        problem = "its layout " + built.Position->PositionName + " has no template";
    }
    else
    {
        for (const StageService::ContainerContent& row : contents)
        {
            built.Rows.emplace_back(row.begin(), row.end());
        }
        // An empty string means that the contents fit the layout; any other text is the reason
        // that gets logged.
        problem = puzzle::PuzzleDTO::Validate(built.Rows, built.View);
    }
    if (!problem.empty())
    {
        engine::Log::Error(fmt::format("[InGame] {} stage {} cannot be built: {}", kind, stage.StageId, problem));
        if (built.View)
        {
            // The caller goes on to other candidates, each of which instantiates its own layout;
            // without this the rejected one would stay in the scene beside the board that is
            // played.
            engine::World::I().Destroy(built.View->Object());
        }
        return std::nullopt;
    }
    built.PositionRows = stages.FetchStagePositionRows(built.Position->PositionName);
    built.MaterialChanges = stages.FetchStageMaterialChangeSet(built.Position->MaterialChangeSetId);
    return built;
}

std::shared_ptr<puzzle::PuzzleDTO> InGamePresenter::Generate(const data::game::StageDTO& stage,
                                                             const data::game::StageOrderDTO& order)
{
    std::optional<Built> built = BuildBoard(*this, stage, &InGamePresenter::InstantiateStagePositionView, "normal");
    if (!built)
    {
        return nullptr;
    }
    // The number given to the puzzle is the order row's StageId, not the id of the stage being
    // built, so a replacement stage still counts under the player's own order.
    return std::make_shared<puzzle::PuzzleDTO>(services::PlayerService::I().PlayerSkinId(), std::move(built->Rows),
                                               order.StageId, false, order.EnableHideGimmick == 1,
                                               built->View->ClearPieceCount, built->Position, built->View,
                                               built->PositionRows, std::move(built->MaterialChanges));
}

// With an order row, its flag decides whether the gimmick is hidden. Without one, each order that
// is a multiple of the span hides it: with a span of 5, order 10 leaves 0 and hides, order 11
// leaves 1 and does not.
std::shared_ptr<puzzle::PuzzleDTO>
InGamePresenter::Generate(const data::game::StageSpecialDTO& stage,
                          const std::optional<data::game::StageSpecialOrderDTO>& order)
{
    std::optional<Built> built = BuildBoard(*this, stage, &InGamePresenter::InstantiateStagePositionView, "special");
    if (!built)
    {
        return nullptr;
    }
    // Read before the start moves the counter on.
    const int specialOrder = services::PlayerService::I().PlayerCurrentSpecialStageOrder();
    // A span of 0 gives no number, so no hidden stage.
    const bool hidden = order ? order->EnableHideGimmick == 1
                              : std::fmod(static_cast<float>(specialOrder),
                                          Param(framework::Const::EnableHideGimmickOnRandomSpan)) == 0;
    return std::make_shared<puzzle::PuzzleDTO>(services::PlayerService::I().PlayerSkinId(), std::move(built->Rows),
                                               specialOrder, true, hidden, built->View->ClearPieceCount,
                                               built->Position, built->View, built->PositionRows,
                                               std::move(built->MaterialChanges));
}

// The layout is set up from its rows before the camera is adjusted, because the camera and the
// visible area it is fitted to both belong to that layout. The board presenter follows last.
void InGamePresenter::SetupTessary(const std::shared_ptr<puzzle::PuzzleDTO>& dto)
{
    _stagePositionView = dto->StagePositionView();
    puzzle::StagePositionView& stage = *_stagePositionView;
    stage.Setup(dto->StagePositionDTO(), dto->StagePositionRowTransformDTOs());
    if (puzzle::CameraController* camera = puzzle::CameraController::I())
    {
        camera->Init(stage.PlayingCamera.Get());
        camera->AdjustPlayingCamera(stage.PlayingCamera.Get(), stage.VisibleArea.Get());
    }
    _tessaryPresenter->Setup(dto);
}

void InGamePresenter::Bind()
{
    if (SkinSceneAdapter* adapter = SkinSceneAdapter::I())
    {
        adapter->OnCloseAsObservable().Subscribe(*this, [this](int skinId) { _tessaryPresenter->UpdateSkin(skinId); });
    }
    // The broker carries plain strings, so each subscription filters for its own event name and
    // other messages pass by unheeded.
    auto messages = engine::MessageBroker::Default().Receive<std::string>();
    messages.Where([](const std::string& message) { return message == framework::GlobalEventName::GameOver; })
        .Subscribe(*this, [this](const std::string&) { OnGameOver(); });
    messages.Where([](const std::string& message) { return message == framework::GlobalEventName::Clear; })
        .Subscribe(*this, [this](const std::string&) { OnClear(); });
    services::AdService::I().ShowBannerBottom(nullptr);
    engine::Streams::Interval(10).Subscribe(*this, [](const engine::Unit&)
                                            { services::AdService::I().ShowBannerBottom(nullptr); });
}

// Stamps the time on going to the background and, on return, shows an ad if the absence exceeded
// the parameter. The callback dereferences _model, so both callers make the model first.
void InGamePresenter::SetInterstitialTimerFromBackground(std::string_view parameterKey)
{
    framework::ApplicationBackgroundObserver* observer = _applicationBackgroundObserver.Get();
    if (!observer)
    {
        return;
    }
    // Changes that arrive while an interstitial is showing are dropped entirely: they neither set
    // the stamp nor measure an absence. The key is copied into a string because the callback
    // outlives the view passed in.
    observer->OnChangedBackgroundStatus()
        .Where([](const bool&) { return !services::AdService::I().IsShowingInterstitial(); })
        .Subscribe(*this,
                   [this, key = std::string(parameterKey)](bool isBackground)
                   {
                       // This logs the stamp as it was before the change, so on going to the
                       // background it shows the previous one.
                       engine::Log::Info(fmt::format("bgタイマー{0}！ タイマー={1}", isBackground ? "開始" : "再開",
                                                     _model->BackgroundUnixTimeCache));
                       if (isBackground)
                       {
                           _model->BackgroundUnixTimeCache = framework::LKTimeUtil::GetNow();
                           return;
                       }
                       // The limit is read on each return, not at subscription, so the value in
                       // force at that moment counts.
                       const float limit = Param(key);
                       const int64_t away = framework::LKTimeUtil::GetNow() - _model->BackgroundUnixTimeCache;
                       engine::Log::Info(fmt::format("広告タイマー Now= {0}, parameter= {1}", away, limit));
                       // The comparison is strict. Left at 1000 and back at 1090, the player was
                       // away 90 seconds: a limit of 60 shows the ad, a limit of 90 does not.
                       if (limit < static_cast<float>(away))
                       {
                           services::AdService::I().ShowFullScreenAd(nullptr, nullptr, nullptr);
                       }
                   });
}

void InGamePresenter::ShowStageErrorPopup()
{
    framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    auto* popup = popups ? popups->Create<framework::CommonPopup>(framework::Popup::Common) : nullptr;
    if (!popup)
    {
        return;
    }
    popup->Init("Stage unavailable", "This stage could not be loaded. Please update the game and try again.");
    // There is no board behind this popup to go back to, as it appears only when no stage could be
    // built.
    popup->HideCloseBtn();
    popup->Show();
}

void InGamePresenter::OnDestroyed()
{
    // The changer is a shared instance rather than part of this scene, so its changes are undone
    // explicitly before the next attempt loads.
    framework::MaterialPropertyChanger::I().RestoreAll();
    engine::Resources::UnloadUnused();
}

// --- the clear ---

void InGamePresenter::OnClear()
{
    // An attempt ends once: a second clear, or a clear after a retry or skip asked for the next attempt,
    // does nothing. The skin screen asked for in the frame of the last landing is no end: the board is
    // solved, and the clear is saved and shown over it.
    if (_isCleared || !_model || _view->HasEnded())
    {
        return;
    }
    // Set before any other work, so a further "Clear" message stops at the check above and cannot
    // advance the stage or start a second routine.
    _isCleared = true;
    _view->LockControls();

    InGameModel::SetResultType(framework::ResultType::Clear);
    StageService::I().ResetNowStage();
    services::PlayerService& player = services::PlayerService::I();
    services::AnalyticsService& analytics = services::AnalyticsService::I();
    // Read before the stage number is raised below, so the events name the stage that was cleared.
    const int orderId = player.CurrentStageNum();
    if (_model->IsSpecialStage())
    {
        // The start of the attempt already moved the counter on, hence the minus one: an attempt
        // at order 5 leaves the counter at 6, and 6 - 1 reports 5.
        analytics.SendEvent(framework::Const::Format(framework::Const::AnalyticsClearSpecialLevel,
                                                     player.PlayerCurrentSpecialStageOrder() - 1),
                            true);
    }
    else
    {
        services::ReviewService::I().IncreaseClearCountForReview();
        analytics.SendEvent(framework::Const::Format(framework::Const::AnalyticsClearNormalLevel, orderId), true);
        analytics.SendTenjinClearEvent(orderId);
    }
    puzzle::TessaryPresenter& tessary = *_tessaryPresenter;
    if (tessary.Model()->IsAddContainerGuideStage)
    {
        tessary.DeactivateAddContainerGuide();
    }
    // Clearing a special level only switches the flag off, and the normal stage number stays where
    // it was. Only the other branch advances it.
    if (player.IsSpecialLevel())
    {
        player.SetSpecialLevelFlag(false);
    }
    else
    {
        player.InCreaseCurrentStageNum();
    }
    player.SavePlayerAddContainerItemRemain(tessary.Model()->CurrentAddContainerItemRemainCount.Value());
    _view->HideRetryBtn();
    // The progress is recorded before this routine starts, so leaving the game during the
    // celebration does not cost the player the clear.
    engine::Routines::Start(*this, ClearAsync());
}

// Runs the visible part of the clear in sequence: delay, confetti, review popup, gift bar, clear
// panel, optional special-stage choice, reload. Each co_await holds back what follows, and an
// interstitial is requested at the one point that matches the configured timing.
engine::Task<> InGamePresenter::ClearAsync()
{
    co_await engine::Seconds(puzzle::Tuning().DisplayGameClearDelay);
    _tessaryPresenter->OpenAllHiddenPieces();
    _view->ActivateConfettis();
    if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::Instance())
    {
        vibrate->PlayHaptic(framework::HapticTimingType::OnStageClear);
    }
    co_await services::ReviewService::I().ShowReviewPopup();

    // Asked exactly once per clear and kept, because the call advances counters; asking again at
    // each ad point would count the same clear several times.
    const bool shouldShowInterAd = GetIsShowAds();
    const InterStitialTimingOnClear interstitialTiming = GetInterstitialTimingOnClear();
    services::AdService& ads = services::AdService::I();
    if (interstitialTiming == InterStitialTimingOnClear::OnDisplayClearPopup && shouldShowInterAd)
    {
        // The timer runs beside this routine, which does not wait for it, so the ad request falls
        // a second later while the routine goes on to the clear panel.
        engine::Streams::Timer(1).Subscribe(
            *this, [this](const engine::Unit&)
            { services::AdService::I().ShowFullScreenAd([this] { SendInterstitialEvent(); }); });
    }
    if (RacePresenter* race = _racePresenter.Get())
    {
        race->AddClearStagePointsIfNeeded(_model->IsSpecialStage());
    }

    // The gift bar.
    services::SkinService& skins = services::SkinService::I();
    services::PlayerService& player = services::PlayerService::I();
    const std::optional<int> nextSkinGiftId =
        services::StageClearGiftService::I().FindNextSkinGiftId(skins.GetAllUnlockedSkinIds());
    const float p = Param(framework::Const::AddGiftProgressOnClearStage);
    // The bar needs both a non-zero parameter and a skin still left to give. This also guarantees
    // that the id holds a value wherever showGiftProgress is true.
    const bool enabled = p != 0 && nextSkinGiftId.has_value();
    const float rate = _model->GiftProgressRateOnClearStage();
    // The small surplus lets rounded shares fill the bar. At a rate of 0.3333, three clears alone
    // would stop at 0.9999; with the surplus they sum to 1.0002, which is clamped to 1.
    const float add = !enabled ? 0.0f : rate > 0 ? rate + 0.0001f : rate;
    const float oldValue = player.CurrentGiftProgress();
    const float sum = add + oldValue;
    const float newValue = sum < 0 ? 0.0f : std::min(sum, 1.0f);
    const bool isGiftProgressCompleted = newValue >= 1;
    // The skin is unlocked before the bar is emptied, so that a stop between the two writes loses nothing.
    if (isGiftProgressCompleted && nextSkinGiftId)
    {
        skins.CreatePlayerSkin(*nextSkinGiftId, false);
    }
    // A zero or negative share writes nothing. A full bar is stored as 0 and the excess is not
    // carried over: 0.9 plus a share of 0.25 fills the bar, and the next one starts empty.
    if (add > 0)
    {
        player.SetCurrentGiftProgress(isGiftProgressCompleted ? 0.0f : newValue);
    }

    // The picture is read only when the bar shows it.
    const bool showGiftProgress = enabled && add > 0;
    const engine::Sprite thumbnail = showGiftProgress ? skins.LoadGiftImage(*nextSkinGiftId) : engine::Sprite{};
    // Shared between this routine and the callback handed to the view: the callback sets the flag,
    // and the ad checks after the panel read it.
    auto isWatchedRewardedAd = std::make_shared<bool>(false);
    auto onClaimAndWatchedAd = [nextSkinGiftId, isWatchedRewardedAd]
    {
        if (!nextSkinGiftId)
        {
            return;
        }
        services::AnalyticsService& analytics = services::AnalyticsService::I();
        analytics.SendEvent(framework::Const::Format(framework::Const::AnalyticsClaimSkinStageClear, *nextSkinGiftId),
                            true);
        analytics.SendEvent(framework::Const::AnalyticsClaimAnySkin, true);
        services::SkinService::I().CreatePlayerSkin(*nextSkinGiftId, true);
        *isWatchedRewardedAd = true;
    };
    // The panel receives the values computed above, not the stored ones: on a full bar it is given
    // 1 although the saved progress is already 0.
    co_await _view->ShowClearPanel(p != 0, showGiftProgress, oldValue, newValue, thumbnail, isGiftProgressCompleted,
                                   true, onClaimAndWatchedAd);

    // The skin was created above with false, and the claim callback creates it with true. If it is
    // still not acquired once the panel is done, the offer was passed over.
    if (isGiftProgressCompleted && nextSkinGiftId && !skins.IsAcquired(*nextSkinGiftId))
    {
        services::AnalyticsService::I().SendEvent(
            framework::Const::Format(framework::Const::AnalyticsSkipClaimSkinStageClear, *nextSkinGiftId), true);
    }
    // A player who has just watched a rewarded ad for the skin is spared the interstitial at this
    // point.
    if (shouldShowInterAd && interstitialTiming == InterStitialTimingOnClear::OnCloseClearPopup &&
        !*isWatchedRewardedAd)
    {
        ads.ShowFullScreenAd([this] { SendInterstitialEvent(); });
    }

    bool isSpecialStageChoice = false;
    if (!_model->IsSpecialStage())
    {
        // The order row can be dereferenced because the model has one on every normal stage.
        isSpecialStageChoice = _model->Order()->IsAskSpecialStageOnClear != 0;
        if (isSpecialStageChoice)
        {
            co_await _view->ShowStageSpecialChoicePopup();
        }
    }

    co_await engine::Frames{2};
    engine::Resources::UnloadUnused();
    co_await engine::Frames{4};

    // A rewarded ad suppresses this interstitial too, unless the special-stage choice was shown in
    // between; then it is requested either way.
    if (shouldShowInterAd && interstitialTiming == InterStitialTimingOnClear::OnSceneTransitioned &&
        (isSpecialStageChoice || !*isWatchedRewardedAd))
    {
        ads.ShowFullScreenAd([this] { SendInterstitialEvent(); });
    }
    LoadInGame();
}

// A prepared row decides by its own flag. Past the rows, a counter in StageService, which lasts
// across scene loads, allows every nth clear: with an interval of 3, counts 1 and 2 give no ad and
// 3 does. An interval of 0 makes fmod return NaN, which never equals 0, so no ad is shown.
bool InGamePresenter::GetIsShowAds()
{
    StageService& stages = StageService::I();
    if (_model->IsSpecialStage())
    {
        if (_model->SpecialOrder())
        {
            return _model->SpecialOrder()->IsShowAdsOnClear != 0;
        }
        stages.OverPreparationSpecialCount += 1;
        return std::fmod(static_cast<float>(stages.OverPreparationSpecialCount),
                         Param("show_interval_ads_over_preparation_special_stage")) == 0;
    }
    // The order number is compared with the number of rows: with 200 rows, stage 200 still uses
    // its row and stage 201 goes to the counter.
    if (_model->Order()->StageId <= static_cast<int>(stages.StageOrders().size()))
    {
        return _model->Order()->IsShowAds != 0;
    }
    stages.OverPreparationCount += 1;
    return std::fmod(static_cast<float>(stages.OverPreparationCount),
                     Param("show_interval_ads_over_preparation_stage")) == 0;
}

InterStitialTimingOnClear InGamePresenter::GetInterstitialTimingOnClear() const
{
    const int value = services::ParameterService::I().GetIntParam(framework::Const::InterstitialTimingOnClear);
    // The upper bound is the last enumerator, so a timing added after it must be reflected here or
    // it will be rejected as undefined.
    if (value < 0 || value > static_cast<int>(InterStitialTimingOnClear::OnCloseClearResultPopup))
    {
        engine::Log::Error(
            fmt::format("[InGame] interstitial_timing_on_clear {} is not a timing; no interstitial on clear", value));
        return InterStitialTimingOnClear::None;
    }
    return static_cast<InterStitialTimingOnClear>(value);
}

// The order comes from the puzzle and not from the player, whose stage number OnClear has already
// raised by the time an ad reports back. Without a puzzle the event carries 0.
void InGamePresenter::SendInterstitialEvent() const
{
    const bool special = _model && _model->IsSpecialStage();
    services::AnalyticsService::I().SendEvent(
        framework::Const::Format(special ? framework::Const::AnalyticsInterstitialSpecialLevel
                                         : framework::Const::AnalyticsInterstitialNormalLevel,
                                 _puzzleDTO ? _puzzleDTO->CurrentOrder() : 0),
        true);
}

// --- the game over, which nothing raises yet ---

void InGamePresenter::OnGameOver()
{
    // Locking the controls below also serves as the guard against a second game over, which then
    // stops at this check.
    if (_isCleared || !_model || _view->IsLocked())
    {
        return;
    }
    _view->LockControls();
    StageService& stages = StageService::I();
    services::AnalyticsService::I().SendResultStage(services::PlayerService::I().CurrentStageNum(),
                                                    framework::ResultType::GameOver);
    stages.GameOverCount += 1;
    const int interval = services::ParameterService::I().GetIntParam("show_gameover_ads_interval");
    // The zero test must come first, since an integer remainder by 0 is undefined. With an
    // interval of 3, the third and sixth game overs show an ad.
    if (interval != 0 && stages.GameOverCount % interval == 0)
    {
        services::AdService::I().ShowFullScreenAd(nullptr);
    }
    engine::Routines::Start(*this, GameOverAsync());
}

// Reloads at once, without a wait. The stage number is not raised and the stage in play is not
// reset on this path. The co_return is what makes the function a coroutine.
engine::Task<> InGamePresenter::GameOverAsync()
{
    LoadInGame();
    co_return;
}

} // namespace scenes
