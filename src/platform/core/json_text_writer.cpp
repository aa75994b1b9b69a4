/*
 * Appends each piece of a JSON value to one string as the calls arrive. Two flags carry the
 * grammar between calls: values and keys pass through Separate, which decides on the comma, while
 * opening and closing calls set the flag for the level entered or returned to. Nesting itself is
 * not recorded, so the caller must balance Begin and End and give each field a Key before its
 * value.
 */
#include "platform/core/json_text_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "platform/core/json.h"
#include "platform/core/json_dump.h"
#include "platform/core/shortest_double.h"

namespace pellora {
namespace {

// Text that the dump writes as it stands, between its quotes.
bool Plain(std::string_view text) {
  // A byte of 0x80 or more fails either way: negative where char is signed, above 0x7e where it is
  // not.
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  }
  return true;
}

template <typename Integer>
void AppendDigits(std::string& text, Integer value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion cannot
  // run out of room.
  std::array<char, 24> digits{};
  text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

}  // namespace

void JsonTextWriter::Separate() {
  // The colon is already written, so the value takes no comma: keys a and b with values 1 and 2
  // give "a":1,"b":2.
  if (afterKey_) {
    afterKey_ = false;
  } else if (!first_) {
    text_ += ',';
  }
  first_ = false;
}

void JsonTextWriter::Quote(std::string_view value) {
  if (!Plain(value)) {
    // Escapes and broken UTF-8 are rare: the dump's own rules for them.
    text_ += DumpCompact(Json(value));
    return;
  }
  text_ += '"';
  text_ += value;
  text_ += '"';
}

void JsonTextWriter::BeginObject() {
  Separate();
  text_ += '{';
  first_ = true;
}

void JsonTextWriter::EndObject() {
  text_ += '}';
  // The closed object is itself a value in its parent, so whatever follows it there needs a comma,
  // even if it was empty.
  first_ = false;
}

void JsonTextWriter::BeginArray() {
  Separate();
  text_ += '[';
  first_ = true;
}

void JsonTextWriter::EndArray() {
  text_ += ']';
  first_ = false;
}

void JsonTextWriter::Key(std::string_view name) {
  Separate();
  Quote(name);
  text_ += ':';
  afterKey_ = true;
}

void JsonTextWriter::Null() {
  Separate();
  text_ += "null";
}

void JsonTextWriter::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonTextWriter::Integer(std::int64_t value) {
  Separate();
  AppendDigits(text_, value);
}

void JsonTextWriter::Unsigned(std::uint64_t value) {
  Separate();
  AppendDigits(text_, value);
}

void JsonTextWriter::Number(double value) {
  Separate();
  // JSON has no form for infinity or NaN.
  if (!std::isfinite(value)) {
    text_ += "null";
    return;
  }
  // The dump's own shortest form: 1.0 for one, 1e-05 for a hundred-thousandth.
  std::array<char, 64> digits{};
  text_.append(digits.data(), nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value));
}

void JsonTextWriter::Float(float value) {
  Separate();
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Fibonacci hashing spreads nearby values over the slots.
  FloatText& known = floats_[(bits * 2654435769u) >> (32 - FloatSlotBits)];
  // Size 0 marks an unused slot: without that test 0.0f, whose bits are all zero, would match a
  // fresh slot and write nothing.
  if (known.size == 0 || known.bits != bits) {
    const double shortest = ShortestDouble(value);
    char* begin = known.text.data();
    // At most 24 characters: a sign, 17 digits, a point and "e-308".
    char* end = std::isfinite(shortest) ? nlohmann::detail::to_chars(begin, begin + known.text.size(), shortest)
                                        : std::copy_n("null", 4, begin);
    known.bits = bits;
    known.size = static_cast<std::uint8_t>(end - begin);
  }
  text_.append(known.text.data(), known.size);
}

void JsonTextWriter::String(std::string_view value) {
  Separate();
  Quote(value);
}

void JsonTextWriter::Tree(const Json& value) {
  Separate();
  text_ += DumpCompact(value);
}

void JsonTextWriter::Clear() {
  // The float cache stays, as its texts depend on the bits alone.
  text_.clear();
  first_ = true;
  afterKey_ = false;
}

}  // namespace pellora
