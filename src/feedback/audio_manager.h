#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/engine_service.h"

namespace pellora {

struct AudioClip;
class AudioSource;

// What the sound effects keep for one run of the app: sound on, no player until the first clip.
class AudioService : public EngineService {
 public:
  void Update() override {}

  bool hasSound = true;
  Ref<AudioSource> audioSource;
  // The few clips the game plays again and again, decoded once: held here, a level's load
  // does not unload them with the assets nobody holds.
  std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>> clips;
};

// The game's sound effects, behind the player's sound switch, on the current engine's
// AudioService (one is installed on first use where the app installed none).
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
