/*
 * Turns recorded calls into a JSON array, one object for each call, in the order given.
 */
#include "platform/device/os_call_json.h"

#include "platform/core/json.h"

namespace pellora {

Json OsCallsJson(const std::vector<OsCall>& calls) {
  Json list = Json::array();
  for (const OsCall& call : calls) {
    Json args = Json::array();
    for (const OsArg& arg : call.args) {
      // The visitor adds the value actually held, not the variant around it.
      std::visit([&](const auto& value) { args.push_back(value); }, arg);
    }
    list.push_back({{"on", call.className}, {"method", call.method}, {"args", std::move(args)}});
  }
  return list;
}

}  // namespace pellora
