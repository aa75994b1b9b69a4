#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pellora {

// Uncompressed PCM sound as the file holds it: channels interleaved, 8-bit samples unsigned,
// 16-bit samples signed little-endian (the byte order of every host we build for).
struct AudioClip {
  int channels = 1;
  int sampleRate = 0;
  int bitsPerSample = 16;
  std::vector<std::uint8_t> samples;

  std::size_t FrameCount() const {
    return samples.size() / (static_cast<std::size_t>(channels) * static_cast<std::size_t>(bitsPerSample / 8));
  }
  // Seconds.
  float Length() const {
    return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

// Reads a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo, or of mono IMA ADPCM (which comes
// back as 16-bit PCM), at any rate; throws ResourceError naming `file`.
AudioClip DecodeWav(std::string_view file, std::string_view bytes);

}  // namespace pellora
