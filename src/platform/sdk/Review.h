// The store's in-app review flow, in its two steps: ask for a flow, then launch it. Whether the store shows
// its dialog is the store's decision; the game never learns the outcome. Callbacks run inside Poll, on the
// main thread. The desktop version journals both steps and always gets a flow.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/sdk/Journal.h"

namespace platform::sdk
{

class Review
{
public:
    virtual ~Review() = default;

    // `done(true)` when a flow is ready to launch, `done(false)` on an error.
    virtual void RequestFlow(std::function<void(bool ready)> done) = 0;
    // Launches the flow last requested; `done` runs when the store has finished with it.
    virtual void LaunchFlow(std::function<void()> done) = 0;
    virtual void Poll() = 0;
};

class DesktopReview final : public Review
{
public:
    explicit DesktopReview(std::shared_ptr<Journal> journal);

    void RequestFlow(std::function<void(bool ready)> done) override;
    void LaunchFlow(std::function<void()> done) override;
    void Poll() override;

private:
    std::shared_ptr<Journal> _journal;
    std::vector<std::function<void()>> _events;
};

} // namespace platform::sdk
