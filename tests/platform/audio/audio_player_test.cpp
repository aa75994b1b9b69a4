/*
 * Drives AudioPlayer with different backends to pin down which device it uses, what it reports as
 * played and what it logs. The player gets its device from an opener function run at the first
 * clip, unless SetBackend has supplied one before. Names of accepted clips gather in the player
 * until TakePlayed hands them over, while SilentBackend keeps a record of its own that shows what
 * reached the device.
 */
#include "platform/audio/audio_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/silent_backend.h"
#include "platform/core/log.h"
#include "platform/resources/audio_clip.h"

namespace pellora {
namespace {

AudioClip Tone(std::size_t frames) {
  AudioClip clip;
  clip.sampleRate = 44100;
  // Two bytes make one frame, so Tone(200) holds 400 bytes and is recorded as 200 frames.
  clip.samples.assign(frames * 2, 0x10);
  return clip;
}

long WarningsIn(const Log& log) {
  return std::count_if(log.Lines().begin(), log.Lines().end(),
                       [](const std::string& line) { return line.find("no sound device") != std::string::npos; });
}

TEST(AudioPlayerTest, WithoutADeviceEveryClipIsRecordedAndTheLogWarnsOnce) {
  Log log;
  int opened = 0;
  AudioPlayer player(log, [&opened]() -> std::unique_ptr<AudioBackend> {
    ++opened;
    return nullptr;
  });
  EXPECT_EQ(opened, 0) << "the device opens with the first clip, not before";

  player.PlayOneShot(Tone(100), "BallHit", 1.0f);
  player.PlayOneShot(Tone(200), "HoleGoal", 0.5f);
  player.PlayOneShot(Tone(300), "Win", 1.0f);

  // A null from the opener is not retried: three clips cause one attempt and one warning, and all
  // three land in the silent backend.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(WarningsIn(log), 1);
  const auto* silent = dynamic_cast<SilentBackend*>(&player.Backend());
  ASSERT_NE(silent, nullptr);
  ASSERT_EQ(silent->Plays().size(), 3u);
  EXPECT_EQ(silent->Plays()[1].name, "HoleGoal");
  EXPECT_EQ(silent->Plays()[1].frames, 200u);
  EXPECT_FLOAT_EQ(silent->Plays()[1].volume, 0.5f);

  EXPECT_EQ(player.TakePlayed().items, (std::vector<std::string>{"BallHit", "HoleGoal", "Win"}));
  EXPECT_TRUE(player.TakePlayed().items.empty());
}

// A device that takes nothing: a clip it refuses was not played.
class RefusingBackend : public AudioBackend {
 public:
  bool PlayOneShot(const AudioClip&, std::string_view, float) override { return false; }
};

TEST(AudioPlayerTest, AClipTheDeviceRefusesIsLoggedAndNotCountedAsPlayed) {
  Log log;
  AudioPlayer player(log, [] { return std::make_unique<RefusingBackend>(); });
  player.PlayOneShot(Tone(10), "BallHit", 1.0f);
  EXPECT_TRUE(player.TakePlayed().items.empty());
  // Opening succeeded here, so the refusal is the only line and no missing device is reported.
  EXPECT_EQ(log.TakeNewLines(), (std::vector<std::string>{"Audio: could not play BallHit"}));
}

TEST(AudioPlayerTest, ABackendSetByTheHostIsUsedWithoutOpeningTheDevice) {
  Log log;
  AudioPlayer player(log, []() -> std::unique_ptr<AudioBackend> {
    ADD_FAILURE() << "the device was opened";
    return nullptr;
  });
  auto silent = std::make_unique<SilentBackend>();
  // Bound before the move: ownership passes to the player but the object stays where it is, so the
  // reference holds while the player keeps this backend.
  const SilentBackend& kept = *silent;
  player.SetBackend(std::move(silent));
  player.PlayOneShot(Tone(10), "Win", 1.0f);
  EXPECT_EQ(kept.Plays().size(), 1u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(AudioPlayerTest, ALongSessionKeepsTheMostRecentClipNamesAndCountsTheOthers) {
  Log log;
  auto silent = std::make_unique<SilentBackend>();
  const SilentBackend& device = *silent;
  AudioPlayer player(log, [] { return nullptr; });
  player.SetBackend(std::move(silent));
  const AudioClip tone = Tone(10);
  // Three clips more than the player keeps, named by index. With a limit of 5, names 0 to 7 would
  // be played, 0 to 2 dropped and 3 to 7 kept, hence "3" at the front.
  for (std::size_t i = 0; i < AudioPlayer::KeptClips + 3; ++i) player.PlayOneShot(tone, std::to_string(i), 1.0f);
  const auto taken = player.TakePlayed();
  ASSERT_EQ(taken.items.size(), AudioPlayer::KeptClips);
  EXPECT_EQ(taken.dropped, 3u);
  EXPECT_EQ(taken.items.front(), "3");
  // The device's record has its own limit, with the newest play at the back.
  EXPECT_LE(device.Plays().size(), SilentBackend::KeptPlays);
  EXPECT_EQ(device.Plays().back().name, std::to_string(AudioPlayer::KeptClips + 2));
}

TEST(AudioPlayerTest, TheDefaultDeviceOrElseSilencePlaysTheClip) {
  Log log;
  AudioPlayer player(log);
  player.PlayOneShot(Tone(441), "BallHit", 1.0f);
  player.PlayOneShot(Tone(441), "BallHit", 1.0f);
  EXPECT_EQ(player.TakePlayed().items, (std::vector<std::string>{"BallHit", "BallHit"}));
  EXPECT_LE(WarningsIn(log), 1) << "a machine without a sound card warns, once";
}

}  // namespace
}  // namespace pellora
