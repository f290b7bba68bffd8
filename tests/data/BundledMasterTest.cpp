/*
 * Tests the reader and the endpoint for the bundled master sheets, with small hand-written files
 * for the cell rules and the repository's own sheets for the content. A DataEnvironment has to
 * exist first, because its constructor links the repository's master folder into the share folder.
 * A sheet read into JSON is an array of rows: column names in row 0, notes in row 1, data from row
 * 2 on, and the checks index by that layout. The hand-kept key lists near the end are compared
 * with the sheets in both directions, so list and sheet change together.
 */
#include "data/api/BundledMaster.h"

#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "data/DataFixtures.h"

using data::DBModel;
using data::api::BundledMaster;
using data_tests::DataEnvironment;
using nlohmann::json;
using platform_tests::Spill;

namespace
{

// Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns one. After a failed read the caller still gets a sheet, possibly a null
// one, and must check its size before it indexes rows.
json Table(const std::string& group, const std::string& table)
{
    json sheet;
    std::string error;
    EXPECT_TRUE(BundledMaster::ReadSheet(BundledMaster::Folder() / group / (table + ".tsv"), sheet, error)) << error;
    return sheet;
}

} // namespace

// The sheets are the contract with the designers: the game's columns, in the game's order, and at most a
// column of notes after them.
TEST(BundledMaster, EveryTableHasASheetWithItsDeclaredColumns)
{
    DataEnvironment environment;
    struct Group
    {
        std::string Name;
        std::vector<data::MasterTable*> Tables;
    };
    const Group groups[] = {{"version", DBModel::I().Version.Tables()}, {"game", DBModel::I().Game.Tables()}};
    for (const Group& group : groups)
    {
        // Gathers the table names so that the second loop can check the other direction: a file in
        // the folder that no table claims.
        std::set<std::string> declared;
        for (data::MasterTable* table : group.Tables)
        {
            const std::string name(table->TableName());
            declared.insert(name);
            const json sheet = Table(group.Name, name);
            // Guards sheet[0] and sheet[1] below, since indexing a const JSON array past its end
            // is undefined. A failure leaves the whole test, so later tables go unchecked.
            ASSERT_GE(sheet.size(), 2u) << name;
            std::vector<std::string> header = sheet[0].get<std::vector<std::string>>();
            if (!header.empty() && header.back() == "note")
            {
                header.pop_back();
            }
            EXPECT_EQ(header, table->NameList()) << name;
            // Measured against the full first row, not the trimmed header: with three game columns
            // and a note column, both rows must have four cells.
            EXPECT_EQ(sheet[1].size(), sheet[0].size()) << name << ": a note for every column";
        }
        for (const auto& entry : std::filesystem::directory_iterator(BundledMaster::Folder() / group.Name))
        {
            // The stem drops the extension, so word.tsv is looked up as word. A stray file of
            // another kind fails here as well, unless its stem is a table's name.
            EXPECT_TRUE(declared.count(entry.path().stem().string())) << "no table reads " << entry.path();
        }
    }
}

TEST(BundledMaster, AnswersInTheEndpointsShapeForEveryEnvironment)
{
    DataEnvironment environment;
    // The second query puts a version in front of the group, 1.0.0_and_game, and must still be
    // answered with the game tables.
    for (const char* query : {"?type=json&env=dev&sheet=game&t=1", "?type=json&env=prd&sheet=1.0.0_and_game",
                              "?type=json&env=testQ&sheet=game"})
    {
        const platform::WebResult answer = BundledMaster::Answer(std::string("bundled://master/") + query);
        // Stops before the parse, because the body of a failed answer need not be JSON and
        // json::parse throws on bad text.
        ASSERT_EQ(answer.Status, 200) << answer.Body;
        const json document = json::parse(answer.Body);
        const json& gameMaster = document.at("gameMaster");
        EXPECT_EQ(gameMaster.size(), DBModel::I().Game.Tables().size());
        const json& words = gameMaster.at("word");
        EXPECT_EQ(words[0][1], "keyword");
        // The notes ride in the row that the game skips.
        EXPECT_NE(words[1][0].get<std::string>().find("unique"), std::string::npos);
        EXPECT_EQ(words[2][0], 1);
    }
    const platform::WebResult version = BundledMaster::Answer("bundled://master/?type=json&env=dev&sheet=version");
    ASSERT_EQ(version.Status, 200);
    EXPECT_EQ(json::parse(version.Body).at("gameMaster").size(), 2u);
    EXPECT_EQ(BundledMaster::Answer("bundled://master/?type=json&env=dev&sheet=shop").Status, 404);
    EXPECT_EQ(BundledMaster::Answer("bundled://master/").Status, 404);

    // The data folder has no master folder in it, so a valid group now finds no sheets: that is a
    // 500, as opposed to the 404 for an unknown group. This stays last because the change to the
    // shared Deployment lasts until the next DataEnvironment sets it again.
    framework::Deployment::I().ShareDir = environment.DataDir();
    EXPECT_EQ(BundledMaster::Answer("bundled://master/?sheet=version").Status, 500);
}

