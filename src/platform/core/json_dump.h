#pragma once

#include <string>

#include "platform/core/json_fwd.h"

namespace pellora {

// The value as compact text, broken UTF-8 in its strings written as replacement characters
// rather than thrown: text from scripts and files may be broken, and comes back in answers.
std::string DumpCompact(const Json& value);

}  // namespace pellora
