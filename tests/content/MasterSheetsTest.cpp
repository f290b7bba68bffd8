// The shipped game-master sheets as the loader and the services will read them: every table with exactly its
// columns, whole numbers where the table wants them, and every reference from one sheet to another sound.
#include "support/MasterSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using testing_support::MasterSheet;

namespace
{

// The path comes from a compile definition, so the tests find the sheets whatever folder they are
// started from.
const std::filesystem::path GameMaster = std::filesystem::path(TESSARY_SOURCE_DIR) / "master" / "game";

struct Column
{
    // Compared as text with the sheet's own header, so spelling and case have to match.
    std::string Name;
    // Decides which parse the column check tries on each cell: 'I' goes through Int, 'R' through
    // Number, and 'T' cells are not parsed at all. A column given another letter would go
    // unchecked without a failure.
    char Type; // I whole number, R number, T text
};

// The columns of each game table, in order. The parameter and word sheets belong to the texts and tuning
// and are checked with them.
const std::map<std::string, std::vector<Column>>& GameTables()
{
    // Built on the first call and shared by the tests that walk all tables. The leading "id"
    // column is left out of each list, because the column test puts it in front itself. A table
    // missing here is skipped by the column test and by the link test alike.
    static const std::map<std::string, std::vector<Column>> tables = {
        {"ab_test", {{"keyword", 'T'}, {"is_test", 'I'}}},
        {"sdk_ids", {{"keyword", 'T'}, {"ios", 'T'}, {"android", 'T'}}},
        {"tenjin_event", {{"stage_type_id", 'I'}, {"order_id", 'I'}}},
        {"push", {{"time", 'I'}, {"title", 'T'}, {"desc", 'T'}}},
        {"stage", {{"stage_id", 'I'}, {"content_id", 'I'}, {"position_id", 'I'}, {"gift_progress_rate", 'R'}}},
        {"stage_order",
         {{"stage_id", 'I'},
          {"is_show_ads", 'I'},
          {"enable_hide_gimmick", 'I'},
          {"is_ask_special_stage_on_clear", 'I'}}},
        {"stage_special", {{"stage_id", 'I'}, {"content_id", 'I'}, {"position_id", 'I'}, {"gift_progress_rate", 'R'}}},
        {"stage_special_order",
         {{"stage_id", 'I'},
          {"is_show_ads_on_clear", 'I'},
          {"is_show_ads_on_exit", 'I'},
          {"enable_hide_gimmick", 'I'}}},
        {"stage_position",
         {{"position_id", 'I'},
          {"position_name", 'T'},
          {"light_rotation_x", 'R'},
          {"light_rotation_y", 'R'},
          {"light_rotation_z", 'R'},
          {"camera_position_x", 'R'},
          {"camera_position_y", 'R'},
          {"camera_position_z", 'R'},
          {"camera_rotation_x", 'R'},
          {"camera_rotation_y", 'R'},
          {"camera_rotation_z", 'R'},
          {"camera_fov", 'R'},
          {"material_change_set_id", 'I'},
          {"rack_text_enabled", 'I'},
          {"rack_text", 'T'},
          {"rack_text_size", 'R'},
          {"rack_text_color", 'T'},
          {"rack_text_position_x", 'R'},
          {"rack_text_position_y", 'R'},
          {"rack_text_position_z", 'R'}}},
        {"stage_position_row",
         {{"position_name", 'T'}, {"position_x", 'R'}, {"position_y", 'R'}, {"position_z", 'R'}, {"rotation_x", 'R'}}},
        {"stage_material_change_set",
         {{"material_change_set_id", 'I'},
          {"material_key", 'T'},
          {"color", 'T'},
          {"metallic", 'R'},
          {"glossiness", 'R'},
          {"emission_enabled", 'I'},
          {"emission_color", 'T'}}},
        {"stage_content",
         {{"content_id", 'I'},
          {"piece_1", 'I'},
          {"piece_2", 'I'},
          {"piece_3", 'I'},
          {"piece_4", 'I'},
          {"piece_5", 'I'},
          {"piece_6", 'I'},
          {"piece_7", 'I'},
          {"piece_8", 'I'}}},
        {"stage_clear_word", {{"stage_clear_word", 'T'}}},
        {"skin",
         {{"skin_id", 'I'},
          {"list_thumb_name", 'T'},
          {"gift_image_name", 'T'},
          {"side_button_image_name", 'T'},
          {"is_visible", 'I'}}},
        {"skin_piece", {{"skin_id", 'I'}, {"piece_id", 'I'}, {"name", 'T'}}},
        {"stage_clear_gift_skin", {{"gift_skin_number", 'I'}, {"skin_id", 'I'}}},
        {"finger_tutorial", {{"stage_id", 'I'}, {"sequence_id", 'I'}}},
        {"finger_tutorial_step", {{"sequence_id", 'I'}, {"container_number", 'I'}}},
        {"race",
         {{"race_id", 'I'},
          {"term_hours", 'R'},
          {"goal_points", 'I'},
          {"normal_stage_clear_points", 'I'},
          {"special_stage_clear_points", 'I'},
          {"show_ad_before_start", 'I'}}},
        {"race_npc", {{"race_npc_number", 'I'}, {"initial_points", 'I'}, {"goal_time_rate", 'R'}}},
        {"npc_name", {{"name", 'T'}}},
        {"gdpr_partner_link", {{"title", 'T'}, {"url", 'T'}}},
    };
    return tables;
}

// Reads the file from disk on every call, so a test that needs a table repeatedly keeps the result
// in a local.
MasterSheet Sheet(const std::string& table)
{
    return MasterSheet::Read(GameMaster / (table + ".tsv"));
}

// Gathers one column as a set, so duplicates collapse. That lets a caller test uniqueness by
// comparing the set's size with the row count: race ids 1, 2, 2 give a set of 2 against 3 rows.
std::set<long long> Values(const MasterSheet& sheet, const std::string& column)
{
    std::set<long long> values;
    for (std::size_t row = 0; row < sheet.RowCount(); ++row)
    {
        values.insert(sheet.Int(row, column));
    }
    return values;
}

TEST(MasterSheets, EveryGameTableHasExactlyItsColumnsAndWellFormedRows)
{
    for (const auto& [table, columns] : GameTables())
    {
        // Names the table in every failure below, since the same checks run for all of them.
        SCOPED_TRACE(table);
        // An ASSERT leaves the whole test, not just this round of the loop, so the tables after a
        // missing one are not looked at until it is there.
        ASSERT_TRUE(std::filesystem::exists(GameMaster / (table + ".tsv")));
        const MasterSheet sheet = Sheet(table);
        // The comparison below is between vectors, so order and number count as well as names: for
        // npc_name the sheet has to read exactly "id", "name".
        std::vector<std::string> expected{"id"};
        for (const auto& column : columns)
        {
            expected.push_back(column.Name);
        }
        // Fatal, because the row checks below look cells up by these column names and would only
        // add noise once the header differs.
        ASSERT_EQ(sheet.Columns(), expected);
        EXPECT_EQ(sheet.Notes().size(), expected.size()) << "one note per column";

        std::set<long long> ids;
        for (std::size_t row = 0; row < sheet.RowCount(); ++row)
        {
            // Rows are counted from 0 without the lines before the data; LineOf turns the index
            // into the line to open in the file.
            SCOPED_TRACE("line " + std::to_string(sheet.LineOf(row)));
            EXPECT_EQ(sheet.Cells(row).size(), expected.size());
            // insert reports false in its second member when the id is already in the set, so the
            // failure falls on the later of two equal ids.
            EXPECT_TRUE(ids.insert(sheet.Int(row, "id")).second) << "ids are unique";
            EXPECT_GT(sheet.Int(row, "id"), 0);
            for (const auto& column : columns)
            {
                if (column.Type == 'I')
                {
                    // The value is thrown away; only the parse matters. Caught here, a bad cell
                    // becomes one failure naming its column, and the loop goes on to the remaining
                    // cells.
                    EXPECT_NO_THROW(sheet.Int(row, column.Name)) << column.Name;
                }
                else if (column.Type == 'R')
                {
                    EXPECT_NO_THROW(sheet.Number(row, column.Name)) << column.Name;
                }
            }
        }
    }
}

TEST(MasterSheets, SkinsDressEveryPieceKindAndTheGiftsLeadToSkins)
{
    const MasterSheet skins = Sheet("skin");
    const MasterSheet pieces = Sheet("skin_piece");
    const MasterSheet gifts = Sheet("stage_clear_gift_skin");

    // Holds only the skins a player can see. It is the yardstick twice below: these skins need a
    // full set of pieces, and gifts and the starting skin have to be among them.
    std::set<long long> visible;
    for (std::size_t row = 0; row < skins.RowCount(); ++row)
    {
        if (skins.Int(row, "is_visible") != 0)
        {
            EXPECT_TRUE(visible.insert(skins.Int(row, "skin_id")).second) << "a visible skin id twice";
        }
    }
    // Piece kinds found for each skin, filled from skin_piece whether the skin is visible or not.
    std::map<long long, std::set<long long>> kindsBySkin;
    std::set<std::string> names;
    for (std::size_t row = 0; row < pieces.RowCount(); ++row)
    {
        const auto skin = pieces.Int(row, "skin_id");
        // Checked against all skins, hidden ones included, so a hidden skin may already have its
        // pieces entered.
        EXPECT_TRUE(Values(skins, "skin_id").contains(skin)) << "skin_piece line " << pieces.LineOf(row);
        EXPECT_TRUE(kindsBySkin[skin].insert(pieces.Int(row, "piece_id")).second)
            << "skin " << skin << " dresses kind " << pieces.Int(row, "piece_id") << " twice";
        // One set for the whole sheet: a piece name may not come back under another skin either.
        EXPECT_TRUE(names.insert(pieces.Text(row, "name")).second) << pieces.Text(row, "name");
    }
    const std::set<long long> everyKind{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (long long skin : visible)
    {
        // Equality works both ways: a missing kind fails, and so does one outside 1 to 12. A
        // visible skin with no skin_piece row gets an empty set from operator[] and fails too,
        // rather than being passed over. Hidden skins may be incomplete.
        EXPECT_EQ(kindsBySkin[skin], everyKind) << "skin " << skin;
    }

    std::set<long long> numbers;
    std::set<long long> offered;
    for (std::size_t row = 0; row < gifts.RowCount(); ++row)
    {
        EXPECT_TRUE(numbers.insert(gifts.Int(row, "gift_skin_number")).second);
        const auto skin = gifts.Int(row, "skin_id");
        // A gift row naming a hidden skin fails here, even though the skin sheet has that id.
        EXPECT_TRUE(visible.contains(skin)) << "gift of skin " << skin;
        EXPECT_TRUE(offered.insert(skin).second) << "skin " << skin << " is offered twice";
    }
    // The parameter may be absent, in which case there is no starting skin to compare and both
    // checks are skipped.
    if (const auto first = testing_support::ParameterNumber(GameMaster, "default_skin_id"))
    {
        EXPECT_TRUE(visible.contains(static_cast<long long>(*first)));
        EXPECT_FALSE(offered.contains(static_cast<long long>(*first))) << "the starting skin is no gift";
    }
}

TEST(MasterSheets, RacesHaveEnoughOpponentsAndNames)
{
    const MasterSheet races = Sheet("race");
    const MasterSheet opponents = Sheet("race_npc");
    const MasterSheet names = Sheet("npc_name");

    // A race draws four different opponents and four different names; a new race is always race 1.
    EXPECT_TRUE(Values(races, "race_id").contains(1));
    // The set drops repeated ids, so its size falls below the row count as soon as one race id
    // occurs twice.
    EXPECT_EQ(Values(races, "race_id").size(), races.RowCount()) << "race ids are unique";
    for (std::size_t row = 0; row < races.RowCount(); ++row)
    {
        EXPECT_GT(races.Number(row, "term_hours"), 0);
        EXPECT_GT(races.Int(row, "goal_points"), 0);
        EXPECT_GT(races.Int(row, "normal_stage_clear_points"), 0);
        EXPECT_GT(races.Int(row, "special_stage_clear_points"), 0);
    }
    // This counts rows, whereas the names further down are counted after duplicates are removed.
    EXPECT_GE(opponents.RowCount(), 4u);
    for (std::size_t row = 0; row < opponents.RowCount(); ++row)
    {
        EXPECT_GT(opponents.Number(row, "goal_time_rate"), 0);
        // Opponents are not tied to a race, so each is held against every race, and in effect the
        // lowest goal decides. With goals of 100 and 80, an opponent starting at 80 passes the
        // first and fails the second, as it would have won at the start.
        for (std::size_t race = 0; race < races.RowCount(); ++race)
        {
            EXPECT_LT(opponents.Int(row, "initial_points"), races.Int(race, "goal_points"));
        }
    }
    std::set<std::string> distinct;
    for (std::size_t row = 0; row < names.RowCount(); ++row)
    {
        EXPECT_FALSE(names.Text(row, "name").empty());
        distinct.insert(names.Text(row, "name"));
    }
    EXPECT_EQ(distinct.size(), names.RowCount()) << "no name twice";
    EXPECT_GE(distinct.size(), 4u);
}

TEST(MasterSheets, EventsNotificationsAndTextsAreUsable)
{
    const MasterSheet events = Sheet("tenjin_event");
    // Taken from the order sheet, not from the stage sheet, because events name a stage by its
    // order_id.
    const auto stages = Values(Sheet("stage_order"), "stage_id");
    for (std::size_t row = 0; row < events.RowCount(); ++row)
    {
        EXPECT_EQ(events.Int(row, "stage_type_id"), 1) << "only normal stage clears are reported";
        EXPECT_TRUE(stages.contains(events.Int(row, "order_id"))) << "event of stage " << events.Int(row, "order_id");
    }

    const MasterSheet push = Sheet("push");
    for (std::size_t row = 0; row < push.RowCount(); ++row)
    {
        EXPECT_GT(push.Int(row, "time"), 0);
        EXPECT_FALSE(push.Text(row, "title").empty());
        EXPECT_FALSE(push.Text(row, "desc").empty());
    }
    const MasterSheet words = Sheet("stage_clear_word");
    // Needed beside the loop below, which would pass on an empty sheet without checking anything.
    // The push and link sheets have no such demand and may be empty.
    EXPECT_GT(words.RowCount(), 0u) << "the clear popup draws one";
    for (std::size_t row = 0; row < words.RowCount(); ++row)
    {
        EXPECT_FALSE(words.Text(row, "stage_clear_word").empty());
    }
    const MasterSheet links = Sheet("gdpr_partner_link");
    for (std::size_t row = 0; row < links.RowCount(); ++row)
    {
        EXPECT_FALSE(links.Text(row, "title").empty());
        EXPECT_FALSE(links.Text(row, "url").empty());
    }
}

TEST(MasterSheets, LinksAndMailAddressesPointAtExampleDomains)
{
    const std::regex link(R"(https?://([^/\s]+))");
    const std::regex mail(R"([^\s@]+@([^\s@]+))");
    for (const auto& [table, columns] : GameTables())
    {
        const MasterSheet sheet = Sheet(table);
        for (std::size_t row = 0; row < sheet.RowCount(); ++row)
        {
            // Walks the raw cells instead of named columns, so a link is found in whichever column
            // it stands.
            for (const auto& cell : sheet.Cells(row))
            {
                // Both patterns keep the host in group 1, which is why one loop can serve them;
                // pointers avoid copying the expressions for each cell.
                for (const auto* pattern : {&link, &mail})
                {
                    // Visits every match in the cell, not just the first. The iterator refers to
                    // the cell's characters, so the cell has to be a reference into the sheet and
                    // not a temporary. A default-constructed iterator marks the end.
                    for (std::sregex_iterator it(cell.begin(), cell.end(), *pattern), end; it != end; ++it)
                    {
                        const std::string host = (*it)[1];
                        // The dot in ".example.com" matters: without it "notexample.com" would
                        // pass as well.
                        EXPECT_TRUE(host == "example.com" || host.ends_with(".example.com"))
                            << table << " line " << sheet.LineOf(row) << ": " << cell;
                    }
                }
            }
        }
    }
}

} // namespace
