// The shipped stages, read from the sheets alone as the stage service reads them: every board fits its
// layout and can be solved under the game's own move rules without any item, in every way the game can deal
// it; the layouts keep a rack shape the re-layout supports once the extra container joins; the finger
// tutorials play their stage; and the random pools have room to spare.
#include "support/MasterSheet.h"
#include "support/StageRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testing_support::MasterSheet;
using testing_support::PlayBoard;
using testing_support::SearchResult;
using testing_support::StageRules;

namespace
{

const std::filesystem::path Source(TESSARY_SOURCE_DIR);
// Built from Source, so it has to stay below it: constants at this level are initialised in the
// order they are written.
const std::filesystem::path GameMaster = Source / "master" / "game";
constexpr int PieceColumns = 8;
// The most the search may spend on one deal. Reaching it gives OutOfBound, not Unsolvable, and the
// solvability test fails on either.
constexpr std::size_t ProofBound = 1'000'000;

struct RackLayout
{
    // The count of entries is also the number of stage_position_row lines the layout needs.
    std::vector<int> Rows; // containers per rack row, top row first
    int Capacity = 0;
    bool Extra = false;
    // Index into Rows of the row the extra container joins; -1 when the layout takes none.
    int ExtraRow = -1;
    // Containers at the start of a stage: rows 3 3 2 give 8. The extra container is not counted.
    int Containers() const
    {
        int count = 0;
        for (int row : Rows)
        {
            count += row;
        }
        return count;
    }
};

struct Stage
{
    std::string Name; // "normal 12", "special 3"
    long long Number = 0;
    bool Special = false;
    // Whether the order sheet hides covered pieces at the stage's own place. A special stage is
    // tried hidden regardless of this.
    bool HiddenAtItsPlace = false;
    // Points into ShippedStages::Layouts. Map entries keep their address when the map is moved,
    // but a copied ShippedStages would still point into the map it was copied from.
    const RackLayout* Layout = nullptr;
    // One list per container, empty ones included; an entry is a piece kind from 1 to 12.
    std::vector<std::vector<int>> Containers;
};

// Called by the layout test directly and once more for the shared stages, so a duplicate name can
// be reported twice. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
std::map<std::string, RackLayout> ReadLayouts()
{
    const MasterSheet sheet = MasterSheet::Read(Source / "assets" / "layouts.tsv");
    std::map<std::string, RackLayout> layouts;
    for (std::size_t row = 0; row < sheet.RowCount(); ++row)
    {
        RackLayout layout;
        std::istringstream rows(sheet.Text(row, "rows"));
        // Reads numbers until one fails to parse: "3 3 2" gives three rows. Anything that is not a
        // number ends the list quietly.
        for (int count = 0; rows >> count;)
        {
            layout.Rows.push_back(count);
        }
        layout.Capacity = static_cast<int>(sheet.Int(row, "capacity"));
        layout.Extra = sheet.Int(row, "extra") == 1;
        // extra_row is read only when extra is 1, so other layouts may leave the cell without a
        // number.
        layout.ExtraRow = layout.Extra ? static_cast<int>(sheet.Int(row, "extra_row")) : -1;
        // On a repeated name emplace keeps the first layout and reports false.
        EXPECT_TRUE(layouts.emplace(sheet.Text(row, "name"), layout).second) << sheet.Text(row, "name");
    }
    return layouts;
}

// The shapes the rack re-layout places: every row holds at least 2 containers and at least the longest
// row's count minus one.
bool SupportedRack(const std::vector<int>& rows)
{
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    if (rows.empty())
    {
        return false;
    }
    const int longest = *std::max_element(rows.begin(), rows.end());
    // Rows 4 3 4 pass. Rows 4 2 fail, as 2 is below 4 - 1, and rows 2 1 fail on the minimum of 2.
    return std::all_of(rows.begin(), rows.end(), [&](int row) { return row >= 2 && row >= longest - 1; });
}

// Everything the stage sheets say, gathered once; what does not add up is kept as a problem for the
// reference test, and the stage is left out of the others.
struct ShippedStages
{
    std::map<std::string, RackLayout> Layouts;
    std::vector<Stage> Stages;
    // An entry here does not always drop the stage. Only a stage without a single stage and order
    // row, or without a layout, is skipped; the others stay in Stages and go through the later
    // tests as well.
    std::vector<std::string> Problems;

