// The wait for a remote configuration that both outside services share: it ends when `loaded` turns true,
// or after `timeoutSeconds` of real time, when the time-out sets `loaded` itself and logs `timeoutLine`.
#pragma once

#include <string_view>

#include "engine/async/Stream.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace services
{

// `timer` holds the running time-out and is replaced by each new wait; `owner` and `loaded` outlive it.
engine::Task<> WaitForRemoteConfig(engine::Lifetime& owner, engine::Subscription& timer, bool& loaded,
                                   double timeoutSeconds, std::string_view timeoutLine);

} // namespace services
