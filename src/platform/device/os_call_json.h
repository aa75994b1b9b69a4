#pragma once

#include <vector>

#include "platform/device/os_bridge.h"

namespace pellora {

class JsonWriter;

// [{"on": class, "method": name, "args": [...]}, ...]; a long[] argument is an array.
void WriteOsCalls(JsonWriter& out, const std::vector<OsCall>& calls);

}  // namespace pellora
