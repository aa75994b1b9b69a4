#include "platform/prefs/utf8_text.h"

#include <cstddef>

namespace pellora {
namespace {

struct Sequence {
  std::size_t length = 0;  // 0 when the lead byte starts no sequence
  // Allowed range of the second byte; the lead byte narrows it to rule out overlong forms,
  // surrogates and code points past U+10FFFF.
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
};

Sequence SequenceFor(unsigned char lead) {
  if (lead < 0x80) return {1};
  if (lead >= 0xC2 && lead <= 0xDF) return {2};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {};
}

bool InRange(char byte, unsigned char low, unsigned char high) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= low && value <= high;
}

}  // namespace

bool IsUtf8Text(std::string_view text) {
  while (!text.empty()) {
    const Sequence sequence = SequenceFor(static_cast<unsigned char>(text.front()));
    if (sequence.length == 0 || sequence.length > text.size()) return false;
    if (sequence.length > 1 && !InRange(text[1], sequence.secondLow, sequence.secondHigh)) return false;
    for (std::size_t i = 2; i < sequence.length; ++i) {
      if (!InRange(text[i], 0x80, 0xBF)) return false;
    }
    text.remove_prefix(sequence.length);
  }
  return true;
}

}  // namespace pellora
