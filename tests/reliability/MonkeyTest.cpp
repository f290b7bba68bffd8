// The whole game under a player who does anything at all: taps anywhere and on whatever control is on
// show, double taps, drags, keys (the debug menu's among them), pauses and network changes, zero to a few
// frames apart, on every screen, mixed with enough good moves to keep advancing. At rest: no piece lost or
// doubled against the stage's deal, the views showing the model, the stage number moved only by a clear, a
// skip or the debug menu, and a playable board always within reach. Nothing raises on the way.
//
// The short form plays a few hundred events; TESSARY_SEED and TESSARY_EVENTS give the long form and replay
// a failure exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/api/BundledMaster.h"
#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "framework/SeededRandom.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/popups/BasePopup.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "reliability/Player.h"
#include "reliability/Soak.h"
#include "scenes/ingame/InGameModel.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/RaceService.h"
#include "support/BoardChecks.h"
#include "support/BoardState.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"
#include "tools/debugmenu/Menu.h"

namespace
{

constexpr int Width = 640;
constexpr int Height = 1136;

class Monkey
{
public:
    Monkey(std::vector<std::string> arguments, unsigned seed)
        : _arguments(std::move(arguments))
        , _driver(std::make_unique<testing_support::Driver>(_arguments))
        , _random(static_cast<int32_t>(seed))
    {
        _player.emplace(*_driver);
        _driver->Frames(120);
        _stage = Stage();
    }

    // One event of a random kind, then zero to three frames.
    ::testing::AssertionResult Event()
    {
        // Whatever is tapped while a list of the debug menu is open may be one of its rows.
        _debugTouched = _debugTouched || reliability::DebugListOpen();
        _debugUsed = _debugUsed || reliability::DebugListOpen();
        const int kind = Draw(100);
        if (kind < 30)
        {
            Did("good move");
            GoodMove();
        }
        else if (kind < 48)
        {
            const int container = Draw(BoardContainers() + 2) - 1;
            Did("tap container " + std::to_string(container));
            _driver->TapContainer(container);
        }
        else if (kind < 52)
        {
            // A double tap: two presses on one spot, a frame or none apart.
            if (const auto point = testing_support::ContainerTapPoint(Draw(std::max(1, BoardContainers()))))
            {
                Did("double tap");
                _driver->TapAt(point->x, point->y);
                _driver->Frames(Draw(2));
                _driver->TapAt(point->x, point->y);
            }
        }
        else if (kind < 70)
        {
            TapSomeControl();
        }
        else if (kind < 78)
        {
            const float x = static_cast<float>(Draw(Width));
            const float y = static_cast<float>(Draw(Height));
            Did("tap " + std::to_string(int(x)) + " " + std::to_string(int(y)));
            NoteAt(x, y);
            _driver->TapAt(x, y);
        }
        else if (kind < 83)
        {
            const float x0 = static_cast<float>(Draw(Width));
            const float y0 = static_cast<float>(Draw(Height));
            const float x1 = static_cast<float>(Draw(Width));
            const float y1 = static_cast<float>(Draw(Height));
            Did("drag");
            NoteAt(x0, y0);
            NoteAt(x1, y1);
            _driver->Drag(x0, y0, x1, y1);
        }
        else if (kind < 90)
        {
            static const std::vector<std::string> keys = {"1", "2", "3",     "4", "5",  "6",    "7",      "8",
                                                          "9", "0", "Space", "R", "Up", "Down", "Escape", "A"};
            _debugTouched = true;
            const std::string& key = keys[static_cast<size_t>(Draw(static_cast<int>(keys.size())))];
            Did("key " + key);
            _driver->Key(key);
        }
        else if (kind < 95)
        {
            Did("pause and resume");
            _driver->Send(platform::EventType::Pause);
            _driver->Frames(Draw(4));
            _driver->Send(platform::EventType::Resume);
        }
        else
        {
            _online = !_online || Draw(2) == 0;
            Did(_online ? "network on" : "network off");
            _driver->Execute(_online ? "network on" : "network off");
        }
        if (_driver->QuitRequested())
        {
            // Only a popup that says the game cannot go on quits it; the player starts it again.
            if (::testing::AssertionResult again = Restart(); !again)
            {
                return again;
            }
        }
        _driver->Frames(Draw(4));
        _debugTouched = _debugTouched || reliability::DebugListOpen();
        _debugUsed = _debugUsed || reliability::DebugListOpen();
        Summarise();
        if (::testing::AssertionResult saved = ClearSaved(); !saved)
        {
            return saved;
        }
        return StageMovedFairly();
    }

