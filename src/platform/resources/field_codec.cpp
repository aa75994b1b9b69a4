/*
 * Turns JSON values from a template into plain C++ values, and refuses a wrong kind, length, name
 * or range through the reader. Those failures throw, so the code after a check may rely on it and
 * a refused value never reaches `out`. The compound codecs build on the simpler ones: a quaternion
 * is read as a vector, which is read as an array of three floats.
 */
#include "platform/resources/field_codec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/quoted.h"
#include "platform/resources/component_registry.h"

namespace pellora {

std::size_t ExpectArray(const Json& in, FieldReader& reader, std::size_t size) {
  if (!in.is_array()) {
    reader.FailExpected(size == std::string::npos ? "an array" : "an array of " + std::to_string(size), in);
  }
  if (size != std::string::npos && in.size() != size) {
    reader.Fail("expected " + std::to_string(size) + " entries, got " + std::to_string(in.size()));
  }
  return in.size();
}

// The index returned serves both tables, so `names` and `values` must run in parallel with `count`
// entries each. When two entries share a number, the first one wins.
std::size_t DecodeEnumEntry(const Json& in, FieldReader& reader, const std::string_view* names, const long long* values,
                            std::size_t count) {
  // A lambda, so that the list of names is put together only when a message needs it.
  const auto expected = [&] { return JoinNames(std::vector<std::string_view>(names, names + count)); };
  if (in.is_string()) {
    const std::string& name = in.get_ref<const std::string&>();
    for (std::size_t i = 0; i < count; ++i) {
      if (name == names[i]) return i;
    }
    reader.Fail("unknown name " + Quoted(name) + " (expected " + expected() + ")");
  }
  if (in.is_number_integer()) {
    for (std::size_t i = 0; i < count; ++i) {
      if (in == values[i]) return i;
    }
    reader.Fail("no value " + in.dump() + " (expected " + expected() + ")");
  }
  reader.FailExpected("a name (" + expected() + ")", in);
}

void Codec<bool>::Decode(const Json& in, FieldReader& reader, bool& out) {
  if (!in.is_boolean()) reader.FailExpected("true or false", in);
  out = in.get<bool>();
}

void Codec<int>::Decode(const Json& in, FieldReader& reader, int& out) {
  // Tested first because is_number_integer also holds for unsigned numbers: 18446744073709551615
  // read as int64 would become -1 and pass the range check below.
  if (in.is_number_unsigned()) {
    const auto value = in.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) reader.Fail("number out of range");
    out = static_cast<int>(value);
  } else if (in.is_number_integer()) {
    const auto value = in.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      reader.Fail("number out of range");
    }
    out = static_cast<int>(value);
  } else {
    reader.FailExpected("a whole number", in);
  }
}

void Codec<float>::Decode(const Json& in, FieldReader& reader, float& out) {
  if (!in.is_number()) reader.FailExpected("a number", in);
  const double value = in.get<double>();
  // Written as a negated <= so that NaN fails too; 1e39 is refused here because a float ends near
  // 3.4e38.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) reader.Fail("number out of range");
  out = static_cast<float>(value);
}

void Codec<std::string>::Decode(const Json& in, FieldReader& reader, std::string& out) {
  if (!in.is_string()) reader.FailExpected("a string", in);
  out = in.get<std::string>();
}

void Codec<Vector3>::Decode(const Json& in, FieldReader& reader, Vector3& out) {
  std::array<float, 3> xyz{};
  Codec<std::array<float, 3>>::Decode(in, reader, xyz);
  out = {xyz[0], xyz[1], xyz[2]};
}

void Codec<Quaternion>::Decode(const Json& in, FieldReader& reader, Quaternion& out) {
  Vector3 degrees;
  Codec<Vector3>::Decode(in, reader, degrees);
  out = Quaternion::Euler(degrees);
}

std::string ExpectedComponent(const FieldReader& reader, const std::type_info& type) {
  // The type may not be registered, in which case the message falls back to general words.
  const ComponentType* registered = reader.Registry().FindByType(type);
  return registered ? registered->Name() + " component" : std::string("component of the field's type");
}

}  // namespace pellora
