/*
 * Journals each review step at once but queues its callback, so `done` runs in a later Poll and
 * not inside the request itself.
 */
#include "platform/sdk/Review.h"

namespace platform::sdk
{

DesktopReview::DesktopReview(std::shared_ptr<Journal> journal)
    : _journal(std::move(journal))
{
}

void DesktopReview::RequestFlow(std::function<void(bool ready)> done)
{
    _journal->Write("review", "request");
    _events.emplace_back(
        [done = std::move(done)]
        {
            if (done)
            {
                done(true);
            }
        });
}

void DesktopReview::LaunchFlow(std::function<void()> done)
{
    _journal->Write("review", "launch");
    _events.emplace_back(
        [done = std::move(done)]
        {
            if (done)
            {
                done();
            }
        });
}

void DesktopReview::Poll()
{
    // The queue is moved out first because a callback may call LaunchFlow, which appends to
    // _events and could invalidate the loop's iterators. Such an event waits for the next Poll.
    auto events = std::move(_events);
    _events.clear();
    for (auto& event : events)
    {
        event();
    }
}

} // namespace platform::sdk