    // Lets motion end, checks the board against its deal and its views, and finds the way back to a board.
    ::testing::AssertionResult AtRest()
    {
        if (!_online)
        {
            _online = true;
            _driver->Execute("network on");
        }
        // The debug menu's slow motion would stretch every wait.
        for (int i = 0; i < 40 && engine::Time::TimeScale() < 1; ++i)
        {
            _driver->Key("Up");
        }
        for (int round = 0; round < 6; ++round)
        {
            Settle();
            if (::testing::AssertionResult back = BackToABoard(); !back)
            {
                return back;
            }
            // A held piece is put down first: its view waits over its container until then.
            reliability::PutBack(*_driver);
            Settle();
            const puzzle::TessaryPresenter* stage = reliability::StageOnShow();
            if (reliability::BoardWaits(_driver->State()) && stage && !stage->Model()->PickingPiece)
            {
                break;
            }
        }
        if (::testing::AssertionResult board = BoardHolds(); !board)
        {
            return board;
        }
        if (::testing::AssertionResult race = RaceWithinReach(); !race)
        {
            return race;
        }
        if (!reliability::DebugListOpen())
        {
            _debugTouched = false;
        }
        return StageMovedFairly();
    }

    // A game that has quit is started again on its data folder, as a player would.
    ::testing::AssertionResult Restart()
    {
        Did("the game quit: started again");
        _driver.reset();
        _driver = std::make_unique<testing_support::Driver>(_arguments);
        if (!_driver->Started())
        {
            return ::testing::AssertionFailure() << "the game does not start again: " << _driver->Error();
        }
        // A new process would make its masters' local answer on its first start of the data model; in this
        // one the model is started already, so the new web layer gets it here.
        data::api::BundledMaster::Register();
        _player.emplace(*_driver);
        _online = true;
        ++_restarts;
        _driver->Frames(120);
        return ::testing::AssertionSuccess();
    }

    testing_support::Driver& Driver() { return *_driver; }
    int Restarts() const { return _restarts; }
    int Clears() const { return _clears; }
    // Races the race button offered at rest, and of those, the ones offered after a race had ended.
    int ClearsChecked() const { return _clearsChecked; }
    int RacesOffered() const { return _racesOffered; }
    int RacesOfferedAfterAnEnd() const { return _racesOfferedAfterAnEnd; }
    // The last events, for a failure's message.
    std::string Recent() const
    {
        std::string text = "\nlast events:";
        for (const std::string& event : _recent)
        {
            text += "\n  " + event;
        }
        return text;
    }

private:
    // The board after the last event, as the model holds it: containers, then the held kind and its source.
    void Summarise()
    {
        if (_recent.empty())
        {
            return;
        }
        const framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
        _recent.back() += " [popups " + std::to_string(popups ? popups->PopupCount() : -1) + " " +
                          std::to_string(engine::World::I().FindObjectsOfType<framework::BasePopup>().size()) + "]";
        const puzzle::TessaryPresenter* stage = reliability::StageOnShow();
        if (!stage)
        {
            return;
        }
        const puzzle::TessaryModel& model = *stage->Model();
        std::string text = " ->";
        for (const auto& container : model.PieceContainers)
        {
            text += " ";
            for (const auto& piece : *container->ContainPieces())
            {
                text += std::to_string(piece->TypeId());
            }
            text += "|";
        }
        if (model.IsPicking && model.PickingPiece)
        {
            text += " held " + std::to_string(model.PickingPiece->TypeId()) + " from " +
                    std::to_string(model.FromContainer ? model.FromContainer->ContainerIndex() : -1);
        }
        _recent.back() += text;
    }
    void Did(std::string event)
    {
        // A tap repeated on the way back is one line.
        if (!_recent.empty() && _recent.back() == event)
        {
            return;
        }
        _recent.push_back(std::move(event));
        if (_recent.size() > 40)
        {
            _recent.pop_front();
        }
    }
    int Draw(int below) { return below <= 0 ? 0 : _random.Range(0, below); }

    static int BoardContainers()
    {
        const puzzle::TessaryPresenter* board = reliability::StageOnShow();
        return board ? static_cast<int>(board->Model()->PieceContainers.size()) : 0;
    }
    void Settle()
    {
        for (int i = 0; i < 600 && Moving(); i += 10)
        {
            _driver->Frames(10);
        }
    }
    static bool Moving()
    {
        const nlohmann::json board = testing_support::BoardState();
        return board.is_object() && board["moving"].get<bool>();
    }