TEST(BundledMaster, SendsCellsAsASpreadsheetWould)
{
    DataEnvironment environment;
    const auto path = environment.DataDir() / "cells.tsv";
    // The doubled backslashes reach the file as escapes for newline, tab and backslash, which the
    // reader must resolve. The carriage return after the notes has to go, blank lines after the
    // notes give no row, and the row holding just "short" is padded to the header's three cells.
    Spill(path, "a\tb\tc\nnote a\tnote b\tnote c\r\n"
                "12\t-3\t0.25\n"
                "007\t1.50\t1.0.0\n"
                "line\\nbreak\ttab\\there\tback\\\\slash\n"
                "\n"
                "short\n"
                "0\t-0.5\t99999999999999999999\n\n");
    json table;
    std::string error;
    ASSERT_TRUE(BundledMaster::ReadSheet(path, table, error)) << error;
    // A cell turns into a number when that loses nothing: 12, -3, 0.25 and -0.5 do, while 007 and
    // 1.50 stay text because a number would drop their zeros, and the twenty nines stay text
    // because they exceed 64 bits. JSON equality tells the string "12" from the number 12, but not
    // an integer from a float of the same value.
    const json expected = json::array({
        {"a", "b", "c"},
        {"note a", "note b", "note c"},
        {12, -3, 0.25},
        {"007", "1.50", "1.0.0"},
        {"line\nbreak", "tab\there", "back\\slash"},
        {"short", "", ""},
        {0, -0.5, "99999999999999999999"},
    });
    EXPECT_EQ(table, expected);

    // Notes left empty are still the notes: the first row stays a row.
    Spill(path, "a\tb\n\n1\t2\n");
    ASSERT_TRUE(BundledMaster::ReadSheet(path, table, error)) << error;
    // Were the blank line dropped, the data row would move up to index 1, where it would be taken
    // for the notes.
    ASSERT_EQ(table.size(), 3u) << table.dump();
    EXPECT_EQ(table[2], json::array({1, 2}));

    Spill(path, "only a header\n");
    EXPECT_FALSE(BundledMaster::ReadSheet(path, table, error));
}

