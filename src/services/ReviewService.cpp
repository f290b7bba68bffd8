/*
 * Decides when the store's review prompt is due and runs it. IncreaseClearCountForReview feeds the
 * counter that ShouldShowReview compares with a parameter, and ShowReviewPopup disarms the prompt
 * before handing over to ShowAndroidReview. That routine turns the store's two callbacks into
 * waits by polling flags they set. Setters change the live player row and save it straight away.
 */
#include "services/ReviewService.h"

#include <memory>
#include <stdexcept>

#include "data/models/DBModel.h"
#include "framework/LKApplication.h"
#include "framework/Saturating.h"
#include "services/ParameterService.h"

namespace services
{
namespace
{

data::player::PlayerInfoDTO& PlayerRow()
{
    data::player::PlayerInfoDTO* row = data::DBModel::I().Player.PlayerInfo.Value();
    if (!row)
    {
        throw std::logic_error("player_info has no row: the database is not open");
    }
    return *row;
}

void WritePlayerRow()
{
    data::DBModel::I().Player.PlayerInfo.SaveAll();
}

} // namespace

void ReviewService::IncreaseClearCountForReview()
{
    data::player::PlayerInfoDTO& row = PlayerRow();
    row.ClearCountForReview = framework::SaturatedAdd(row.ClearCountForReview, 1);
    WritePlayerRow();
}

bool ReviewService::ShouldShowReview() const
{
    const data::player::PlayerInfoDTO& row = PlayerRow();
    // The threshold is inclusive: with the parameter at 5, the fifth clear makes the prompt due.
    // The count is never reset, so once it is reached, re-arming EnableReview is enough to make
    // the prompt due again.
    return _canReview() && row.EnableReview &&
           ParameterService::I().GetParam("clear_count_for_review") <= static_cast<float>(row.ClearCountForReview);
}

engine::Task<> ReviewService::ShowReviewPopup()
{
    if (!ShouldShowReview())
    {
        co_return;
    }
    // Disarming before the first suspension means that a second call made while the flow is open
    // finds the prompt not due and returns at once.
    SetEnabledReview(false);
    SetEnabledFirstReview(false);
    co_await ShowAndroidReview();
}

engine::Task<> ReviewService::ShowAndroidReview()
{
    // Shared with the store's callbacks, which may come after this routine has ended with its owner.
    struct Progress
    {
        // Requested says that the store has answered, Ready what it answered. With Ready alone, a
        // refusal would look like no answer yet and the wait would never end.
        bool Requested = false;
        bool Ready = false;
        bool Launched = false;
    };
    auto progress = std::make_shared<Progress>();
    framework::LKApplication::Sdk().Review->RequestFlow(
        [progress](bool ready)
        {
            // Both flags are set in one callback, so Ready is already valid when the wait on
            // Requested resumes.
            progress->Requested = true;
            progress->Ready = ready;
        });
    // The waits hold a plain pointer: this frame's `progress` outlives them, and a lambda temporary with a
    // shared pointer inside a co_await is destroyed twice by GCC 12.
    Progress* state = progress.get();
    co_await engine::WaitUntil([state] { return state->Requested; });
    if (!progress->Ready)
    {
        co_return;
    }
    framework::LKApplication::Sdk().Review->LaunchFlow([progress] { progress->Launched = true; });
    co_await engine::WaitUntil([state] { return state->Launched; });
}

void ReviewService::SetEnabledReview(bool enable)
{
    PlayerRow().EnableReview = enable;
    WritePlayerRow();
}

void ReviewService::SetEnabledFirstReview(bool enable)
{
    PlayerRow().EnableReview = enable;
    WritePlayerRow();
}

bool ReviewService::_canReview() const
{
    // Any value other than 0 switches the prompt on.
    return ParameterService::I().GetParam("can_review_iOS") != 0;
}

bool ReviewService::_canReviewAfterUpdate() const
{
    return ParameterService::I().GetParam("after_update_can_review_iOS") != 0;
}

} // namespace services
