/*
 * Turns recorded bridge calls into JSON, each written whole before the next is begun, with the
 * arguments in the order they were passed.
 */
#include "platform/device/os_call_json.h"

#include <cstdint>
#include <type_traits>

#include "platform/core/json_writer.h"

namespace pellora {
namespace {

void WriteArg(JsonWriter& out, const OsArg& arg) {
  std::visit(
      [&out](const auto& value) {
        // Chosen at compile time for each type OsArg can hold, so a type added there must be one
        // Value accepts or get its own branch.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::vector<std::int64_t>>) {
          out.BeginArray();
          for (const std::int64_t item : value) out.Integer(item);
          out.EndArray();
        } else {
          out.Value(value);
        }
      },
      arg);
}

}  // namespace

void WriteOsCalls(JsonWriter& out, const std::vector<OsCall>& calls) {
  out.BeginArray();
  for (const OsCall& call : calls) {
    out.BeginObject();
    out.Field("on", call.className).Field("method", call.method);
    out.Key("args");
    out.BeginArray();
    for (const OsArg& arg : call.args) WriteArg(out, arg);
    out.EndArray();
    out.EndObject();
  }
  out.EndArray();
}

}  // namespace pellora
