/*
 * Makes text fit for messages: one function escapes unprintable bytes and caps the length, the
 * other only cuts, without splitting a UTF-8 character.
 */
#include "platform/core/quoted.h"

namespace pellora {

std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char c : text.substr(0, kQuotedBytes)) {
    // Where char is signed, a byte such as 0xC3 would be negative, and shifting it would index
    // kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  if (text.size() > kQuotedBytes) quoted += "...";
  return quoted;
}

std::string Shortened(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  std::size_t end = bytes;
  // A UTF-8 continuation byte is 10xxxxxx: back up to the start of its character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

}  // namespace pellora
