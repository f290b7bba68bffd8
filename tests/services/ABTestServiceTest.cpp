/*
 * Replaces the ab_test rows in a started service environment, then asks the AB test service about
 * known and unknown keywords and checks its answers against the errors logged so far.
 */
#include "services/ABTestService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/models/DBModel.h"
#include "services/ServiceFixtures.h"

using data::DBModel;
using data::game::AbTestDTO;
using service_tests::ServiceEnvironment;

TEST(ABTest, AKeywordIsInTestByItsFirstRowAndAMissingOneIsAnError)
{
    ServiceEnvironment environment;
    environment.Start();
    // new_rack stands twice with opposite flags, so the true expected for it shows that Id 1
    // decides over Id 3; gift's -1 shows that a non-zero flag other than 1 counts too.
    ServiceEnvironment::SetRows(DBModel::I().Game.AbTest,
                                std::vector<AbTestDTO>{{.Id = 1, .Keyword = "new_rack", .IsTest = 1},
                                                       {.Id = 2, .Keyword = "hint", .IsTest = 0},
                                                       {.Id = 3, .Keyword = "new_rack", .IsTest = 0},
                                                       {.Id = 4, .Keyword = "gift", .IsTest = -1}});
    services::ABTestService& tests = services::ABTestService::I();
    EXPECT_TRUE(tests.IsDuringABTest("new_rack"));
    EXPECT_FALSE(tests.IsDuringABTest("hint"));
    EXPECT_TRUE(tests.IsDuringABTest("gift"));
    EXPECT_TRUE(environment.Errors().empty());
    // Only the capital N differs from new_rack, so matching is case-sensitive.
    EXPECT_FALSE(tests.IsDuringABTest("New_rack"));
    ASSERT_EQ(environment.Errors().size(), 1u);
    EXPECT_NE(environment.Errors()[0].find("マスタエラー: ab_testにNew_rackは存在しません"), std::string::npos);
}
