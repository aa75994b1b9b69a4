#pragma once

#include "platform/core/json_fwd.h"

namespace pellora {

class Engine;

// The ads' part of the automation state dump: every element's state, the break view, the
// banner and the sample ad on screen, the stand-in network, and the analytics records written
// since the last dump.
void WriteAdState(Engine& engine, Json& state);

}  // namespace pellora
