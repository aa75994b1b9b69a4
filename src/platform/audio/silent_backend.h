#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace pellora {

// No sound device: every clip is kept in a list instead of being heard.
class SilentBackend : public AudioBackend {
 public:
  struct Play {
    std::string name;
    std::size_t frames = 0;
    float volume = 1.0f;
  };

  bool PlayOneShot(const AudioClip& clip, std::string_view name, float volume) override;

  const std::vector<Play>& Plays() const { return plays_; }

 private:
  std::vector<Play> plays_;
};

}  // namespace pellora
