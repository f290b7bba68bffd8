/*
 * Suspends the caller until the flag turns true, with a one-shot timer as the fallback that turns
 * it true itself.
 */
#include "services/RemoteConfigWait.h"

#include <string>

#include "engine/Log.h"
#include "engine/async/StreamTime.h"

namespace services
{

engine::Task<> WaitForRemoteConfig(engine::Lifetime& owner, engine::Subscription& timer, bool& loaded,
                                   double timeoutSeconds, std::string_view timeoutLine)
{
    timer.Dispose();
    // The line is copied into a string because the viewed text may be gone when the timer fires.
    timer = engine::Streams::Timer(timeoutSeconds, true)
                .Subscribe(owner,
                           [&timer, &loaded, line = std::string(timeoutLine)]
                           {
                               timer.Dispose();
                               if (!loaded)
                               {
                                   // Setting the flag is what releases the wait below.
                                   loaded = true;
                                   engine::Log::Info(line);
                               }
                           });
    co_await engine::WaitUntil([&loaded] { return loaded; });
}

} // namespace services
