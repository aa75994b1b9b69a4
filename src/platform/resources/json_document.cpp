/*
 * Parses within the resource limits and rethrows a JsonError through the reader, at the error's
 * own location when it has one.
 */
#include "platform/resources/json_document.h"

#include "platform/core/json.h"

namespace pellora {

Json ParseJsonDocument(std::string_view bytes, const FieldReader& reader) {
  try {
    return ReadJson(bytes, kResourceJsonLimits);
  } catch (const JsonError& error) {
    if (!error.Location().empty()) reader.FailAt(error.Location(), error.what());
    reader.Fail(std::string("malformed JSON: ") + error.what());
  }
}

}  // namespace pellora