    void TapSomeControl()
    {
        const std::vector<testing_support::Driver::Control> controls = _driver->Controls();
        if (controls.empty())
        {
            return;
        }
        const testing_support::Driver::Control& control = controls[static_cast<size_t>(Draw(int(controls.size())))];
        Note(control.Name);
        Did("tap " + control.Name);
        _driver->TapAt(control.Bounds.Center().x, control.Bounds.Center().y);
    }

    // The player's stage; while the save is closed (a boot in progress), the last one seen.
    int Stage() const
    {
        return data::DBModel::I().IsInitialize() ? services::PlayerService::I().CurrentStageNum() : _stage;
    }

    // The control the UI would hand a tap there, which may be a button reached through a badge on it.
    void NoteAt(float x, float y)
    {
        engine::UiSystem::Layout();
        if (const engine::Component* target = engine::UiSystem::ClickTargetAt({x, y}))
        {
            Note(target->Name());
        }
    }

    // What a tap on a control may lead to later: a skip, a retry, or anything the debug menu does.
    void Note(const std::string& name)
    {
        _debugTouched = _debugTouched || name == "btn" || reliability::DebugListOpen();
        _debugUsed = _debugUsed || name == "btn" || reliability::DebugListOpen();
        _skipped = _skipped || name == "skipBtn";
        _attemptLeft = _attemptLeft || name == "skipBtn" || name == "retryBtn" || name == "deleteAllMyDataBtn";
        _dataDeleted = _dataDeleted || name == "deleteAllMyDataBtn";
    }

    // A board seen solved has its clear saved at once: a normal stage has moved the stage number on by one
    // from the attempt's, a special one has ended the special run. Not asked when a tap may have reached the
    // debug menu during the attempt, when the settings deleted the save, or when a retry or skip asked for
    // the next attempt before the last piece landed.
    ::testing::AssertionResult ClearSaved()
    {
        const puzzle::TessaryPresenter* board = reliability::StageOnShow();
        if (!board || board->Object().OwnerScene().Name() != "InGame" || !data::DBModel::I().IsInitialize())
        {
            return ::testing::AssertionSuccess();
        }
        if (board != _attempt.Get())
        {
            _attempt = engine::Ref<const puzzle::TessaryPresenter>(*board);
            _attemptStage = Stage();
            _attemptSpecial = board->Model()->PuzzleDTO().IsSpecialStage();
            _debugUsed = reliability::DebugListOpen();
            _attemptLeft = false;
            _attemptChecked = false;
        }
        if (!board->IsGameClear() || _attemptChecked || _debugUsed || _attemptLeft)
        {
            return ::testing::AssertionSuccess();
        }
        _attemptChecked = true;
        ++_clearsChecked;
        const services::PlayerService& player = services::PlayerService::I();
        if (_attemptSpecial ? player.IsSpecialLevel() : player.CurrentStageNum() != _attemptStage + 1)
        {
            return ::testing::AssertionFailure()
                   << "the board of " << (_attemptSpecial ? "a special stage after stage " : "stage ") << _attemptStage
                   << " was solved and its clear not saved: the player is on stage " << player.CurrentStageNum()
                   << (player.IsSpecialLevel() ? ", special" : "");
        }
        return ::testing::AssertionSuccess();
    }

    // Once the race stage is reached, a board at rest with no race running (none yet, or one that has
    // ended) shows the race button, and the button offers a race (or first the ended race's result).
    ::testing::AssertionResult RaceWithinReach()
    {
        // A side button's press plays out first (the skin button's opens the skin screen over the board), and
        // its blocker comes down a frame after the skin screen has closed.
        _driver->Frames(15);
        if (!data::DBModel::I().IsInitialize() || !reliability::BoardWaits(_driver->State()))
        {
            return ::testing::AssertionSuccess();
        }
        const services::RaceService& race = services::RaceService::I();
        const int raceStage = services::ParameterService::I().GetIntParam("show_race_stage");
        // A clear from the debug menu leaves the board as it was, with the clear popup on its way.
        if (Stage() < raceStage || race.IsRaceInProgress() || !race.GetNextRaceDTO() ||
            scenes::InGameModel::ResultType() != framework::ResultType::None)
        {
            return ::testing::AssertionSuccess();
        }
        const bool ended = race.IsRaceEnded();
        Did(std::string("race button at rest, ") + (ended ? "a race ended" : "no race yet"));
        if (_driver->Execute("tap raceButton")["ok"] != true)
        {
            return ::testing::AssertionFailure()
                   << "stage " << Stage() << ", no race running" << (ended ? " (one has ended)" : "")
                   << ", and no race button to tap: " << _driver->State().dump();
        }
        _driver->Frames(20);
        const nlohmann::json popups = _driver->State()["popups"];
        const auto shows = [&](const char* name)
        { return std::find(popups.begin(), popups.end(), name) != popups.end(); };
        if (!shows("RaceStartPopup") && !shows("RaceResultPopup"))
        {
            return ::testing::AssertionFailure() << "the race button offered no race"
                                                 << (ended ? " after one had ended" : "") << ": " << popups.dump();
        }
        ++_racesOffered;
        _racesOfferedAfterAnEnd += ended ? 1 : 0;
        return BackToABoard();
    }

