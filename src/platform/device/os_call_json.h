#pragma once

#include <vector>

#include "platform/device/os_bridge.h"
#include "platform/core/json_fwd.h"

namespace pellora {

// [{"on": class, "method": name, "args": [...]}, ...]; a long[] argument is an array.
Json OsCallsJson(const std::vector<OsCall>& calls);

}  // namespace pellora
