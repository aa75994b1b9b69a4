/*
 * Sends clips to a single backend, opened when first needed and then kept. If opening fails, the
 * silent backend takes its place, so the log line is written once and later clips do not try the
 * device again. Only clips the backend accepted enter the list that TakePlayed reads.
 */
#include "platform/audio/audio_player.h"

#include <utility>

#include "platform/audio/openal_backend.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/log.h"

namespace pellora {

AudioPlayer::AudioPlayer(Log& log)
    : AudioPlayer(log, []() -> std::unique_ptr<AudioBackend> { return OpenAlBackend::Open(); }) {}

AudioPlayer::AudioPlayer(Log& log, Opener opener) : log_(log), opener_(std::move(opener)) {}

AudioPlayer::~AudioPlayer() = default;

AudioBackend& AudioPlayer::Backend() {
  if (!backend_) {
    backend_ = opener_();
    if (!backend_) {
      log_.Write("Audio: no sound device could be opened; clips are recorded, not heard");
      backend_ = std::make_unique<SilentBackend>();
    }
  }
  return *backend_;
}

void AudioPlayer::PlayOneShot(const AudioClip& clip, std::string_view name, float volume) {
  if (!Backend().PlayOneShot(clip, name, volume)) {
    log_.Write("Audio: could not play " + std::string(name));
    return;
  }
  played_.Add(std::string(name));
}

}  // namespace pellora
