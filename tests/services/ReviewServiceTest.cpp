/*
 * Checks when the review prompt runs and what it leaves in the player row. Several cases go
 * through `Clear`, which raises the clear count, plays the prompt routine and compares the number
 * of request lines in the journal before and after. `StoredPlayer` then reloads the player row, so
 * the checks see what was written and not just what was cached. Two cases drive the routine by
 * hand: one delivers the store's answers step by step, the other swaps in `RefusingReview`, which
 * answers a request with false.
 */
#include "services/ReviewService.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "data/models/DBModel.h"
#include "services/ServiceFixtures.h"
#include "services/VersionService.h"

using data::DBModel;
using service_tests::ServiceEnvironment;
using services::ReviewService;

namespace
{

struct ReviewTest : testing::Test
{
    void SetUp() override
    {
        environment.Start();
        // The parameters are set after the start because it loads the masters whose cache they are
        // written into.
        ServiceEnvironment::SetParameter("can_review_iOS", 1);
        ServiceEnvironment::SetParameter("clear_count_for_review", 5);
    }

    // A normal clear as the clear handler and the clear sequence see it; true when the store was asked.
    bool Clear()
    {
        const size_t before = environment.Journal("review", "request").size();
        review.IncreaseClearCountForReview();
        EXPECT_TRUE(environment.Play(review.ShowReviewPopup()));
        return environment.Journal("review", "request").size() > before;
    }
    // Returned by value, so a result keeps the state it was read with even when the service
    // changes the cached row later.
    static data::player::PlayerInfoDTO StoredPlayer()
    {
        EXPECT_TRUE(DBModel::I().Player.PlayerInfo.Record2Cache());
        return *DBModel::I().Player.PlayerInfo.Value();
    }

    ServiceEnvironment environment;
    ReviewService& review = ReviewService::I();
};

// A store that cannot give a review flow.
class RefusingReview final : public platform::sdk::Review
{
public:
    int Launches = 0;
    void RequestFlow(std::function<void(bool)> done) override
    {
        _pending.emplace_back([done] { done(false); });
    }
    void LaunchFlow(std::function<void()> done) override
    {
        ++Launches;
        _pending.push_back(done);
    }
    void Poll() override
    {
        // The list is moved out before the calls run, so a flow started from inside a callback
        // lands in the emptied list and waits for the next `Poll`.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& call : pending)
        {
            call();
        }
    }

private:
    std::vector<std::function<void()>> _pending;
};

} // namespace

TEST_F(ReviewTest, TheFirstStartArmsThePromptWhichRunsOnceAtTheFifthClear)
{
    ASSERT_TRUE(StoredPlayer().EnableReview);
    for (int clear = 1; clear <= 4; ++clear)
    {
        EXPECT_FALSE(Clear()) << clear;
    }
    EXPECT_TRUE(Clear());
    EXPECT_EQ(environment.Journal("review", "launch").size(), 1u);
    EXPECT_FALSE(StoredPlayer().EnableReview);
    EXPECT_EQ(StoredPlayer().ClearCountForReview, 5);

    // The count still rises to 6, above the threshold of 5, so it is the cleared `EnableReview`
    // that holds the second prompt back.
    EXPECT_FALSE(Clear());
    EXPECT_EQ(StoredPlayer().ClearCountForReview, 6);
}

TEST_F(ReviewTest, ThePromptWaitsForTheStoreToFinishWithTheFlow)
{
    for (int clear = 1; clear <= 5; ++clear)
    {
        review.IncreaseClearCountForReview();
    }
    // Without the store's answers the routine stays in its wait.
    const auto finished = environment.Launch(review.ShowReviewPopup());
    // Disarmed and written before the store is asked.
    EXPECT_FALSE(StoredPlayer().EnableReview);
    // Frames alone deliver no answer. The first `Poll` brings the reply to the request and the
    // steps after it let the routine launch the flow; the second `Poll` reports the end of that
    // flow.
    testing_support::Step(30);
    EXPECT_FALSE(*finished);
    environment.Sdk().Poll();
    testing_support::Step(2);
    EXPECT_FALSE(*finished);
    EXPECT_EQ(environment.Journal("review", "launch").size(), 1u);
    environment.Sdk().Poll();
    testing_support::Step(2);
    EXPECT_TRUE(*finished);
}

TEST_F(ReviewTest, WithTheSwitchOffThePromptNeverRuns)
{
    ServiceEnvironment::SetParameter("can_review_iOS", 0);
    for (int clear = 1; clear <= 12; ++clear)
    {
        EXPECT_FALSE(Clear()) << clear;
    }
    // Twelve clears are well past the threshold of 5, yet the prompt stays armed: the switch holds
    // it back without using it up.
    EXPECT_TRUE(StoredPlayer().EnableReview);
    EXPECT_FALSE(review._canReview());
    EXPECT_TRUE(review._canReviewAfterUpdate());
}

TEST_F(ReviewTest, AnAppUpdateReArmsThePromptForTheVeryNextClear)
{
    for (int clear = 1; clear <= 5; ++clear)
    {
        Clear();
    }
    EXPECT_FALSE(Clear());

    // The version check of a later master download after an update.
    DBModel::I().Player.PlayerInfo.Value()->OldAppVersion = "0.9.0";
    services::VersionService::I().RefreshAppVersion();
    // Six clears are already counted, so re-arming is enough to make the prompt due; the next
    // clear is the seventh.
    EXPECT_TRUE(review.ShouldShowReview());
    EXPECT_TRUE(Clear());
    EXPECT_FALSE(Clear());
}

TEST_F(ReviewTest, AStoreErrorEndsThePromptQuietlyAndLeavesItDisarmed)
{
    auto refusing = std::make_unique<RefusingReview>();
    // Taken before the move and still valid after it, since moving the pointer passes on ownership
    // and leaves the object where it is.
    RefusingReview& store = *refusing;
    environment.Sdk().Review = std::move(refusing);
    for (int clear = 1; clear <= 5; ++clear)
    {
        review.IncreaseClearCountForReview();
    }
    EXPECT_TRUE(environment.Play(review.ShowReviewPopup()));
    EXPECT_EQ(store.Launches, 0);
    EXPECT_FALSE(StoredPlayer().EnableReview);
    EXPECT_TRUE(environment.Errors().empty()) << environment.AllErrors();
}

TEST_F(ReviewTest, TheClearCountStopsAtTheLargestInt)
{
    DBModel::I().Player.PlayerInfo.Value()->ClearCountForReview = std::numeric_limits<int>::max() - 1;
    review.IncreaseClearCountForReview();
    // The first increase reaches the limit and the second must leave it there; an overflow could
    // turn the count negative and put it below the threshold.
    review.IncreaseClearCountForReview();
    EXPECT_EQ(StoredPlayer().ClearCountForReview, std::numeric_limits<int>::max());
    EXPECT_TRUE(review.ShouldShowReview());
}