    // A touch pair towards the clear, its taps a few frames apart; a random control when no board waits.
    void GoodMove()
    {
        if (!_player->Touch(Draw(12)))
        {
            TapSomeControl();
        }
    }

    // The stage number changes only by one on a clear or a skip, or in any way through the debug menu.
    ::testing::AssertionResult StageMovedFairly()
    {
        const puzzle::TessaryPresenter* board = reliability::StageOnShow();
        if (board && board->IsGameClear())
        {
            _clearSeen = true;
        }
        const int stage = Stage();
        if (stage == _stage)
        {
            return ::testing::AssertionSuccess();
        }
        const bool byOne = stage == _stage + 1 && (_clearSeen || _skipped);
        const bool allowed = byOne || _debugTouched || (_dataDeleted && stage == 1);
        const int was = _stage;
        _clears += _clearSeen ? 1 : 0;
        _stage = stage;
        _clearSeen = _skipped = _dataDeleted = false;
        if (!allowed)
        {
            return ::testing::AssertionFailure()
                   << "the stage went from " << was << " to " << stage << " without a clear, a skip or the debug menu";
        }
        return ::testing::AssertionSuccess();
    }

    // Per kind, the pieces on the board (held or not) are the stage's deal; the views show the model.
    ::testing::AssertionResult BoardHolds()
    {
        const puzzle::TessaryPresenter* board = reliability::StageOnShow();
        if (!board)
        {
            return ::testing::AssertionSuccess();
        }
        const puzzle::TessaryModel& model = *board->Model();
        if (::testing::AssertionResult once = testing_support::EveryPieceOnce(model); !once)
        {
            return once;
        }
        std::map<int, int> dealt;
        for (const std::vector<int>& row : model.PuzzleDTO().StageCache())
        {
            for (const int kind : row)
            {
                dealt[kind] += kind > 0 ? 1 : 0;
            }
        }
        std::erase_if(dealt, [](const auto& entry) { return entry.second == 0; });
        std::map<int, int> counted;
        for (const auto& container : model.PieceContainers)
        {
            for (const auto& piece : *container->ContainPieces())
            {
                ++counted[piece->TypeId()];
            }
        }
        if (model.PickingPiece)
        {
            ++counted[model.PickingPiece->TypeId()];
        }
        if (counted != dealt)
        {
            return ::testing::AssertionFailure()
                   << "the board's pieces are not the deal: " << testing_support::BoardState().dump();
        }
        const nlohmann::json state = testing_support::BoardState();
        if (state["moving"].get<bool>())
        {
            return ::testing::AssertionFailure() << "pieces still move after ten seconds: " << state.dump();
        }
        if (::testing::AssertionResult rests = testing_support::RestsWhereTheModelSays(model); !rests)
        {
            return rests << (model.IsPicking ? ", a piece held from container " : ", none held, from container ")
                         << (model.FromContainer ? model.FromContainer->ContainerIndex() : -1) << ": " << state.dump();
        }
        for (const nlohmann::json& container : state["containers"])
        {
            if (container["shown"] != container["pieces"])
            {
                return ::testing::AssertionFailure() << "the views do not show the model: " << state.dump();
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Closes what stands over the game and goes back to it until a board waits for a move.
    ::testing::AssertionResult BackToABoard()
    {
        for (int attempt = 0; attempt < 80; ++attempt)
        {
            const nlohmann::json state = _driver->State();
            if (reliability::BoardWaits(state))
            {
                return ::testing::AssertionSuccess();
            }
            if (reliability::DebugListOpen())
            {
                _debugTouched = true;
                _debugUsed = true;
                _driver->Key("Space");
            }
            const std::string way = reliability::WayBackControl(*_driver);
            if (!way.empty())
            {
                Note(way);
                Did("way back: tap " + way + " on " + state["popups"].dump() + " " + state["texts"].dump());
                _driver->Execute("tap " + way);
            }
            _driver->Frames(20);
            if (_driver->QuitRequested())
            {
                if (::testing::AssertionResult again = Restart(); !again)
                {
                    return again;
                }
            }
            if (::testing::AssertionResult fair = StageMovedFairly(); !fair)
            {
                return fair;
            }
        }
        return ::testing::AssertionFailure() << "no way back to a board: " << _driver->State().dump();
    }

    std::vector<std::string> _arguments;
    std::unique_ptr<testing_support::Driver> _driver;
    framework::SeededRandom _random;
    int _stage = 0;
    int _clears = 0;
    bool _online = true;
    bool _clearSeen = false;
    bool _skipped = false;
    bool _debugTouched = false;
    bool _dataDeleted = false;
    // The attempt on show: its presenter, the stage it began on, and what may excuse an unsaved clear.
    engine::Ref<const puzzle::TessaryPresenter> _attempt;
    int _attemptStage = 0;
    bool _attemptSpecial = false;
    // A tap that may have reached the debug menu during the attempt (its keys alone move no stage).
    bool _debugUsed = false;
    bool _attemptLeft = false;
    bool _attemptChecked = false;
    int _clearsChecked = 0;
    int _racesOffered = 0;
    int _racesOfferedAfterAnEnd = 0;
    std::optional<reliability::GoodPlayer> _player;
    int _restarts = 0;
    std::deque<std::string> _recent;
};

TEST(Monkey, AnythingAPlayerDoesKeepsTheBoardWholeAndAPlayableBoardWithinReach)
{
    const reliability::Soak soak = reliability::SoakFromEnvironment("TESSARY_EVENTS", 400);
    SCOPED_TRACE(soak.Replay());
    const testing_support::ScratchFolder scratch("monkey");
    const auto folder = scratch / "monkey";
    std::vector<std::string> raised;
    std::vector<std::string> errors;
    engine::Log::SetEcho(false);
    engine::Log::SetListener(
        [&](engine::LogChannel channel, std::string_view line)
        {
            if (line.starts_with("exception in"))
            {
                raised.emplace_back(line);
            }
            if (channel == engine::LogChannel::Error)
            {
                errors.emplace_back(line);
                errors.erase(errors.begin(), errors.end() - std::min<long>(long(errors.size()), 5));
            }
        });
    auto lastErrors = [&errors]
    {
        std::string text = "\nlast error lines:";
        for (const std::string& line : errors)
        {
            text += "\n  " + line;
        }
        return text;
    };
    {
        Monkey monkey(
            {"--data-dir", (folder / "data").string(), "--size", std::to_string(Width) + "x" + std::to_string(Height)},
            soak.Seed);
        ASSERT_TRUE(monkey.Driver().Started()) << monkey.Driver().Error();
        ASSERT_TRUE(monkey.AtRest());
        const int startStage = services::PlayerService::I().CurrentStageNum();
        for (long event = 1; event <= soak.Count; ++event)
        {
            ASSERT_TRUE(monkey.Event()) << "event " << event << monkey.Recent() << lastErrors();
            ASSERT_TRUE(raised.empty()) << "event " << event << ": " << raised.front();
            if (event % 25 == 0 || event == soak.Count)
            {
                const ::testing::AssertionResult rest = monkey.AtRest();
                if (!rest)
                {
                    // What the screen showed, for the failure's reader.
                    const auto picture = std::filesystem::temp_directory_path() / "tessary-monkey-failure.png";
                    std::string error;
                    monkey.Driver().Screenshot(picture.string(), error);
                    std::printf("the screen at the failure: %s\n", picture.string().c_str());
                }
                ASSERT_TRUE(rest) << "event " << event << monkey.Recent() << lastErrors();
            }
            if (event % 10000 == 0)
            {
                std::printf("%ld events, stage %d, %d clears\n", event, services::PlayerService::I().CurrentStageNum(),
                            monkey.Clears());
                std::fflush(stdout);
            }
        }
        std::printf("%ld events from stage %d to stage %d, %d clears (%d of them checked as saved), %d restarts, %d "
                    "races offered at rest (%d after one had ended)\n",
                    soak.Count, startStage, services::PlayerService::I().CurrentStageNum(), monkey.Clears(),
                    monkey.ClearsChecked(), monkey.Restarts(), monkey.RacesOffered(), monkey.RacesOfferedAfterAnEnd());
    }
    engine::Log::SetListener({});
}

} // namespace
