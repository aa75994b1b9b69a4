// OpenAL Soft's wave writer stands in for a sound card: everything mixed goes to a WAV file,
// so these tests hear what really came out. OpenAL reads its configuration once per process,
// before the first device opens, so each test records in a process of its own: the test binary
// started again to run that test alone, whether ctest or a person runs the whole binary.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/openal_backend.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/resource_path.h"
#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

constexpr int Rate = 44100;

AudioClip Sine(double seconds, double frequency, double amplitude) {
  AudioClip clip;
  clip.sampleRate = Rate;
  const auto frames = static_cast<std::size_t>(seconds * Rate);
  for (std::size_t i = 0; i < frames; ++i) {
    const double s = amplitude * std::sin(6.283185307179586 * frequency * static_cast<double>(i) / Rate);
    const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0)));
    clip.samples.push_back(static_cast<std::uint8_t>(value & 0xFF));
    clip.samples.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  return clip;
}

std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(k)]);
  return v;
}

// The 16-bit samples of the writer's output, all channels interleaved.
std::vector<std::int16_t> Samples(const std::string& wav) {
  std::vector<std::int16_t> out;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint32_t size = U32(wav, at + 4);
    if (wav.compare(at, 4, "data") == 0) {
      const std::size_t end = std::min(wav.size(), at + 8 + size);
      for (std::size_t i = at + 8; i + 1 < end; i += 2) {
        out.push_back(
            static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[i]) | static_cast<std::uint8_t>(wav[i + 1]) << 8));
      }
      return out;
    }
    at += 8 + size + (size % 2);
  }
  return out;
}

// How long something was audible: the 10 ms windows whose peak stands above the floor.
double SoundedSeconds(const std::vector<std::int16_t>& mono) {
  constexpr std::size_t Window = Rate / 100;
  int loud = 0;
  for (std::size_t at = 0; at < mono.size(); at += Window) {
    int peak = 0;
    for (std::size_t i = at; i < std::min(mono.size(), at + Window); ++i) peak = std::max(peak, std::abs(int{mono[i]}));
    if (peak > 1000) ++loud;
  }
  return loud * 0.01;
}

class OpenAlWaveTest : public ::testing::Test {
 protected:
  static constexpr const char* ChildVariable = "PELLORA_OPENAL_WAVE_CHILD";

  // True in the process that is to record. Elsewhere it runs this test in a new process, whose
  // result becomes this test's, and is false.
  static bool InOwnProcess() {
    if (std::getenv(ChildVariable) != nullptr) return true;
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const testing::ProcessResult run = testing::RunProgram(
        std::filesystem::read_symlink("/proc/self/exe"),
        {std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()}, "", {{ChildVariable, "1"}});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    return false;
  }

  OpenAlWaveTest() {
    std::ofstream(folder_.Path() / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = mono\n"
                                                     "sample-type = int16\nfrequency = 44100\n"
                                                     "[wave]\nfile = "
                                                  << out_.string() << "\n";
    if (const char* old = std::getenv("ALSOFT_CONF")) oldConf_ = old;
    ::setenv("ALSOFT_CONF", (folder_.Path() / "alsoft.conf").c_str(), 1);
  }
  ~OpenAlWaveTest() override {
    if (oldConf_) {
      ::setenv("ALSOFT_CONF", oldConf_->c_str(), 1);
    } else {
      ::unsetenv("ALSOFT_CONF");
    }
  }

  // Plays through a wave-writer device for `seconds` of real time; what it wrote.
  template <typename Play>
  std::vector<std::int16_t> Record(double seconds, Play&& play) {
    std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::Open();
    if (!backend) {
      ADD_FAILURE() << "the wave writer did not open; did OpenAL read its configuration earlier in this process?";
      return {};
    }
    play(*backend);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    backend.reset();
    return Samples(ReadBytes(out_));
  }

  TempFolder folder_;
  std::filesystem::path out_ = folder_.Path() / "out.wav";
  std::optional<std::string> oldConf_;
};

TEST_F(OpenAlWaveTest, TheBakedBallHitReallySounds) {
  if (!InOwnProcess()) return;
  const AudioClip clip = DecodeWav("BallHit.wav", ReadResource(PELLORA_RESOURCE_DIR, "AudioClips/BallHit", ".wav"));
  const std::vector<std::int16_t> written =
      Record(0.4, [&](OpenAlBackend& backend) { EXPECT_TRUE(backend.PlayOneShot(clip, "BallHit", 1.0f)); });
  int peak = 0;
  for (std::int16_t s : written) peak = std::max(peak, std::abs(int{s}));
  EXPECT_GT(peak, 8000) << "the clip peaks at 80% of full scale";
  EXPECT_GE(SoundedSeconds(written), 0.02);
}

TEST_F(OpenAlWaveTest, AShortClipStartedOverALongOneDoesNotCutItOff) {
  if (!InOwnProcess()) return;
  const AudioClip longClip = Sine(0.5, 330.0, 0.4);
  const AudioClip shortClip = Sine(0.1, 660.0, 0.4);
  std::size_t voices = 0;
  const std::vector<std::int16_t> written = Record(0.9, [&](OpenAlBackend& backend) {
    EXPECT_TRUE(backend.PlayOneShot(longClip, "long", 1.0f));
    EXPECT_TRUE(backend.PlayOneShot(shortClip, "short", 1.0f));
    voices = backend.VoiceCount();
  });
  EXPECT_EQ(voices, 2u);
  EXPECT_GE(SoundedSeconds(written), 0.45);
  EXPECT_LE(SoundedSeconds(written), 0.6);
}

TEST_F(OpenAlWaveTest, AFinishedClipsVoiceIsReclaimedByTheNextPlay) {
  if (!InOwnProcess()) return;
  const AudioClip blip = Sine(0.05, 440.0, 0.2);
  std::size_t voices = 0;
  Record(0.0, [&](OpenAlBackend& backend) {
    backend.PlayOneShot(blip, "first", 1.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    backend.PlayOneShot(blip, "second", 1.0f);
    voices = backend.VoiceCount();
  });
  EXPECT_EQ(voices, 1u);
}

}  // namespace
}  // namespace pellora
