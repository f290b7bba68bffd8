/*
 * Fills the ParameterService singleton with small tables of keywords and numbers and checks how it
 * turns floats into switches, stage limits and integers. A test that queries the service creates a
 * DataEnvironment, hands over rows through Init and then asks. The service outlives a single test,
 * so each Init has to replace the table before it. The last two tests take their rows from DBModel
 * and from the bundled data instead.
 */
#include "services/ParameterService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/DataFixtures.h"

using data::game::ParameterDTO;
using data_tests::DataEnvironment;
using services::ParameterService;

namespace
{

std::shared_ptr<const std::vector<ParameterDTO>> Rows(std::initializer_list<std::pair<const char*, float>> pairs)
{
    auto rows = std::make_shared<std::vector<ParameterDTO>>();
    for (const auto& [keyword, number] : pairs)
    {
        // The size is read before the push, so the Ids run 1, 2, 3 in list order.
        rows->push_back({.Id = static_cast<int>(rows->size()) + 1, .Keyword = keyword, .Number = number});
    }
    return rows;
}

} // namespace

TEST(ParameterService, TheRuleSwitchesAreOnForTheWholeNumberOne)
{
    DataEnvironment environment;
    ParameterService& parameters = ParameterService::I();
    // The switch follows the truncated number: 1.99 becomes 1 and is on, while 0.99 becomes 0 and
    // 2.0 stays 2, both off. Only the first entry spells out std::pair, which fixes the element
    // type for the rest.
    for (const auto& [number, on] :
         {std::pair{1.0f, true}, {1.5f, true}, {1.99f, true}, {0.99f, false}, {2.0f, false}, {-1.0f, false}})
    {
        parameters.Init(Rows({{"enable_same_color_rule", number}, {"enable_continuous_piece_move", number}}));
        EXPECT_EQ(parameters.IsEnableSameColorRule(), on) << number;
        EXPECT_EQ(parameters.IsEnableContinuousPieceMove(), on) << number;
    }
}

TEST(ParameterService, TheWrongMoveGuideRunsBetweenItsTwoStageOrders)
{
    DataEnvironment environment;
    ParameterService& parameters = ParameterService::I();
    // The guide is on for orders above 4.7 and up to 10.2, so 5 to 10. The full icon notice holds
    // up to 3.9, so for stage 3 but not 4.
    parameters.Init(Rows({{"tutorial_enable_icons_order_limit", 4.7f},
                          {"enable_correction_guide_for_wrong_move", 10.2f},
                          {"tutorial_full_icon_notice_stage_count", 3.9f}}));
    for (const auto& [order, on] : {std::pair{4, false}, {5, true}, {10, true}, {11, false}})
    {
        EXPECT_EQ(parameters.IsEnableIconGuideForWrongMove(order), on) << order;
    }
    EXPECT_TRUE(parameters.IsTutorialFullIconNotice(3));
    EXPECT_FALSE(parameters.IsTutorialFullIconNotice(4));
}

TEST(ParameterService, IntegersTruncateTowardZeroAndSaturate)
{
    // Converting an out-of-range float or NaN to int is undefined in C++, so Truncated must settle
    // those cases before it casts.
    const std::pair<float, int> cases[] = {{1.9f, 1},
                                           {-1.9f, -1},
                                           {3e9f, std::numeric_limits<int>::max()},
                                           {-3e9f, std::numeric_limits<int>::min()},
                                           {std::nanf(""), 0}};
    for (const auto& [number, integer] : cases)
    {
        EXPECT_EQ(ParameterService::Truncated(number), integer) << number;
    }
}

TEST(ParameterService, AMissingKeyIsZeroWithAnErrorAtEveryCall)
{
    DataEnvironment environment;
    ParameterService& parameters = ParameterService::I();
    EXPECT_EQ(parameters.GetParam("default_skin_id"), 0);
    EXPECT_EQ(environment.CountLines("Parameterマスタを読み込んでいません: key=default_skin_id"), 1);

    parameters.Init(Rows({{"default_skin_id", 3}, {"default_skin_id", 4}}));
    // A repeated keyword keeps its first row.
    EXPECT_EQ(parameters.GetParam("default_skin_id"), 3);
    EXPECT_EQ(environment.CountLines("keyword default_skin_id repeats"), 1);
    // Lookup is case sensitive, and two failed calls log two lines: the error is not limited to
    // the first miss.
    EXPECT_EQ(parameters.GetParam("Default_Skin_Id"), 0);
    EXPECT_EQ(parameters.GetParam("Default_Skin_Id"), 0);
    EXPECT_EQ(environment.CountLines("マスタエラー: parameterにDefault_Skin_Idは存在しません"), 2);
}

TEST(ParameterService, ServesTheRowsItWasGivenUntilTheNextInit)
{
    DataEnvironment environment;
    data::game::ParameterDAO& table = data::DBModel::I().Game.Parameter;
    // Rows returns a list of const, while Cache holds a mutable one, hence the copy.
    table.Cache = std::make_shared<std::vector<ParameterDTO>>(*Rows({{"show_race_stage", 15}}));
    ParameterService::I().Init();
    // A reload makes a new list; the old one serves until the caches are refreshed.
    table.Cache = std::make_shared<std::vector<ParameterDTO>>(*Rows({{"show_race_stage", 20}}));
    EXPECT_EQ(ParameterService::I().GetParam("show_race_stage"), 15);
    ParameterService::I().Init();
    EXPECT_EQ(ParameterService::I().GetParam("show_race_stage"), 20);
}

TEST(ParameterService, ReadsTheBundledParameters)
{
    DataEnvironment environment;
    ASSERT_TRUE(environment.StartGame()) << environment.AllErrors();
    ParameterService::I().Init();
    EXPECT_EQ(ParameterService::I().GetParam("show_offline_popup"), 0);
    EXPECT_GE(ParameterService::I().GetIntParam("default_skin_id"), 1);
    EXPECT_TRUE(ParameterService::I().IsEnableSameColorRule());
    // A missing key also reads as 0, so the empty error list is what shows that show_offline_popup
    // really exists.
    EXPECT_TRUE(environment.Errors().empty()) << environment.AllErrors();
}