    static const ShippedStages& Get()
    {
        // Read once, by whichever test asks first, and kept to the end of the run, so references
        // and layout pointers taken from it stay valid.
        static const ShippedStages shipped = Read();
        return shipped;
    }

    static ShippedStages Read()
    {
        ShippedStages shipped;
        shipped.Layouts = ReadLayouts();
        const MasterSheet positions = MasterSheet::Read(GameMaster / "stage_position.tsv");
        const MasterSheet positionRows = MasterSheet::Read(GameMaster / "stage_position_row.tsv");
        const MasterSheet materials = MasterSheet::Read(GameMaster / "stage_material_change_set.tsv");
        const MasterSheet contents = MasterSheet::Read(GameMaster / "stage_content.tsv");
        // Collects text instead of failing on the spot: the data is read inside whichever test
        // comes first, while the reference test reports the list under its own name.
        const auto problem = [&](const std::string& text) { shipped.Problems.push_back(text); };

        for (std::size_t row = 0; row < positions.RowCount(); ++row)
        {
            const std::string& name = positions.Text(row, "position_name");
            const auto layout = shipped.Layouts.find(name);
            if (layout == shipped.Layouts.end())
            {
                problem("stage_position " + name + " names no layout of assets/layouts.tsv");
                // Without a layout there is no row count to compare, so the remaining checks of
                // this line are passed over.
                continue;
            }
            if (positionRows.RowsWhere("position_name", name).size() != layout->second.Rows.size())
            {
                problem("layout " + name + " needs one stage_position_row per rack row");
            }
            // 0 means that the layout changes no materials; any other number needs at least one
            // row in the change set sheet.
            const auto set = positions.Int(row, "material_change_set_id");
            if (set != 0 && materials.RowsWhere("material_change_set_id", set).empty())
            {
                problem("layout " + name + " names material set " + std::to_string(set) + ", which has no rows");
            }
            // Both keys have to be unique, because the stages below take the first row found for a
            // position id and go on by its name.
            if (positions.RowsWhere("position_id", positions.Int(row, "position_id")).size() != 1 ||
                positions.RowsWhere("position_name", name).size() != 1)
            {
                problem("layout " + name + " has more than one stage_position row");
            }
        }

        // The normal and special sheets share the columns read here, so one pass serves both,
        // normal stages first.
        for (const bool special : {false, true})
        {
            const MasterSheet stages = MasterSheet::Read(GameMaster / (special ? "stage_special.tsv" : "stage.tsv"));
            const MasterSheet orders =
                MasterSheet::Read(GameMaster / (special ? "stage_special_order.tsv" : "stage_order.tsv"));
            const std::string kind = special ? "special " : "normal ";
            if (stages.RowCount() != orders.RowCount())
            {
                problem(kind + "stages and their order rows differ in number");
            }
            for (std::size_t row = 0; row < stages.RowCount(); ++row)
            {
                Stage stage;
                stage.Number = stages.Int(row, "stage_id");
                stage.Special = special;
                stage.Name = kind + std::to_string(stage.Number);
                // Rows count from 0 and stages from 1: row 4 has to hold stage 5. A gap or a swap
                // is noted for each stage it displaces, but the stage is still read.
                if (stage.Number != static_cast<long long>(row) + 1)
                {
                    problem(stage.Name + " is row " + std::to_string(row + 1) + ": stages run from 1 in order");
                }
                const auto order = orders.RowsWhere("stage_id", stage.Number);
                // order.front() below relies on there being an order row, and a repeated stage row
                // would make the number ambiguous, so such a stage is skipped.
                if (order.size() != 1 || stages.RowsWhere("stage_id", stage.Number).size() != 1)
                {
                    problem(stage.Name + " needs exactly one stage row and one order row");
                    continue;
                }
                stage.HiddenAtItsPlace = orders.Int(order.front(), "enable_hide_gimmick") == 1;
                const double rate = stages.Number(row, "gift_progress_rate");
                // Both ends are allowed: 0 adds nothing and 1 fills the whole bar.
                if (rate < 0 || rate > 1)
                {
                    problem(stage.Name + " fills the gift bar by " + std::to_string(rate));
                }

                const auto position = positions.RowsWhere("position_id", stages.Int(row, "position_id"));
                // Two steps: position id to position name, then name to layout. An unknown id is
                // turned into end(), so both ways of failing meet in the one check below.
                const auto layout = position.empty()
                                        ? shipped.Layouts.end()
                                        : shipped.Layouts.find(positions.Text(position.front(), "position_name"));
                if (layout == shipped.Layouts.end())
                {
                    problem(stage.Name + " names no layout");
                    continue;
                }
                stage.Layout = &layout->second;

                // Each matching row is one container. Rows are not compared with the layout here;
                // the fitting test does that.
                for (std::size_t content : contents.RowsWhere("content_id", stages.Int(row, "content_id")))
                {
                    std::vector<int> pieces;
                    // Set at the first empty seat. Pieces fill a container from piece_1 without
                    // holes, so a piece found after that is an error.
                    bool gap = false;
                    for (int cell = 1; cell <= PieceColumns; ++cell)
                    {
                        // This kind is the piece number and hides the outer kind, the "normal " or
                        // "special " prefix, until the loop ends.
                        const auto kind = contents.Int(content, "piece_" + std::to_string(cell));
                        if (kind == 0)
                        {
                            gap = true;
                        }
                        else if (gap || kind < 0 || kind > 12)
                        {
                            // The cell is reported and left out while the rest of the row is still
                            // read: 3, 0, 3 gives one problem and a container holding a single 3.
                            problem(stage.Name + ": stage_content line " + std::to_string(contents.LineOf(content)) +
                                    " has kind " + std::to_string(kind) + " after an empty seat or outside 1-12");
                        }
                        else
                        {
                            pieces.push_back(static_cast<int>(kind));
                        }
                    }
                    // A row of zeros is added as an empty container; dropping it would make the
                    // number of containers disagree with the layout.
                    stage.Containers.push_back(std::move(pieces));
                }
                shipped.Stages.push_back(std::move(stage));
            }
        }
        return shipped;
    }
};

StageRules ShippedRules()
{
    // The switches the data ships; both on when there is no parameter sheet yet. Solvable with both on
    // means solvable with either off too: turning a switch off only adds ways to play.
    const auto on = [](const char* keyword)
    {
        const auto number = testing_support::ParameterNumber(GameMaster, keyword);
        // A missing parameter counts as on. A fraction is cut off first, so 1.9 is on, while 0 and
        // 2 are both off.
        return !number || std::trunc(*number) == 1;
    };
    // Filled by position: the same-colour rule comes first, continuous moves second. Swapping them
    // would compile and prove the stages under the wrong rules.
    return StageRules{on("enable_same_color_rule"), on("enable_continuous_piece_move")};
}

TEST(Layouts, EveryRackStaysSupportedWhenTheExtraContainerJoins)
{
    const auto layouts = ReadLayouts();
    ASSERT_FALSE(layouts.empty());
    for (const auto& [name, layout] : layouts)
    {
        SCOPED_TRACE("layout " + name);
        EXPECT_TRUE(name.size() == 2 && std::isdigit(name[0]) && std::isdigit(name[1]))
            << "templates are named with two digits";
        EXPECT_TRUE(SupportedRack(layout.Rows));
        EXPECT_GE(layout.Capacity, 3);
        EXPECT_LE(layout.Capacity, PieceColumns) << "the content sheet has eight seats a container";
        ASSERT_TRUE(layout.Extra) << "every layout takes the add-container item";
        // Both bounds are asserted before ExtraRow is used as an index below.
        ASSERT_GE(layout.ExtraRow, 0);
        ASSERT_LT(layout.ExtraRow, static_cast<int>(layout.Rows.size()));
        auto joined = layout.Rows;
        // Rows 3 3 become 4 3 and stay supported. Rows 3 2 with the extra container in the first
        // row become 4 2 and fail, though they pass without it.
        ++joined[layout.ExtraRow];
        EXPECT_TRUE(SupportedRack(joined)) << "with the extra container in row " << layout.ExtraRow;
    }
}

TEST(Stages, EveryStageReadsFromTheSheetsAloneAndFitsItsLayout)
{
    const auto& shipped = ShippedStages::Get();
    for (const auto& problem : shipped.Problems)
    {
        ADD_FAILURE() << problem;
    }
    ASSERT_FALSE(shipped.Stages.empty());

    // Each board seen so far, with the name of the first stage that uses it.
    std::map<std::vector<std::vector<int>>, std::string> boards;
    for (const auto& stage : shipped.Stages)
    {
        SCOPED_TRACE(stage.Name);
        // The layout pointer is set for every stage in the list, as those without a layout were
        // skipped while reading.
        const int capacity = stage.Layout->Capacity;
        // A row for every container, the empty ones too.
        ASSERT_EQ(static_cast<int>(stage.Containers.size()), stage.Layout->Containers());
        // Pieces of each kind over the whole board, not per container.
        std::map<int, int> kinds;
        for (const auto& container : stage.Containers)
        {
            EXPECT_LE(static_cast<int>(container.size()), capacity);
            for (int kind : container)
            {
                ++kinds[kind];
            }
            // Full and of one kind throughout. The size is compared first, which keeps front()
            // away from empty containers as long as the capacity is above 0.
            const bool finished = static_cast<int>(container.size()) == capacity &&
                                  std::count(container.begin(), container.end(), container.front()) == capacity;
            EXPECT_FALSE(finished) << "a container starts finished";
        }
        EXPECT_GE(kinds.size(), 1u);
        for (const auto& [kind, count] : kinds)
        {
            // A kind can only be cleared in whole containers. At capacity 4, 8 pieces fill two,
            // while 6 would leave 2 that can never be completed.
            EXPECT_EQ(count % capacity, 0) << count << " pieces of kind " << kind << " fill no whole containers";
        }
        auto key = stage.Containers;
        // Makes the order of containers irrelevant: {1,2},{3} and {3},{1,2} count as the same
        // board. The order of pieces within a container still tells boards apart.
        std::sort(key.begin(), key.end());
        // For a repeated board emplace keeps the old entry and returns it, so the message can name
        // the stage that had the board first.
        const auto [earlier, fresh] = boards.emplace(key, stage.Name);
        EXPECT_TRUE(fresh) << "the same board as " << earlier->second;
    }
}

TEST(Stages, EveryStageIsSolvableWithoutItemsInEveryWayItCanBeDealt)
{
    const StageRules rules = ShippedRules();
    const auto& shipped = ShippedStages::Get();
    ASSERT_FALSE(shipped.Stages.empty());
    for (const auto& stage : shipped.Stages)
    {
        // Every stage may be played open: at its own place, or drawn from the random pool later. A special
        // stage may also be played hidden when drawn, and a normal one at a hidden place.
        std::vector<bool> ways{false};
        if (stage.Special || stage.HiddenAtItsPlace)
        {
            ways.push_back(true);
        }
        for (const bool hidden : ways)
        {
            SCOPED_TRACE(stage.Name + (hidden ? ", hidden" : ", open"));
            // Only the covering differs between the two ways; pieces and capacity are the same.
            const PlayBoard start = testing_support::StartBoard(stage.Layout->Capacity, stage.Containers, hidden);
            const SearchResult proof = testing_support::SolveStage(start, rules, ProofBound);
            // Fails for a board without a solution and for a search that ran into its bound; the
            // number of positions helps to tell which it was.
            ASSERT_EQ(proof.Result, SearchResult::Outcome::Solved) << proof.Positions << " positions searched";

            // The line itself, touch by touch, as the board model would take it.
            PlayBoard board = start;
            for (const auto& touch : proof.Line)
            {
                // Play returns how many pieces moved, so 0 means the rules refused the touch.
                // Replaying from the start checks the search's answer against the move rules
                // instead of taking it on trust.
                ASSERT_GT(testing_support::Play(board, touch, rules), 0);
            }
            EXPECT_TRUE(testing_support::IsSolved(board));
        }
    }
}

TEST(Stages, RandomPoolsAreWellAboveTheirQueues)
{
    // Past the prepared order the service draws among the stages placed after a release threshold,
    // skipping the last queue count + 1 chosen. The thresholds and queue counts are parameters; without a
    // parameter sheet these are the values the content is made for.
    struct Pool
    {
        const char* Orders;
        const char* Threshold;
        const char* Queue;
        double DefaultThreshold;
        double DefaultQueue;
    };
    // The last two numbers stand in only for parameters that are absent: threshold 30 and queue 5
    // for normal stages, 10 and 3 for special ones.
    for (const Pool& pool : {Pool{"stage_order", "random_release_mix_stage_order", "random_stage_queue_count", 30, 5},
                             Pool{"stage_special_order", "random_release_mix_stage_special_order",
                                  "random_stage_special_queue_count", 10, 3}})
    {
        SCOPED_TRACE(pool.Orders);
        const double threshold =
            testing_support::ParameterNumber(GameMaster, pool.Threshold).value_or(pool.DefaultThreshold);
        const double queue = testing_support::ParameterNumber(GameMaster, pool.Queue).value_or(pool.DefaultQueue);
        const MasterSheet orders = MasterSheet::Read(GameMaster / (std::string(pool.Orders) + ".tsv"));
        std::size_t released = 0;
        for (std::size_t row = 0; row < orders.RowCount(); ++row)
        {
            // Strictly above the threshold: at 30 the first stage released is 31.
            released += threshold < static_cast<double>(orders.Int(row, "stage_id")) ? 1 : 0;
        }
        const auto kept = static_cast<std::size_t>(std::floor(queue)) + 1;
        // A queue of 5 keeps 6 back, so 24 stages have to be released, which with threshold 30
        // takes 54 stages in order. For the special defaults it is 4 kept, 16 released and 26
        // stages.
        EXPECT_GE(released, 4 * kept) << released << " stages released, " << kept << " kept back";
    }
}

TEST(Tutorials, EveryFingerTutorialPlaysItsStage)
{
    const MasterSheet tutorials = MasterSheet::Read(GameMaster / "finger_tutorial.tsv");
    const MasterSheet steps = MasterSheet::Read(GameMaster / "finger_tutorial_step.tsv");
    const auto& shipped = ShippedStages::Get();
    const StageRules rules = ShippedRules();
    // With no tutorials the loop below would have nothing to check and would pass.
    ASSERT_GT(tutorials.RowCount(), 0u) << "the first stage shows the hand";

    std::set<long long> stagesWithTutorial;
    for (std::size_t row = 0; row < tutorials.RowCount(); ++row)
    {
        const auto number = tutorials.Int(row, "stage_id");
        SCOPED_TRACE("tutorial of normal stage " + std::to_string(number));
        EXPECT_TRUE(stagesWithTutorial.insert(number).second) << "one tutorial a stage";
        // The number alone is not enough, since normal and special stages are both numbered from
        // 1.
        const auto stage = std::find_if(shipped.Stages.begin(), shipped.Stages.end(),
                                        [&](const Stage& s) { return !s.Special && s.Number == number; });
        // Fatal because stage is dereferenced below. It also fails when the stage exists in the
        // sheet but was skipped while reading.
        ASSERT_NE(stage, shipped.Stages.end());

        std::vector<int> containers;
        for (std::size_t step : steps.RowsWhere("sequence_id", tutorials.Int(row, "sequence_id")))
        {
            containers.push_back(static_cast<int>(steps.Int(step, "container_number")));
        }
        ASSERT_FALSE(containers.empty());
        // The touches are taken in twos below, and an odd count would read past the end on the
        // last pair.
        ASSERT_EQ(containers.size() % 2, 0u) << "every pick has its put";
        for (int container : containers)
        {
            // The sheet counts containers from 1. The upper limit leaves out the extra container,
            // so a tutorial cannot point at it.
            ASSERT_GE(container, 1);
            ASSERT_LE(container, stage->Layout->Containers());
        }
        // The hand's touches, taken at the stage's own place, are all accepted.
        PlayBoard board =
            testing_support::StartBoard(stage->Layout->Capacity, stage->Containers, stage->HiddenAtItsPlace);
        for (std::size_t i = 0; i < containers.size(); i += 2)
        {
            // Turns the sheet's numbers into indexes: 1, 3, 2, 3 plays {0, 2} and then {1, 2}. The
            // board carries over from one pair to the next, so the order of the steps matters. The
            // stage need not be solved at the end.
            EXPECT_GT(testing_support::Play(board, {containers[i] - 1, containers[i + 1] - 1}, rules), 0)
                << "step " << i + 1 << " picks container " << containers[i] << " and puts into " << containers[i + 1];
        }
    }
    // The check in the other direction: the loop above starts from the tutorials and would never
    // come across steps whose sequence none of them uses.
    std::set<long long> sequences;
    for (std::size_t row = 0; row < steps.RowCount(); ++row)
    {
        sequences.insert(steps.Int(row, "sequence_id"));
    }
    for (long long sequence : sequences)
    {
        EXPECT_FALSE(tutorials.RowsWhere("sequence_id", sequence).empty()) << "steps of no tutorial: " << sequence;
    }
}

} // namespace
