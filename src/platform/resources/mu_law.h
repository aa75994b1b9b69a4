#pragma once

#include <cstdint>

namespace pellora {

// G.711 mu-law, as WAV files hold it (format tag 7): a 16-bit sample in 8 bits, finer near
// silence, so the error stays about 38 dB below a sound at any loudness.
inline constexpr std::uint16_t kWaveFormatMuLaw = 7;

std::uint8_t EncodeMuLaw(std::int16_t sample);
std::int16_t DecodeMuLaw(std::uint8_t code);

}  // namespace pellora
