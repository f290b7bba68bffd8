/*
 * Checks how the finger tutorial service joins two master tables: a stage row names a sequence,
 * and the step rows of that sequence become the stage's steps. The test fills both tables, calls
 * RefreshCache and then asks GetSteps for several stages. The refresh is a required step, since
 * the lookup answers from what it built and not from the tables.
 */
#include "services/FingerTutorialService.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/models/DBModel.h"
#include "services/ServiceFixtures.h"

using data::DBModel;
using data::game::FingerTutorialDTO;
using data::game::FingerTutorialStepDTO;
using service_tests::ServiceEnvironment;
using services::FingerTutorialService;

namespace
{

std::vector<int> Containers(const std::vector<FingerTutorialStepDTO>& steps)
{
    std::vector<int> containers;
    containers.reserve(steps.size());
    for (const FingerTutorialStepDTO& step : steps)
    {
        containers.push_back(step.ContainerNumber);
    }
    return containers;
}

} // namespace

TEST(FingerTutorial, AStageGetsTheStepsOfItsSequenceInTableOrder)
{
    ServiceEnvironment environment;
    environment.Start();
    ServiceEnvironment::SetRows(DBModel::I().Game.FingerTutorial,
                                std::vector<FingerTutorialDTO>{{.Id = 1, .StageId = 1, .SequenceId = 7},
                                                               {.Id = 2, .StageId = 3, .SequenceId = 9},
                                                               {.Id = 3, .StageId = 1, .SequenceId = 8}});
    ServiceEnvironment::SetRows(DBModel::I().Game.FingerTutorialStep,
                                std::vector<FingerTutorialStepDTO>{{.Id = 1, .SequenceId = 7, .ContainerNumber = 2},
                                                                   {.Id = 2, .SequenceId = 8, .ContainerNumber = 1},
                                                                   {.Id = 3, .SequenceId = 7, .ContainerNumber = 3},
                                                                   {.Id = 4, .SequenceId = 7, .ContainerNumber = 2}});
    FingerTutorialService& tutorials = FingerTutorialService::I();
    // The rows are already in place, but without a refresh the lookup is still empty.
    EXPECT_TRUE(tutorials.GetSteps(1, false).empty());
    tutorials.RefreshCache();
    // Stage 1 is listed twice: the first row wins.
    ASSERT_EQ(environment.Errors().size(), 1u);

    struct Case
    {
        int Stage;
        bool Special;
        std::vector<int> Containers;
    };
    // Stage 1 uses sequence 7, so step rows 1, 3 and 4 give {2, 3, 2}; the repeated container
    // stays. The other cases come back empty: the special variant of stage 1, stage 2 with no row,
    // and stage 3, whose sequence 9 has no steps.
    for (const Case& c : std::vector<Case>{{1, false, {2, 3, 2}}, {1, true, {}}, {2, false, {}}, {3, false, {}}})
    {
        EXPECT_EQ(Containers(tutorials.GetSteps(c.Stage, c.Special)), c.Containers)
            << c.Stage << (c.Special ? " special" : "");
    }
}
