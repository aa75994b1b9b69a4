/*
 * Checks how PNG and WAV files are read, refused and cached. The files are made in memory: Png
 * encodes pixels with stb, and Riff and Chunk put sound files together. Tests either write them
 * below the fixture's root and load them through resources, or hand the bytes straight to
 * DecodePng and DecodeWav. The last test follows loaded objects while they are held, released and
 * read again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/audio_clip.h"
#include "platform/resources/resources.h"
#include "platform/resources/texture.h"
#include "tests/platform/resources/resource_fixture.h"
#include "tests/platform/resources/wav_bytes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace pellora {
namespace {

using testing::Chunk;
using testing::Format;
using testing::Riff;
using testing::U16;
using testing::U32;

std::string Png(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
  std::string out;
  // stb hands over the encoded bytes through this callback, which appends them to out, passed
  // along as the context. The final argument is the row stride: rows follow each other without
  // gaps, so pixels must hold width * height * channels bytes.
  stbi_write_png_to_func([](void* context, void* data,
                            int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                         &out, width, height, channels, pixels.data(), width * channels);
  return out;
}

class MediaTest : public ::testing::Test {
 protected:
  testing::ResourceRoot root;
  Resources resources{root.Path()};
};

TEST_F(MediaTest, PngComesBackAsRgbaPixels) {
  // The third pixel is blue with alpha 0, so colour under full transparency has to be kept too.
  const std::vector<std::uint8_t> rgba = {255, 0,  0,  255, 0, 255, 0, 128, 0, 0, 255, 0,
                                          10,  20, 30, 40,  1, 2,   3, 4,   5, 6, 7,   8};
  root.Write("Skins/Rgba.png", Png(3, 2, 4, rgba));
  const auto texture = resources.LoadTexture("Skins/Rgba");
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(texture->pixels, rgba);

  // Without alpha in the file, every pixel is opaque.
  root.Write("Skins/Rgb.png", Png(2, 1, 3, {9, 8, 7, 6, 5, 4}));
  EXPECT_EQ(resources.LoadTexture("Skins/Rgb")->pixels, (std::vector<std::uint8_t>{9, 8, 7, 255, 6, 5, 4, 255}));
}

TEST_F(MediaTest, WavComesBackWithItsFormatAndSamples) {
  // The lengths are given because a plain literal would end at the first zero byte. The two frames
  // are 1 and 32767, then -32768 and 2. The LIST chunk below has an odd length, and RIFF chunks
  // start at even offsets, so the reader must skip a pad byte to find the data.
  const std::string stereo16 = std::string("\x01\x00\xff\x7f", 4) + std::string("\x00\x80\x02\x00", 4);
  root.Write("AudioClips/Stereo.wav",
             Riff(Chunk("fmt ", Format(1, 2, 22050, 16)) + Chunk("LIST", "odd") + Chunk("data", stereo16)));
  const auto clip = resources.LoadClip("AudioClips/Stereo");
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->sampleRate, 22050);
  EXPECT_EQ(clip->bitsPerSample, 16);
  EXPECT_EQ(clip->FrameCount(), 2u);
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 22050.0f);
  EXPECT_EQ(std::string(clip->samples.begin(), clip->samples.end()), stereo16);

  // WAVE_FORMAT_EXTENSIBLE with the PCM sub-format; an odd data chunk with its pad byte missing.
  const std::string extensible =
      Format(0xFFFE, 1, 8000, 8) + U16(22) + U16(8) + U32(4) + U16(1) + std::string(14, '\0');
  root.Write("AudioClips/Mono.wav", Riff(Chunk("fmt ", extensible) + "data" + U32(3) + std::string("\x80\x00\xff", 3)));
  const auto mono = resources.LoadClip("AudioClips/Mono");
  EXPECT_EQ(mono->channels, 1);
  EXPECT_EQ(mono->bitsPerSample, 8);
  EXPECT_EQ(mono->FrameCount(), 3u);
}

TEST_F(MediaTest, BadWavFilesAreNamedWithTheFault) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  // A valid format chunk, so the cases that use it fail for what stands around it.
  const std::string pcm = Chunk("fmt ", Format(1, 1, 44100, 16));
  // Block size 2 is wrong because two 16-bit channels take 4 bytes a frame, and "abc" is one and a
  // half mono frames. The literal "da\x01" is split from "a" because the hex escape would take the
  // a as another digit; the control character shows as ? in the message. The size 0xFFFFFFFF would
  // wrap around if added to a 32-bit offset.
  const Case cases[] = {
      {"", "not a RIFF WAVE file"},
      {std::string("RIFF\x04\x00\x00\x00WAVX", 12), "not a RIFF WAVE file"},
      {Riff(""), "no format chunk"},
      {Riff(pcm), "no sound data"},
      {Riff(Chunk("data", "ab") + pcm), "sound data before the format chunk"},
      {Riff(Chunk("fmt ", "short")), "format chunk too short"},
      {Riff(Chunk("fmt ", Format(3, 1, 44100, 32)) + Chunk("data", "abcd")), "encoding 3 is not PCM"},
      {Riff(Chunk("fmt ", Format(1, 3, 44100, 16)) + Chunk("data", "abcdef")), "3 channels"},
      {Riff(Chunk("fmt ", Format(1, 1, 44100, 24)) + Chunk("data", "abc")), "24-bit samples"},
      {Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + Chunk("data", "ab")), "bad sample rate 0"},
      {Riff(Chunk("fmt ", U16(1) + U16(2) + U32(8000) + U32(8000) + U16(2) + U16(16)) + Chunk("data", "ab")),
       "block size 2 does not match"},
      {Riff(pcm + Chunk("data", "abc")), "sound data ends inside a sample frame"},
      {Riff(pcm + "data" + U32(100) + "ab"), "chunk \"data\" runs past the end of the file"},
      {Riff(pcm +
            "da\x01"
            "a" +
            U32(0xFFFFFFFF)),
       "chunk \"da?a\" runs past the end of the file"},
  };
  for (const Case& c : cases) {
    try {
      DecodeWav("AudioClips/Bad.wav", c.bytes);
      ADD_FAILURE() << "no error, expected " << c.message;
    } catch (const ResourceError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("AudioClips/Bad.wav: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message << "\nexpected: " << c.message;
    }
  }
}

TEST_F(MediaTest, BadImagesAreNamed) {
  // Half of a PNG still begins with the right signature, so it has to fail on its missing data.
  const std::string png = Png(2, 2, 4, std::vector<std::uint8_t>(16, 7));
  // A BMP header: only PNG is read.
  for (const std::string& bytes :
       {std::string(), std::string("BM\x3e\x00\x00\x00", 6), png.substr(0, png.size() / 2)}) {
    try {
      DecodePng("Skins/Bad.png", bytes);
      ADD_FAILURE() << "no error";
    } catch (const ResourceError& error) {
      // The expected text stops at the bracket, which leaves the decoder's own reason open.
      EXPECT_EQ(std::string(error.what()).rfind("Skins/Bad.png: not a readable PNG image (", 0), 0u) << error.what();
    }
  }
}

// Truncations and flipped bytes of good files give errors, never a crash (also under the sanitizers).
TEST_F(MediaTest, DamagedFilesOnlyEverFail) {
  const std::string files[] = {
      Png(5, 3, 4, std::vector<std::uint8_t>(60, 200)),
      Riff(Chunk("fmt ", Format(1, 2, 8000, 16)) + Chunk("data", std::string(64, '\x11'))),
  };
  // A fixed start value gives the same damage on every run, so a failure can be repeated.
  std::uint32_t state = 7;
  for (const std::string& good : files) {
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
      std::string bytes = good.substr(0, cut);
      // An empty prefix has no byte to flip, and a remainder by its size of 0 would be undefined.
      if (!bytes.empty()) {
        // Unsigned arithmetic wraps by definition. The mask runs from 1 to 255 and is never 0, so
        // the byte always changes. In the first step 7 becomes 1025555898, whose remainder by 255
        // is 213, so the single byte of that prefix is XORed with 214.
        state = state * 1664525u + 1013904223u;
        bytes[state % bytes.size()] ^= static_cast<char>(1 + state % 255);
      }
      // Both decoders get the cut file and the cut and flipped one, including files of the other
      // format.
      for (const std::string& damaged : {good.substr(0, cut), bytes}) {
        // Damaged bytes may still decode, so success passes as well. An exception of another type
        // would escape and fail the test.
        try {
          DecodePng("x.png", damaged);
        } catch (const ResourceError&) {
        }
        try {
          DecodeWav("x.wav", damaged);
        } catch (const ResourceError&) {
        }
      }
    }
  }
}

TEST_F(MediaTest, TexturesAndClipsAreCachedUntilUnused) {
  root.Write("T.png", Png(1, 1, 4, {1, 2, 3, 4}));
  root.Write("C.wav", Riff(Chunk("fmt ", Format(1, 1, 8000, 8)) + Chunk("data", "ab")));
  auto texture = resources.LoadTexture("T");
  auto clip = resources.LoadClip("C");
  EXPECT_EQ(resources.LoadTexture("T"), texture);
  EXPECT_EQ(resources.LoadClip("C"), clip);

  // The new image is 2 wide, so the width tells which file was read: 1 while texture is held, 2
  // once it is released and unloaded.
  root.Write("T.png", Png(2, 1, 4, {1, 2, 3, 4, 5, 6, 7, 8}));
  resources.UnloadUnusedAssets();
  EXPECT_EQ(resources.LoadTexture("T")->width, 1);
  texture.reset();
  clip.reset();
  resources.UnloadUnusedAssets();
  EXPECT_EQ(resources.LoadTexture("T")->width, 2);

  // The first path leaves the root. The second names a file that exists, but paths are given
  // without their extension.
  for (const std::string& path : {std::string("../T"), std::string("T.png")}) {
    EXPECT_THROW(resources.LoadTexture(path), ResourceError);
    EXPECT_THROW(resources.LoadClip(path), ResourceError);
  }
  try {
    resources.LoadClip("AudioClips/Win");
    ADD_FAILURE() << "no error";
  } catch (const ResourceError& error) {
    EXPECT_EQ(std::string(error.what()), "AudioClips/Win.wav: no such file in " + root.Path().string());
  }
}

}  // namespace
}  // namespace pellora
