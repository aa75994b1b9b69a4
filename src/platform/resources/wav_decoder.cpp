/*
 * Turns the bytes of a RIFF WAVE file into an AudioClip of plain PCM. DecodeWav runs one
 * WavReader, which walks the chunks in file order, keeps what the format chunk says and returns as
 * soon as it meets the sound data. PCM is copied as it stands; mu-law and mono IMA ADPCM are
 * decoded to 16-bit samples first. The Make methods rely on the checks made in ReadFormat, and a
 * failed check throws ResourceError with the file's name.
 */
#include "platform/resources/audio_clip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/ima_adpcm.h"
#include "platform/resources/mu_law.h"
#include "platform/resources/resource_error.h"

namespace pellora {
namespace {
constexpr std::uint16_t kFormatPcm = 1;
// WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of the sub-format GUID.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Reads two bytes, low one first: 0x44 0xAC gives 0xAC44, or 44100. Each char goes through uint8_t
// because a negative one would spread its sign over the high byte. The caller ensures that at + 1
// is inside the view.
std::uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                               << 8);
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  // The high half is widened before the shift: a uint16_t promotes to int, where 0x8000 << 16
  // doesn't fit.
  return static_cast<std::uint32_t>(U16(bytes, at)) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

struct Format {
  std::uint16_t encoding = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

class WavReader {
 public:
  WavReader(std::string_view file, std::string_view bytes) : file_(file), bytes_(bytes) {}

  AudioClip Read() {
    if (bytes_.size() < 12 || bytes_.substr(0, 4) != "RIFF" || bytes_.substr(8, 4) != "WAVE") {
      Fail("not a RIFF WAVE file");
    }
    bool haveFormat = false;
    Format format;
    // A compressed clip's count of samples, which its last block may not fill.
    std::optional<std::uint32_t> frames;
    // The RIFF size is often wrong in the wild; the chunks themselves are checked instead.
    for (std::size_t at = 12; bytes_.size() - at >= 8;) {
      const std::string_view id = bytes_.substr(at, 4);
      const std::uint32_t size = U32(bytes_, at + 4);
      const std::size_t body = at + 8;
      // Compared with what is left rather than by adding, since body + size could wrap where
      // size_t has 32 bits. Past this check body + size lies within the file.
      if (size > bytes_.size() - body) Fail("chunk \"" + Printable(id) + "\" runs past the end of the file");
      if (id == "fmt ") {
        format = ReadFormat(bytes_.substr(body, size));
        haveFormat = true;
      } else if (id == "fact" && size >= 4) {
        // Counts only if it comes before the sound data, which ends the walk.
        frames = U32(bytes_, body);
      } else if (id == "data") {
        // A default Format has a block size and a channel count of 0, which the Make methods would
        // divide by.
        if (!haveFormat) Fail("sound data before the format chunk");
        if (format.encoding == kWaveFormatImaAdpcm) return MakeAdpcmClip(format, bytes_.substr(body, size), frames);
        if (format.encoding == kWaveFormatMuLaw) return MakeMuLawClip(format, bytes_.substr(body, size));
        return MakeClip(format, bytes_.substr(body, size));
      }
      // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
      at = body + size + (size % 2);
      // After an odd last chunk with no pad byte, at is one past the end: 5 bytes from 20 in a
      // 25-byte file give 26. The loop's unsigned size() - at would then wrap to a huge number.
      if (at > bytes_.size()) break;
    }
    Fail(haveFormat ? "no sound data" : "no format chunk");
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw ResourceError(std::string(file_) + ": " + what); }

  static std::string Printable(std::string_view id) {
    std::string out;
    for (const char c : id) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
  }

