// The store-review prompt: asked once after enough normal clears, re-armed by the version check when a new
// app version has been installed. Its state is two columns of `player_info`: EnableReview (the prompt is
// armed) and ClearCountForReview (normal clears, never reset).
//
// Use it after the data model has opened the database: without the `player_info` row every call throws
// std::logic_error.
#pragma once

#include "engine/async/Task.h"
#include "framework/Singleton.h"

namespace services
{

class ReviewService : public framework::Singleton<ReviewService>
{
public:
    // Saturates at the largest int.
    void IncreaseClearCountForReview();
    // can_review_iOS is on, the prompt is armed and clear_count_for_review clears have been counted.
    bool ShouldShowReview() const;
    // When due, disarms the prompt (written before the store is asked) and runs the store's review flow;
    // ends when the flow has, at once when the prompt is not due.
    engine::Task<> ShowReviewPopup();
    // Asks the store for a flow and launches it; an error from the store ends it quietly.
    engine::Task<> ShowAndroidReview();
    void SetEnabledReview(bool enable);
    // The same column as SetEnabledReview.
    void SetEnabledFirstReview(bool enable);
    bool _canReview() const;
    // Nothing reads it yet.
    bool _canReviewAfterUpdate() const;
};

} // namespace services
