#include "services/RemoteConfigWait.h"

#include <string>

#include "engine/async/StreamTime.h"
#include "framework/LKDebug.h"

namespace services
{

engine::Task<> WaitForRemoteConfig(engine::Lifetime& owner, engine::Subscription& timer, bool& loaded,
                                   double timeoutSeconds, std::string_view timeoutLine)
{
    timer.Dispose();
    timer = engine::Streams::Timer(timeoutSeconds, true)
                .Subscribe(owner,
                           [&timer, &loaded, line = std::string(timeoutLine)]
                           {
                               timer.Dispose();
                               if (!loaded)
                               {
                                   loaded = true;
                                   framework::LKDebug::Log(line);
                               }
                           });
    co_await engine::WaitUntil([&loaded] { return loaded; });
}

} // namespace services