namespace
{

// Every key that the game reads, by the table that holds it.
const char* const ParameterKeys[] = {
    "revert_item_count_on_ad",
    "revert_item_count_default",
    "container_add_item_count_default",
    "container_add_item_count_on_ad",
    "container_add_item_guide_stage_order",
    "container_add_item_guide_display_second",
    "container_add_guide_stage_limit",
    "container_add_guide_no_move_second",
    "reset_ad_span_count",
    "reset_ad_span_seconds",
    "pick_piece_wave_animation_power",
    "put_piece_wave_animation_power",
    "fail_put_piece_wave_animation_power",
    "enable_hide_gimmick_on_random_span",
    "interstitial_timing_on_clear",
    "vibrate_enable_os_type",
    "vibrate_type_on_piece_container_clear",
    "vibrate_type_on_pick_piece",
    "vibrate_type_on_put_piece",
    "vibrate_type_on_stage_clear",
    "vibrate_type_on_use_revert",
    "vibrate_type_on_use_add_container",
    "enable_pick_se",
    "enable_put_se",
    "warning_same_color_stage_count",
    "warning_maximum_stage_count",
    "tutorial_display_stage_order_limit",
    "tutorial_enable_icons_order_limit",
    "tutorial_full_icon_notice_stage_count",
    "tutorial_full_icon_fade_time",
    "piece_pick_and_put_speed",
    "piece_move_speed",
    "enable_same_color_rule",
    "enable_continuous_piece_move",
    "enable_correction_guide_for_wrong_move",
    "interstitial_time_from_background_normal_stage",
    "interstitial_time_from_background_special_stage",
    "enable_piece_collision_se",
    "enable_piece_container_clear_se",
    "show_header_buttons_stage",
    "show_header_level_text_stage",
    "tutorial_piece_shine_max_stage",
    "tutorial_piece_shine_interval",
    "tutorial_piece_shine_power",
    "tutorial_piece_shine_delay",
    "selecting_piece_outline_enabled",
    "selecting_piece_outline_animation_interval",
    "selecting_piece_outline_animation_width_min",
    "selecting_piece_outline_animation_width_max",
    "selecting_piece_position_offset_x",
    "selecting_piece_position_offset_y",
    "selecting_piece_position_offset_z",
    "show_skin_buttons_stage",
    "skin_thumb_background_alpha",
    "add_gift_progress_on_clear_stage",
    "tutorial_text_show_type_permanent",
    "tutorial_text_show_type_temporary",
    "finger_tutorial_grayout_enabled",
    "finger_tutorial_grayout_intensity",
    "show_race_stage",
    "start_race_no_thanks_delay",
    "camera_position_adjust_mode",
    "camera_position_adjust_viewport_x_min",
    "camera_position_adjust_viewport_x_max",
    "camera_position_adjust_viewport_y_min",
    "camera_position_adjust_viewport_y_max",
    "show_offline_popup",
    "default_skin_id",
    "max_banner_ad_enabled",
    "fullscreen_ad_show_game_start_time",
    "fullscreen_ad_interval",
    "fullscreen_ad_rate",
    "interval_tenjin_clear_event",
    "interval_tenjin_adv_clear_event",
    "can_review_iOS",
    "after_update_can_review_iOS",
    "clear_count_for_review",
    "random_release_mix_stage_order",
    "random_release_mix_stage_special_order",
    "random_stage_queue_count",
    "random_stage_special_queue_count",
    "show_interval_ads_over_preparation_stage",
    "show_interval_ads_over_preparation_special_stage",
    "show_gameover_ads_interval",
    "show_retry_ads_interval",
    "show_skip_btn_by_gameover_and_retry",
    "show_shop_noti_icon_coin",
    "is_show_contact_us_btn",
    "is_show_eu_contact_us_btn",
    "is_show_eu_data_setting_btn",
};
// The spelling must match the sheet letter for letter. A row added to or removed from the word
// sheet needs the same edit here, because the test below compares both the keys and their number.
const char* const WordKeys[] = {
    "tutorial_first",
    "tutorial_second",
    "stage_clear_next_button_text",
    "stage_level_text",
    "stage_level_special_text",
    "stage_special_challenge_text",
    "stage_special_challenge_confirm_text",
    "stage_special_challenge_cancel_text",
    "home_level_text",
    "ask_exit_special_level_description",
    "ask_exit_special_level_confirm",
    "stage_clear_claim_button_text",
    "stage_clear_no_thanks_button_text",
    "stage_clear_gift_caption",
    "stage_clear_gift_ready_caption",
    "add_container_guide_text",
    "tutorial_warn_same_color",
    "tutorial_warn_max_capacity",
    "tutorial_hidden_pieces",
    "race_start_popup_title",
    "race_start_popup_description_format",
    "race_ranking_popup_title",
    "race_ranking_popup_description_format",
    "race_result_popup_title",
    "race_result_popup_rank1_text",
    "race_result_popup_rank2_text",
    "race_result_popup_rank3_text",
    "race_result_popup_rank4_text",
    "race_result_popup_rank5_text",
    "race_time_left_format_days",
    "race_time_left_format_hours",
    "race_time_left_format_minutes",
    "race_time_left_format_seconds",
    "tutorial_piece_shine_color",
    "selecting_piece_outline_color",
    "skin_background_color",
    "skin_thumb_outline_color_selected",
    "skin_thumb_background_color",
    "cs_mail_adress",
    "cs_mail_subject",
    "cs_mail_body",
    "delete_all_my_data_mail_adress",
    "delete_all_my_data_mail_subject",
    "delete_all_my_data_mail_body",
};

} // namespace

// Puts each sheet's rows into a map by key, then requires that every listed key is present and
// that both sides have the same size. Together these make the two sets equal, so a missing, an
// extra or a renamed key fails.
TEST(BundledMaster, ThePlayersSheetsHoldEveryKeyOnceWithAValueAndANote)
{
    DataEnvironment environment;
    struct Sheet
    {
        std::string Name;
        std::vector<std::string> Keys;
    };
    const Sheet sheets[] = {{"parameter", {std::begin(ParameterKeys), std::end(ParameterKeys)}},
                            {"word", {std::begin(WordKeys), std::end(WordKeys)}}};
    for (const Sheet& expected : sheets)
    {
        const json sheet = Table("game", expected.Name);
        std::map<std::string, json> rows;
        for (size_t i = 2; i < sheet.size(); ++i)
        {
            const json& row = sheet[i];
            // Here the note column is required, where the header test merely allows it. The checks
            // below read the key from cell 1, the value from cell 2 and the note from cell 3.
            ASSERT_EQ(row.size(), 4u) << row;
            // On a repeated key emplace keeps the first value and reports false, so the duplicate
            // is named here and does not count in the size.
            EXPECT_TRUE(rows.emplace(row[1].get<std::string>(), row[2]).second) << "repeated: " << row[1];
            EXPECT_FALSE(row[3].get<std::string>().empty()) << "no note for " << row[1];
            EXPECT_FALSE(row[2].empty()) << "no value for " << row[1];
        }
        for (const std::string& key : expected.Keys)
        {
            EXPECT_TRUE(rows.count(key)) << expected.Name << " lacks " << key;
        }
        EXPECT_EQ(rows.size(), expected.Keys.size()) << expected.Name << " holds a key that nothing reads";
        if (expected.Name == "parameter")
        {
            // A desktop with bundled data needs no network.
            EXPECT_EQ(rows.at("show_offline_popup"), 0);
            for (const auto& [key, value] : rows)
            {
                // Cells that do not convert without loss arrive as text, so a parameter written as
                // 1.50 or 007 fails here while 0.25 passes.
                EXPECT_TRUE(value.is_number()) << key;
            }
        }
    }
}
