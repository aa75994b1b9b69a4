// The baked clips as the game loads them: the format every host plays, and the shape that
// makes each sound like its moment.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/audio_clip.h"
#include "platform/resources/resources.h"

namespace pellora {
namespace {

// The rate the clips are shipped at.
constexpr double Rate = 22050.0;

// Turns 16-bit little-endian samples into values from -1 up to just under 1. The low byte comes
// first: 0x00 0x40 is 16384, which gives 0.5, and 0x00 0xC0 gives -0.5. A lone byte at the end is
// ignored.
std::vector<double> Mono(const AudioClip& clip) {
  std::vector<double> out;
  for (std::size_t i = 0; i + 1 < clip.samples.size(); i += 2) {
    out.push_back(static_cast<std::int16_t>(clip.samples[i] | clip.samples[i + 1] << 8) / 32768.0);
  }
  return out;
}

// Sums the squared samples between two times in seconds. The end is cut to the clip's length, so a
// time past it means up to the end.
double Energy(const std::vector<double>& s, double from, double to) {
  double sum = 0.0;
  for (auto i = static_cast<std::size_t>(from * Rate); i < std::min(s.size(), static_cast<std::size_t>(to * Rate));
       ++i) {
    sum += s[i] * s[i];
  }
  return sum;
}

// Energy at one frequency over a stretch (the Goertzel filter).
double PowerAt(const std::vector<double>& s, double frequency, double from, double to) {
  const double w = 2.0 * std::cos(6.283185307179586 * frequency / Rate);
  double a = 0.0;
  double b = 0.0;
  for (auto i = static_cast<std::size_t>(from * Rate); i < std::min(s.size(), static_cast<std::size_t>(to * Rate));
       ++i) {
    // A resonator tuned to the frequency: a and b hold its last two values, and the samples drive
    // it up only where they contain that frequency.
    const double next = s[i] + w * a - b;
    b = a;
    a = next;
  }
  // This is the squared magnitude and it is not divided by the length, so only results over
  // equally long stretches can be compared.
  return a * a + b * b - w * a * b;
}

// Crossings of zero per second: a rough pitch for a clip of one partial.
double CrossingRate(const std::vector<double>& s, double from, double to) {
  int crossings = 0;
  const auto first = static_cast<std::size_t>(from * Rate);
  const auto last = std::min(s.size(), static_cast<std::size_t>(to * Rate));
  // Zero counts as positive, so pure silence has no crossings. A steady tone crosses twice per
  // cycle, so 440 Hz gives about 880; the tests compare rates with each other and not with a
  // pitch.
  for (std::size_t i = first + 1; i < last; ++i) crossings += (s[i - 1] < 0.0) != (s[i] < 0.0) ? 1 : 0;
  return crossings / (to - from);
}

class ClipsTest : public ::testing::Test {
 protected:
  // The format is checked on every load because the helpers depend on it: Mono reads each pair of
  // bytes as the next moment in time, and the times in seconds are turned into indexes with Rate.
  std::vector<double> Load(const std::string& name) {
    const auto clip = resources_.LoadClip("AudioClips/" + name);
    EXPECT_EQ(clip->channels, 1) << name;
    EXPECT_EQ(clip->sampleRate, static_cast<int>(Rate)) << name;
    EXPECT_EQ(clip->bitsPerSample, 16) << name;
    return Mono(*clip);
  }

  Resources resources_{PELLORA_RESOURCE_DIR};
};

TEST_F(ClipsTest, EachClipIsLoudShortAndEndsInSilence) {
  struct Case {
    std::string name;
    double minSeconds;
    double maxSeconds;
  };
  for (const Case& c : std::vector<Case>{{"BallHit", 0.05, 0.2}, {"HoleGoal", 0.2, 0.6}, {"Win", 0.6, 1.5}}) {
    const std::vector<double> s = Load(c.name);
    const double seconds = static_cast<double>(s.size()) / Rate;
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.8, 0.01) << c.name;
    // A last sample far from zero would be heard as a click when playback stops. The limit allows
    // about 32 of the 32768 steps.
    EXPECT_LT(std::fabs(s.back()), 0.001) << c.name << " ends on a step";
  }
}

TEST_F(ClipsTest, BallHitIsAClickWhoseEnergyIsAllInItsFirstMoments) {
  const std::vector<double> s = Load("BallHit");
  // BallHit is at most 0.2 seconds long, so the stretch to 1.0 covers the whole clip. The first
  // 0.04 seconds, 882 samples, must hold over 95 percent of its energy.
  EXPECT_GT(Energy(s, 0.0, 0.04), 0.95 * Energy(s, 0.0, 1.0));
}

TEST_F(ClipsTest, HoleGoalFallsInPitch) {
  const std::vector<double> s = Load("HoleGoal");
  EXPECT_GT(CrossingRate(s, 0.0, 0.03), 2.0 * CrossingRate(s, 0.08, 0.13));
}

TEST_F(ClipsTest, WinRisesFromC5ToC6) {
  const std::vector<double> s = Load("Win");
  constexpr double C5 = 523.25;
  constexpr double C6 = 1046.50;
  // A factor of 4 in power is a factor of 2 in amplitude. Both notes are measured over the same
  // stretch, first near the start and then near the end, where their order must be reversed.
  EXPECT_GT(PowerAt(s, C5, 0.0, 0.08), 4.0 * PowerAt(s, C6, 0.0, 0.08));
  EXPECT_GT(PowerAt(s, C6, 0.35, 0.6), 4.0 * PowerAt(s, C5, 0.35, 0.6));
}

// The cues a player hears often or at a bad moment: quieter than the board's sounds, and short.
TEST_F(ClipsTest, TheSoftCuesAreQuietShortAndEndInSilence) {
  struct Case {
    std::string name;
    double maxSeconds;
  };
  for (const Case& c : std::vector<Case>{{"Tap", 0.08}, {"Refuse", 0.3}, {"Lose", 0.6}}) {
    const std::vector<double> s = Load(c.name);
    EXPECT_LE(static_cast<double>(s.size()) / Rate, c.maxSeconds) << c.name;
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3) << c.name;
    // The ceiling stays clearly below the 0.8 peak required of the board's sounds, and the floor
    // keeps the cue audible.
    EXPECT_LT(peak, 0.7) << c.name;
    EXPECT_LT(std::fabs(s.back()), 0.002) << c.name << " ends on a step";
  }
}

TEST_F(ClipsTest, RefuseAndLoseStepDown) {
  const std::vector<double> refuse = Load("Refuse");
  // The two stretches leave a gap between them, so that neither takes in the change from the
  // higher note to the lower.
  EXPECT_GT(CrossingRate(refuse, 0.005, 0.07), 1.1 * CrossingRate(refuse, 0.09, 0.16));
  const std::vector<double> lose = Load("Lose");
  EXPECT_GT(CrossingRate(lose, 0.005, 0.09), 1.3 * CrossingRate(lose, 0.22, 0.35));
}

}  // namespace
}  // namespace pellora
