/*
 * Hands clips to the engine's audio player at the product of both volumes: 0.5 and 0.5 give 0.25.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_player.h"
#include "platform/scene/engine.h"

namespace pellora {

void AudioSource::PlayOneShot(const AudioClip& clip, std::string_view name, float volumeScale) {
  engine().Audio().PlayOneShot(clip, name, volume * volumeScale);
}

}  // namespace pellora
