// What the puzzle tests stand on: a real database in a temp folder with the bundled masters, an empty stage
// scene on the virtual clock, the piece templates, a tuning asset and parameter rows of the test's choosing,
// error lines captured, and boards built through the real stage presenter on real stage templates.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Kit.h"
#include "content/PieceTemplates.h"
#include "content/StageTemplates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/Const.h"
#include "framework/UIBase.h"
#include "puzzle/Parameter.h"
#include "puzzle/model/PuzzleDTO.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"
#include "puzzle/views/StagePositionView.h"
#include "services/ParameterService.h"
#include "services/ServiceFixtures.h"
#include "support/BoardChecks.h"
#include "support/Step.h"

namespace puzzle_testing
{

// A layout by its rows ("4 3"), capacity and the row (0 = top) the extra container joins; -1 for none.
inline content::RackLayout Layout(const std::string& rows, int capacity, int extraRow = -1)
{
    const std::string sheet = "name\trows\tcapacity\textra\textra_row\nnotes\n99\t" + rows + "\t" +
                              std::to_string(capacity) + "\t" + (extraRow >= 0 ? "1" : "0") + "\t" +
                              std::to_string(extraRow < 0 ? 0 : extraRow) + "\n";
    return content::ParseRackLayouts(sheet).at(0);
}

// One stage on screen: its template, its presenter and the board model.
struct Board
{
    puzzle::StagePositionView* Stage = nullptr;
    puzzle::TessaryPresenter* Presenter = nullptr;

    puzzle::TessaryModel& Model() const { return *Presenter->Model(); }
    puzzle::PieceContainerModel& Container(int index) const
    {
        return *Model().PieceContainers.at(static_cast<size_t>(index));
    }
    puzzle::PieceContainerView& View(int index) const { return *Stage->AllContainers().at(static_cast<size_t>(index)); }
    // The kinds of a container, bottom first.
    std::vector<int> Kinds(int index) const
    {
        std::vector<int> kinds;
        if (const puzzle::PieceCollection* pieces = Container(index).ContainPieces())
        {
            for (const auto& piece : *pieces)
            {
                kinds.push_back(piece->TypeId());
            }
        }
        return kinds;
    }
    void Tap(int index) const { Presenter->OnTouchPieceContainer(&Container(index)); }
};

class PuzzleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Analytics and the player rows write to it.
        Environment = std::make_unique<service_tests::ServiceEnvironment>();
        Environment->Start();
        engine::Log::SetListener(
            [this](engine::LogChannel channel, std::string_view line)
            {
                Lines.emplace_back(line);
                if (channel == engine::LogChannel::Error)
                {
                    Errors.emplace_back(line);
                }
            });
        engine::Tweens::SetPlayOnCreate(engine::PlayOnCreate::SingleTweens);
        engine::Time::SetTimeScale(1);
        engine::World::I().RegisterScene("PuzzleTest", [](engine::Scene&) {});
        engine::World::I().LoadScene("PuzzleTest");
        testing_support::Step();
        SetParameters({});
        content::RegisterPieceTemplates();
    }

    void TearDown() override
    {
        engine::Engine::Shutdown();
        engine::Log::SetListener({});
        Environment.reset();
    }

    // The rule switches on, five undos, and no selected-piece offset, plus the test's own rows.
    void SetParameters(std::vector<data::game::ParameterDTO> extra)
    {
        std::vector<data::game::ParameterDTO> rows = {
            {{}, 1, "enable_same_color_rule", 1},
            {{}, 2, "enable_continuous_piece_move", 1},
            {{}, 3, "revert_item_count_default", 5},
            {{}, 4, "selecting_piece_position_offset_x", 0},
            {{}, 5, "selecting_piece_position_offset_y", 0},
            {{}, 6, "selecting_piece_position_offset_z", 0},
            {{}, 7, "tutorial_enable_icons_order_limit", 0},
            {{}, 8, "enable_correction_guide_for_wrong_move", 0},
            {{}, 9, "tutorial_full_icon_notice_stage_count", 0},
            {{}, 10, "reset_ad_span_seconds", 30},
            {{}, 11, "tutorial_text_show_type_temporary", 1},
            {{}, 12, "tutorial_text_show_type_permanent", 1},
        };
        // The test's rows replace the defaults of the same keyword.
        for (const data::game::ParameterDTO& row : rows)
        {
            const bool replaced =
                std::any_of(extra.begin(), extra.end(),
                            [&](const data::game::ParameterDTO& own) { return own.Keyword == row.Keyword; });
            if (!replaced)
            {
                extra.push_back(row);
            }
        }
        services::ParameterService::I().Init(std::make_shared<const std::vector<data::game::ParameterDTO>>(extra));
    }

    // Replaces the tuning asset of the scene.
    void SetTuning(const puzzle::ParameterData& data)
    {
        if (puzzle::Parameter* old = puzzle::Parameter::I())
        {
            engine::World::I().Destroy(old->Object());
            testing_support::Step();
        }
        engine::World::I()
            .CreateObject("Parameter")
            .AddComponent<puzzle::Parameter>(data, puzzle::TemplateReferencesData{});
    }

    // A stage in the creative-recording mode, so that no player row is needed.
    Board Make(const content::RackLayout& layout, std::vector<std::vector<int>> rows, bool hidden = false,
               bool special = false)
    {
        engine::SceneObject& root = content::BuildStageTemplate(layout, nullptr);
        Board board;
        board.Stage = root.GetComponent<puzzle::StagePositionView>();
        auto dto = std::make_shared<puzzle::PuzzleDTO>(1, std::move(rows), 7, special, hidden, layout.Capacity, nullptr,
                                                       board.Stage, std::vector<data::game::StagePositionRowDTO>{},
                                                       std::vector<data::game::StageMaterialChangeSetDTO>{});
        dto->SetIsCR(true);
        board.Presenter = &engine::World::I().CreateObject("Presenter").AddComponent<puzzle::TessaryPresenter>();
        board.Presenter->Setup(dto);
        return board;
    }

    static void Frames(int count) { testing_support::Step(count); }
    // Enough frames for every flight, drop and realignment of a touch to end.
    static void Settle() { testing_support::Step(90); }

    std::unique_ptr<service_tests::ServiceEnvironment> Environment;
    std::vector<std::string> Lines;
    std::vector<std::string> Errors;
};

// The full-screen catcher behind the UI, through which presses reach the board.
inline void MakeUiCatcher()
{
    engine::SceneObject& back = content::Kit::MakeCanvas("Catcher", 0);
    engine::UiRect& catcher = engine::UiRect::Create(back, "UIBase");
    catcher.SetAnchors(glm::vec2(0), glm::vec2(1));
    catcher.Size = glm::vec2(0);
    catcher.Object().AddComponent<engine::Image>().Color = glm::vec4(0);
    catcher.Object().AddComponent<framework::UIBase>();
}

// Where a piece should rest: its container's slot for its index in the model.
inline ::testing::AssertionResult RestsWhereTheModelSays(const Board& board)
{
    return testing_support::RestsWhereTheModelSays(board.Model());
}

} // namespace puzzle_testing