  Format ReadFormat(std::string_view chunk) const {
    if (chunk.size() < 16) Fail("format chunk too short");
    Format format;
    format.encoding = U16(chunk, 0);
    format.channels = U16(chunk, 2);
    format.sampleRate = U32(chunk, 4);
    format.blockAlign = U16(chunk, 12);
    format.bitsPerSample = U16(chunk, 14);
    if (format.encoding == kFormatExtensible) {
      if (chunk.size() < 26) Fail("extensible format chunk too short");
      // Replaces the wrapper's code, so the checks below and the choice of decoder in Read see the
      // real encoding.
      format.encoding = U16(chunk, 24);
    }
    if (format.encoding == kWaveFormatImaAdpcm) return CheckAdpcm(format);
    if (format.encoding == kWaveFormatMuLaw) {
      if (format.bitsPerSample != 8) Fail(std::to_string(format.bitsPerSample) + "-bit mu-law (it has 8)");
    } else if (format.encoding != kFormatPcm) {
      Fail("encoding " + std::to_string(format.encoding) + " is not PCM, mu-law or IMA ADPCM");
    }
    if (format.channels != 1 && format.channels != 2) {
      Fail(std::to_string(format.channels) + " channels (only mono and stereo are read)");
    }
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
      Fail(std::to_string(format.bitsPerSample) + "-bit samples (only 8 and 16 are read)");
    }
    if (format.sampleRate == 0 || format.sampleRate > 0x7fffffffu)
      Fail("bad sample rate " + std::to_string(format.sampleRate));
    // 16-bit stereo needs 2 * 16 / 8 = 4. Passing this also means the block size isn't 0 when
    // MakeClip divides by it.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
      Fail("block size " + std::to_string(format.blockAlign) + " does not match the channels and sample size");
    }
    return format;
  }

  Format CheckAdpcm(const Format& format) const {
    if (format.channels != 1) Fail(std::to_string(format.channels) + " channels of IMA ADPCM (only mono is read)");
    if (format.bitsPerSample != 4) Fail(std::to_string(format.bitsPerSample) + "-bit IMA ADPCM (it has 4)");
    // A mono block opens with a 4-byte header, so 5 is the least that leaves room for coded
    // samples after it.
    if (format.blockAlign < 5) Fail("IMA ADPCM block size " + std::to_string(format.blockAlign) + " is below 5");
    if (format.sampleRate == 0 || format.sampleRate > 0x7fffffffu) {
      Fail("bad sample rate " + std::to_string(format.sampleRate));
    }
    return format;
  }

  AudioClip MakeAdpcmClip(const Format& format, std::string_view data, std::optional<std::uint32_t> frames) const {
    std::vector<std::int16_t> decoded;
    if (!DecodeImaAdpcm(data, format.blockAlign, decoded)) Fail("sound data ends inside an IMA ADPCM block header");
    // The clip is mono, so samples and frames are the same count: with 1000 in the fact chunk and
    // 1017 decoded, the last 17 are dropped. A larger count is ignored, not filled up with
    // silence.
    if (frames && *frames < decoded.size()) decoded.resize(*frames);
    return Pcm16Clip(format, decoded);
  }

  AudioClip MakeMuLawClip(const Format& format, std::string_view data) const {
    if (data.size() % format.channels != 0) Fail("sound data ends inside a sample frame");
    std::vector<std::int16_t> decoded;
    decoded.reserve(data.size());
    for (const char code : data) decoded.push_back(DecodeMuLaw(static_cast<std::uint8_t>(code)));
    return Pcm16Clip(format, decoded);
  }

  // Compressed clips play as 16-bit PCM.
  static AudioClip Pcm16Clip(const Format& format, const std::vector<std::int16_t>& decoded) {
    AudioClip clip;
    clip.channels = format.channels;
    clip.sampleRate = static_cast<int>(format.sampleRate);
    clip.samples.reserve(decoded.size() * 2);
    for (const std::int16_t sample : decoded) {
      // Shifts the plain bit pattern instead of a negative number: -2 is 0xFFFE and is stored as
      // 0xFE, 0xFF, low byte first as in 16-bit WAV data.
      const auto bits = static_cast<std::uint16_t>(sample);
      clip.samples.push_back(static_cast<std::uint8_t>(bits & 0xFF));
      clip.samples.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return clip;
  }

  AudioClip MakeClip(const Format& format, std::string_view data) const {
    if (data.size() % format.blockAlign != 0) Fail("sound data ends inside a sample frame");
    AudioClip clip;
    clip.channels = format.channels;
    clip.sampleRate = static_cast<int>(format.sampleRate);
    clip.bitsPerSample = format.bitsPerSample;
    clip.samples.assign(data.begin(), data.end());
    return clip;
  }

  std::string_view file_;
  std::string_view bytes_;
};
}  // namespace

AudioClip DecodeWav(std::string_view file, std::string_view bytes) { return WavReader(file, bytes).Read(); }

}  // namespace pellora
