#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/json_fwd.h"

namespace pellora {

// What one document may cost, checked before and while it is read, never after.
struct JsonLimits {
  std::size_t maxBytes = 0;
  // Arrays and objects open at once.
  std::size_t maxDepth = 0;
};

// A document refused. The message is short whatever the input: values are summarised, never
// written out whole.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string location, const std::string& what) : std::runtime_error(what), location_(std::move(location)) {}

  // Where in the document the fault is ("children[2].name"); empty when it is in the text itself.
  const std::string& Location() const { return location_; }
  // "<location>: <what>", or what alone.
  std::string Describe() const { return location_.empty() ? what() : location_ + ": " + what(); }

 private:
  std::string location_;
};

// Reads one JSON document. Beyond malformed text it refuses a NUL byte (which some readers take
// for the end of the text and silently ignore what follows) and a key given twice in one object
// (which some readers silently resolve to the last). Nothing here recurses over the input, and
// time and memory grow in proportion to its length. Throws JsonError.
Json ReadJson(std::string_view bytes, const JsonLimits& limits);

// A key as a location shows it: any but a plain name is quoted.
std::string LocationKey(std::string_view key);

// A value as a message shows it: numbers, booleans, null and short lists of them as written, a
// string quoted and shortened, anything else by its size.
std::string JsonSummary(const Json& value);

}  // namespace pellora
