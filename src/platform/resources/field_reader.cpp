/*
 * Tracks where in a resource file a value is being read and turns faults into errors that name
 * that place. Key and Index lengthen one shared location string, and the Scope they return cuts it
 * back, so scopes must end in reverse order of their making. References collect in a list while a
 * field is decoded, get their slots by address afterwards, and are then taken as a batch.
 */
#include "platform/resources/field_reader.h"

#include "platform/core/json.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resource_path.h"

namespace pellora {

FieldReader::Scope FieldReader::Key(std::string_view key) {
  // The length is taken before the dot is added, so the Scope removes both. Index adds no dot:
  // "children" becomes "children[2]".
  const std::size_t length = location_.size();
  if (!location_.empty()) location_ += '.';
  location_ += LocationKey(key);
  return Scope(*this, length);
}

FieldReader::Scope FieldReader::Index(std::size_t index) {
  const std::size_t length = location_.size();
  location_ += '[' + std::to_string(index) + ']';
  return Scope(*this, length);
}

void FieldReader::FailAt(std::string_view location, std::string_view what) const {
  std::string message = file_ + ": ";
  if (!location.empty()) message.append(location).append(": ");
  message.append(what);
  throw ResourceError(message);
}

void FieldReader::FailExpected(std::string_view expected, const Json& got) const {
  Fail("expected " + std::string(expected) + ", got " + std::string(KindName(got)));
}

void FieldReader::RequestReference(const void* address, std::string path, ComponentProbe probe, std::string expected) {
  // An empty path passes, as it names the root; these checks refuse empty names inside a path.
  if (!path.empty() && (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)) {
    Fail("bad object path " + Quoted(path) + " (names of objects below the template root, joined by '/')");
  }
  // The location is copied because the scopes behind it end before the reference is resolved. Slot
  // 0 holds the place until NumberReference.
  references_.push_back({address, 0, std::move(path), location_, probe, std::move(expected)});
}

void FieldReader::NumberReference(const void* address, std::size_t slot) {
  // The search starts after the last match and wraps round: with three requests, a match at 2
  // moves the start to 0. An unknown address changes nothing, and an empty list never reaches the
  // modulo.
  for (std::size_t n = 0; n < references_.size(); ++n) {
    ReferenceRequest& request = references_[(numbered_ + n) % references_.size()];
    if (request.address != address) continue;
    request.slot = slot;
    numbered_ = (numbered_ + n + 1) % references_.size();
    return;
  }
}

std::vector<ReferenceRequest> FieldReader::TakeReferences() {
  numbered_ = 0;
  return std::exchange(references_, {});
}

std::string_view KindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  return "an unknown value";
}

std::string JoinNames(const std::vector<std::string_view>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three names give "a, b or c": i = 1 adds a comma, i = 2 is last and adds "or".
    if (i > 0) joined += i + 1 == names.size() ? " or " : ", ";
    joined += names[i];
  }
  return joined;
}

}  // namespace pellora
