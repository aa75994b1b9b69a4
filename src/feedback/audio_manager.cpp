#include "feedback/audio_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {

// The clip for `audio`, loaded on its first play; none, and logged, when it cannot be.
const AudioClip* Clip(AudioService& state, Engine& engine, std::string_view audio) {
  for (const auto& [name, clip] : state.clips) {
    if (name == audio) return clip.get();
  }
  try {
    auto clip = engine.GetResources().LoadClip(std::string(AudioManager::ClipFolder) + std::string(audio));
    return state.clips.emplace_back(std::string(audio), std::move(clip)).second.get();
  } catch (const ResourceError& error) {
    engine.GetLog().Write(std::string("AudioManager: ") + error.what());
    return nullptr;
  }
}

// A new app (as in a test that starts one after another) has a service of its own, sound on.
AudioService& State() { return Engine::Current().FindOrInstall<AudioService>(); }

}  // namespace

bool AudioManager::HasSound() { return State().hasSound; }

void AudioManager::SetHasSound(bool hasSound) { State().hasSound = hasSound; }

AudioSource* AudioManager::Player() { return State().audioSource.Get(); }

void AudioManager::PlayAudio(std::string_view audio) {
  AudioService& state = State();
  if (!state.hasSound) return;
  Engine& engine = Engine::Current();
  if (!state.audioSource) {
    GameObject& player = engine.Scenes().ActiveScene().CreateObject("AudioPlayer");
    state.audioSource = &player.AddComponent<AudioSource>();
  }
  if (const AudioClip* clip = Clip(state, engine, audio)) state.audioSource->PlayOneShot(*clip, audio);
}

}  // namespace pellora
