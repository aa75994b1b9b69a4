#pragma once

#include <string_view>

namespace pellora {

struct AudioClip;

// Where one-shot clips end up: a sound device or nowhere. A clip that is still playing is
// never cut off by the next one.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // `volume` 0 to 1. False when the clip could not be started.
  virtual bool PlayOneShot(const AudioClip& clip, std::string_view name, float volume) = 0;
};

}  // namespace pellora
