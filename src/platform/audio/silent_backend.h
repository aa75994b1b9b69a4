#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/audio/audio_backend.h"
#include "platform/core/recent_items.h"

namespace pellora {

// No sound device: the clips are listed instead of being heard, the most recent kept.
class SilentBackend : public AudioBackend {
 public:
  static constexpr std::size_t KeptPlays = 1024;

  struct Play {
    std::string name;
    std::size_t frames = 0;
    float volume = 1.0f;
  };

  bool PlayOneShot(const AudioClip& clip, std::string_view name, float volume) override;

  const std::deque<Play>& Plays() const { return plays_.Items(); }

 private:
  RecentItems<Play> plays_{KeptPlays};
};

}  // namespace pellora
