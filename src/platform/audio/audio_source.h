#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace pellora {

struct AudioClip;

// A scene object's voice: plays clips through the engine's audio player.
class AudioSource : public Component {
 public:
  // Overlaps whatever this source is already playing; `volumeScale` multiplies `volume`.
  void PlayOneShot(const AudioClip& clip, std::string_view name, float volumeScale = 1.0f);

  float volume = 1.0f;
};

}  // namespace pellora
