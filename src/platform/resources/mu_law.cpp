/*
 * Converts single samples between linear and mu-law form by splitting a biased magnitude into
 * sign, 3-bit exponent and 4-bit mantissa; decoding takes off the bias that encoding added.
 */
#include "platform/resources/mu_law.h"

#include <algorithm>

namespace pellora {
namespace {

constexpr int kBias = 0x84;
constexpr int kClip = 32635;

}  // namespace

std::uint8_t EncodeMuLaw(std::int16_t sample) {
  const int sign = sample < 0 ? 0x80 : 0;
  // Widening to int lets -32768 be negated, and clipping before the bias keeps the sum at 32767 or
  // less, within the highest mask, 0x4000.
  const int magnitude = std::min(sign != 0 ? -static_cast<int>(sample) : static_cast<int>(sample), kClip) + kBias;
  int exponent = 7;
  for (int mask = 0x4000; (magnitude & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
  // For 1000 the biased magnitude is 1132, so exponent 3, mantissa 1 and code 0xCE, which decodes
  // to 988.
  const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
  return static_cast<std::uint8_t>(~(sign | exponent << 4 | mantissa));
}

std::int16_t DecodeMuLaw(std::uint8_t code) {
  const int bits = ~code & 0xFF;
  const int exponent = (bits >> 4) & 0x07;
  const int magnitude = (((bits & 0x0F) << 3) + kBias) << exponent;
  return static_cast<std::int16_t>((bits & 0x80) != 0 ? kBias - magnitude : magnitude - kBias);
}

}  // namespace pellora
