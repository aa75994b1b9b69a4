/*
 * Accepts every clip and records its name, length in frames and volume.
 */
#include "platform/audio/silent_backend.h"

#include "platform/resources/audio_clip.h"

namespace pellora {

bool SilentBackend::PlayOneShot(const AudioClip& clip, std::string_view name, float volume) {
  plays_.Add({std::string(name), clip.FrameCount(), volume});
  return true;
}

}  // namespace pellora
