#include "platform/resources/json_document.h"

#include <set>
#include <string>
#include <vector>

namespace pellora {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string_view WithoutExceptionId(std::string_view what) {
  if (what.starts_with('[')) {
    const std::size_t end = what.find("] ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return what;
}

// Follows the parser through the document, remembering the keys of every open object.
class DuplicateKeyCheck {
 public:
  explicit DuplicateKeyCheck(const FieldReader& reader) : reader_(reader) {}

  bool operator()(Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        frames_.push_back({true, {}, 0, {}});
        break;
      case Json::parse_event_t::array_start:
        frames_.push_back({false, {}, 0, {}});
        break;
      case Json::parse_event_t::key: {
        Frame& frame = frames_.back();
        frame.key = parsed.get<std::string>();
        if (!frame.keys.insert(frame.key).second) reader_.FailAt(Location(), "duplicate key");
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        frames_.pop_back();
        EndValue();
        break;
      case Json::parse_event_t::value:
        EndValue();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool object = false;
    // The key being read, in an object.
    std::string key;
    // The index of the entry being read, in an array.
    std::size_t index = 0;
    std::set<std::string, std::less<>> keys;
  };

  void EndValue() {
    if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
  }

  std::string Location() const {
    std::string location;
    for (const Frame& frame : frames_) {
      if (!frame.object) {
        location += '[' + std::to_string(frame.index) + ']';
        continue;
      }
      if (!location.empty()) location += '.';
      location += LocationKey(frame.key);
    }
    return location;
  }

  const FieldReader& reader_;
  std::vector<Frame> frames_;
};

}  // namespace

Json ParseJsonDocument(std::string_view bytes, const FieldReader& reader) {
  DuplicateKeyCheck check(reader);
  try {
    return Json::parse(bytes.begin(), bytes.end(), [&check](int /*depth*/, Json::parse_event_t event, Json& parsed) {
      return check(event, parsed);
    });
  } catch (const Json::exception& error) {
    reader.Fail("malformed JSON: " + std::string(WithoutExceptionId(error.what())));
  }
}

}  // namespace pellora
