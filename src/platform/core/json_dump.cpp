/*
 * Puts a whole tree on one line, as indent -1 means none.
 */
#include "platform/core/json_dump.h"

#include "platform/core/json.h"

namespace pellora {

std::string DumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace pellora
