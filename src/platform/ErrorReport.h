// How the platform tells its caller about a failure it recovers from: one line of text, for the log.
#pragma once

#include <functional>
#include <string_view>

namespace platform
{

// May be empty, in which case the line is dropped. A line never carries a key or a secret.
using ErrorReport = std::function<void(std::string_view line)>;

} // namespace platform
