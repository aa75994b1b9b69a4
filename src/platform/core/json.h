#pragma once

// The whole JSON type, for whatever builds or reads a value (json_fwd.h names it).
#include <nlohmann/json.hpp>

#include "platform/core/json_fwd.h"
