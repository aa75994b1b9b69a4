#pragma once

#include <string_view>

namespace pellora {

class AudioSource;

// The game's sound effects, behind the player's sound switch. Class-wide state only, fresh for
// every run of the app: sound on, no player until the first clip.
class AudioManager {
 public:
  static constexpr std::string_view ClipFolder = "AudioClips/";

  AudioManager() = delete;

  // Plays "AudioClips/<audio>" once over whatever is playing. A clip that cannot be loaded
  // is logged and skipped.
  static void PlayAudio(std::string_view audio);

  static bool HasSound();
  static void SetHasSound(bool hasSound);

  // The player on the scene object "AudioPlayer"; none before the first clip with sound on,
  // or once its scene is gone.
  static AudioSource* Player();
};

}  // namespace pellora
