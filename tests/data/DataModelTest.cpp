#include "data/models/DBModel.h"

#include <gtest/gtest.h>

#include "data/DataFixtures.h"
#include "services/PlayerService.h"

using data::DBModel;
using data_tests::DataEnvironment;

TEST(DataModel, AFirstStartFillsTheEncryptedDatabaseFromTheBundledSheets)
{
    DataEnvironment environment;
    int failures = 0;
    ASSERT_TRUE(environment.StartGame(&failures)) << environment.AllErrors();
    EXPECT_EQ(failures, 0);
    DBModel& model = DBModel::I();
    EXPECT_GT(model.Game.Parameter.Values().size(), 50u);
    EXPECT_GT(model.Game.Word.Values().size(), 20u);
    EXPECT_EQ(environment.Errors().size(), 0u) << environment.AllErrors();
}
