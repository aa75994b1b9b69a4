#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/recent_items.h"

namespace pellora {

class Log;
struct AudioClip;

// The app's one sound output, owned by the engine. The device is opened when the first clip
// plays; when none opens, a silent backend takes over and the log says so once.
class AudioPlayer {
 public:
  // Opens the preferred backend; nullptr when it cannot.
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;

  // Opens the default sound device through OpenAL.
  explicit AudioPlayer(Log& log);
  AudioPlayer(Log& log, Opener opener);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // A host that knows it has no sound device sets the silent backend itself.
  void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
  // Opens it first if no clip has played yet.
  AudioBackend& Backend();

  void PlayOneShot(const AudioClip& clip, std::string_view name, float volume);

  // Far more than a script's commands play between two looks (a swipe plays a few).
  static constexpr std::size_t KeptClips = 1024;

  // Names of the clips played since the last call that are still kept, for readers that poll.
  RecentItems<std::string>::Taken TakePlayed() { return played_.TakeNew(); }

 private:
  Log& log_;
  Opener opener_;
  std::unique_ptr<AudioBackend> backend_;
  RecentItems<std::string> played_{KeptClips};
};

}  // namespace pellora
