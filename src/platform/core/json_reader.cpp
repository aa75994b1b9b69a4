/*
 * Turns JSON text into a Json value within limits on size and depth, and words keys and values
 * briefly for messages. ReadJson checks the length and looks for NUL bytes, then lets nlohmann's
 * SAX parser drive a Builder. The Builder keeps a stack of open containers: a value goes into the
 * top frame, and a closed container is popped and added to the one below, or becomes the root. A
 * refusal stores the fault and returns false, which stops the parser, and ReadJson throws it.
 */
#include "platform/core/json_reader.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/quoted.h"

namespace pellora {
namespace {

// The longest message a parse error may add about the text it stopped at.
constexpr std::size_t kMessageBytes = 160;

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string_view WithoutExceptionId(std::string_view what) {
  if (what.starts_with('[')) {
    const std::size_t end = what.find("] ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return what;
}

std::string Place(std::string_view bytes, std::size_t offset) {
  const std::string_view before = bytes.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the document as the parser reads it. Object members are gathered in a plain vector and
// moved into the object once it closes: an ordered object looks every new key up among the old
// ones, which would make a wide object cost the square of its width. Keys are checked for
// repeats in a hash set instead.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  explicit Builder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

  bool null() override { return Add(Json(nullptr)); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(number_integer_t value) override { return Add(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(Json(value)); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(Json(value)); }
  bool string(string_t& value) override { return Add(Json(std::move(value))); }
  // JSON text has no binary values.
  bool binary(binary_t& /*value*/) override { return Add(Json()); }

  bool start_object(std::size_t /*elements*/) override { return Open(true); }
  bool start_array(std::size_t /*elements*/) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    Frame& frame = frames_.back();
    // Copied before the key is moved into the set, because Location reads it for a repeat and Add
    // needs it for the value.
    frame.key = key;
    if (!frame.keys.insert(std::move(key)).second) return Refuse(Location(), "duplicate key");
    return true;
  }

  bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                   const nlohmann::detail::exception& error) override {
    return Refuse("", Shortened(WithoutExceptionId(error.what()), kMessageBytes));
  }

  Json TakeRoot() { return std::move(root_); }
  // Valid only after a callback has refused; until then the optional is empty.
  const JsonError& Fault() const { return *fault_; }

 private:
  // One container still open. An object uses key, keys and members, an array only entries.
  struct Frame {
    bool object = false;
    // The key whose value is being read, in an object.
    std::string key;
    std::unordered_set<std::string> keys;
    std::vector<std::pair<std::string, Json>> members;
    Json::array_t entries;
  };

  bool Refuse(std::string location, const std::string& what) {
    fault_.emplace(std::move(location), what);
    return false;
  }

  bool Open(bool object) {
    // With a limit of 2, [[1]] is read and [[[1]]] is refused at its third bracket.
    if (frames_.size() >= maxDepth_) {
      return Refuse("", "arrays and objects nested more than " + std::to_string(maxDepth_) + " deep");
    }
    frames_.emplace_back().object = object;
    return true;
  }

  bool Close() {
    // Popped before Add runs, so the closed value lands in its parent and not in itself.
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    Json closed = frame.object ? Json::object() : Json::array();
    if (frame.object) {
      Json::object_t& members = closed.get_ref<Json::object_t&>();
      members.reserve(frame.members.size());
      // This append does no lookup for an equal key; it relies on key() having refused repeats.
      for (auto& [key, value] : frame.members) members.emplace_back(std::move(key), std::move(value));
    } else {
      closed.get_ref<Json::array_t&>() = std::move(frame.entries);
    }
    return Add(std::move(closed));
  }

  bool Add(Json value) {
    if (frames_.empty()) {
      root_ = std::move(value);
    } else if (Frame& frame = frames_.back(); frame.object) {
      // The key is left moved from; the parser calls key() again before the object's next value.
      frame.members.emplace_back(std::move(frame.key), std::move(value));
    } else {
      frame.entries.push_back(std::move(value));
    }
    return true;
  }

  // Walks the open frames from the root. An array gives the index of the entry being read, which
  // equals the number already stored; an object gives its current key. A repeated "name" in the
  // third entry of "children" yields children[2].name.
  std::string Location() const {
    std::string location;
    for (const Frame& frame : frames_) {
      if (!frame.object) {
        location += '[' + std::to_string(frame.entries.size()) + ']';
        continue;
      }
      if (!location.empty()) location += '.';
      location += LocationKey(frame.key);
    }
    return location;
  }

  std::size_t maxDepth_;
  std::vector<Frame> frames_;
  Json root_;
  std::optional<JsonError> fault_;
};

}  // namespace

Json ReadJson(std::string_view bytes, const JsonLimits& limits) {
  // Comes before any scan of the text, so its cost does not grow with the input. Limits left at
  // their default of 0 refuse every text that is not empty.
  if (bytes.size() > limits.maxBytes) {
    throw JsonError("", std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(limits.maxBytes) +
                            " a document may hold");
  }
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
    throw JsonError("", "a NUL byte at " + Place(bytes, nul));
  }
  Builder builder(limits.maxDepth);
  // Parsing is strict by default, so anything but whitespace after the root value is an error too.
  if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder)) throw builder.Fault();
  return builder.TakeRoot();
}

std::string LocationKey(std::string_view key) {
  // An empty key would vanish from a path, and a dot or bracket inside one would read as
  // structure.
  const bool plain = !key.empty() && key.size() <= kQuotedBytes && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  return plain ? std::string(key) : Quoted(key);
}

std::string JsonSummary(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return value.dump();
    case Json::value_t::string:
      return Quoted(value.get_ref<const std::string&>());
    case Json::value_t::array:
      // A short list of numbers, such as a point, reads best as written.
      if (value.size() <= 4 && std::all_of(value.begin(), value.end(), [](const Json& entry) {
            return entry.is_number() || entry.is_boolean() || entry.is_null();
          })) {
        // An empty array passes the test too and is written as [], while five numbers become "an
        // array of 5 entries".
        return value.dump();
      }
      return "an array of " + std::to_string(value.size()) + (value.size() == 1 ? " entry" : " entries");
    case Json::value_t::object:
      return "an object of " + std::to_string(value.size()) + (value.size() == 1 ? " key" : " keys");
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  return "a value";
}

}  // namespace pellora
