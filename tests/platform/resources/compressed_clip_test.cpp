/*
 * Checks that compressed WAV sound comes out of DecodeWav as 16-bit samples. A computed note is
 * encoded, wrapped with a matching format chunk, decoded and compared with the note by
 * signal-to-noise ratio. Both codecs lose detail, so the tests bound the error and ask for an
 * equal sample only at the start of an ADPCM block. Faulty headers and data must raise a
 * ResourceError that names the fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/resources/audio_clip.h"
#include "platform/resources/ima_adpcm.h"
#include "platform/resources/mu_law.h"
#include "platform/resources/resource_error.h"
#include "tests/platform/resources/wav_bytes.h"

namespace pellora {
namespace {

using testing::Chunk;
using testing::Riff;
using testing::U16;
using testing::U32;

// A decaying two-partial note, the kind of sound the game's clips are.
std::vector<std::int16_t> Note(int count, int rate) {
  std::vector<std::int16_t> out;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The two partials add up to at most 0.8 in size and the decay only lowers that, so the scaled
    // sample fits 16 bits.
    const double partials = 0.6 * std::sin(6.2831853 * 440.0 * t) + 0.2 * std::sin(6.2831853 * 1320.0 * t);
    const double s = std::exp(-t / 0.1) * partials;
    out.push_back(static_cast<std::int16_t>(std::lround(s * 32767.0)));
  }
  return out;
}

// Gives decibels: 35 means the error has about 1/3000 of the signal's energy. The loop runs over
// the original's length, so decoded must be at least as long. A perfect copy of a sound that is
// not silent gives infinity, which still passes a lower bound.
double SignalToNoise(const std::vector<std::int16_t>& original, const std::vector<std::int16_t>& decoded) {
  double signal = 0.0;
  double noise = 0.0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    signal += static_cast<double>(original[i]) * original[i];
    noise += std::pow(static_cast<double>(original[i]) - decoded[i], 2.0);
  }
  return 10.0 * std::log10(signal / noise);
}

std::vector<std::int16_t> Samples(const AudioClip& clip) {
  std::vector<std::int16_t> out;
  for (std::size_t i = 0; i + 1 < clip.samples.size(); i += 2) {
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    out.push_back(static_cast<std::int16_t>(clip.samples[i] | clip.samples[i + 1] << 8));
  }
  return out;
}

std::string Bytes(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }

std::string AdpcmFormat(unsigned channels, unsigned blockAlign, unsigned bits = 4) {
  // The U16(2) is the size of the extra field behind the common ones, the samples per block.
  return U16(kWaveFormatImaAdpcm) + U16(channels) + U32(22050) + U32(11100) + U16(blockAlign) + U16(bits) + U16(2) +
         U16(static_cast<unsigned>(ImaAdpcmSamplesPerBlock(static_cast<int>(blockAlign))));
}

std::string MuLawFormat(unsigned bits = 8) {
  return U16(kWaveFormatMuLaw) + U16(1) + U32(22050) + U32(22050) + U16(1) + U16(bits) + U16(0);
}

// Three blocks and a short last one, whose unused nibble the fact chunk cuts off.
TEST(CompressedClip, AdpcmComesBackAs16BitPcmOfTheSameLength) {
  const int blockAlign = 64;
  // A 64-byte block holds one sample in its 4-byte header and two in every other byte, 1 + 60 * 2
  // = 121. The note therefore has 373 samples, and the 9 nibbles of the last block fill four and a
  // half bytes.
  const std::vector<std::int16_t> note = Note(3 * ImaAdpcmSamplesPerBlock(blockAlign) + 10, 22050);
  const std::string data = Bytes(EncodeImaAdpcm(note, blockAlign));
  const std::string fact = Chunk("fact", U32(static_cast<unsigned>(note.size())));
  const AudioClip clip =
      DecodeWav("AudioClips/Note.wav", Riff(Chunk("fmt ", AdpcmFormat(1, blockAlign)) + fact + Chunk("data", data)));
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 22050);
  EXPECT_EQ(clip.bitsPerSample, 16);
  ASSERT_EQ(clip.FrameCount(), note.size());
  EXPECT_GT(SignalToNoise(note, Samples(clip)), 35.0);
  // Each block starts again from its exact first sample.
  EXPECT_EQ(Samples(clip)[static_cast<std::size_t>(ImaAdpcmSamplesPerBlock(blockAlign))],
            note[static_cast<std::size_t>(ImaAdpcmSamplesPerBlock(blockAlign))]);
}

TEST(CompressedClip, MuLawStaysWithinItsStepAtEveryLoudness) {
  for (const int sample : {0, 1, -1, 100, -100, 1000, -5000, 20000, 32767, -32768}) {
    const std::int16_t decoded = DecodeMuLaw(EncodeMuLaw(static_cast<std::int16_t>(sample)));
    // Mu-law clips at 32635, hence the clamp. The allowed error grows with loudness as the steps
    // do: 8 for a sample of 100, 62 for 1000 and 1250 for 20000.
    EXPECT_LE(std::abs(decoded - std::clamp(sample, -32635, 32635)), std::max(8, std::abs(sample) / 16)) << sample;
  }
  const std::vector<std::int16_t> note = Note(2000, 22050);
  std::string data;
  // Each sample takes one byte, so the data length gives the frame count without a fact chunk.
  for (const std::int16_t sample : note) data += static_cast<char>(EncodeMuLaw(sample));
  const AudioClip clip = DecodeWav("AudioClips/Note.wav", Riff(Chunk("fmt ", MuLawFormat()) + Chunk("data", data)));
  EXPECT_EQ(clip.bitsPerSample, 16);
  ASSERT_EQ(clip.FrameCount(), note.size());
  EXPECT_GT(SignalToNoise(note, Samples(clip)), 35.0);
}

TEST(CompressedClip, BadCompressedClipsAreNamedWithTheFault) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  // A block of 4 bytes would be all header. The clip with 8-byte blocks has one whole block and
  // then 2 bytes, too few for the next header.
  const Case cases[] = {
      {Riff(Chunk("fmt ", AdpcmFormat(2, 64)) + Chunk("data", "abcdefgh")), "2 channels of IMA ADPCM"},
      {Riff(Chunk("fmt ", AdpcmFormat(1, 64, 3)) + Chunk("data", "abcd")), "3-bit IMA ADPCM"},
      {Riff(Chunk("fmt ", AdpcmFormat(1, 4)) + Chunk("data", "abcd")), "IMA ADPCM block size 4 is below 5"},
      {Riff(Chunk("fmt ", AdpcmFormat(1, 8)) + Chunk("data", std::string(8, '\0') + "ab")),
       "sound data ends inside an IMA ADPCM block header"},
      {Riff(Chunk("fmt ", MuLawFormat(16)) + Chunk("data", "ab")), "16-bit mu-law"},
  };
  for (const Case& c : cases) {
    try {
      DecodeWav("AudioClips/Bad.wav", c.bytes);
      ADD_FAILURE() << "no error, expected " << c.message;
    } catch (const ResourceError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace pellora
