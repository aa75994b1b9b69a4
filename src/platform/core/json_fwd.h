#pragma once

#include <nlohmann/json_fwd.hpp>

namespace pellora {

// The game's one JSON type. Objects keep their keys in the order written: answers read "ok"
// first, and the first fault reported in a file is the first in it. A header that only names
// the type includes this; whatever builds or reads a value includes json.h. Read documents only
// through ReadJson (json_reader.h), which bounds what a document may cost.
using Json = nlohmann::ordered_json;

}  // namespace pellora
