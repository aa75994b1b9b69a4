/*
 * Plays each clip as an OpenAL source and buffer pair, on one device and context held for the
 * backend's lifetime. Each playable clip first makes that context current and frees the voices
 * that have ended, then starts its own. Nothing runs in between, so finished voices stay in the
 * list until the next such clip or the destructor.
 */
#include "platform/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/resources/audio_clip.h"

namespace pellora {
namespace {

ALenum FormatOf(const AudioClip& clip) {
  if (clip.channels == 1) return clip.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  return clip.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

// Admits only what FormatOf can name; the size cap keeps the later cast to ALsizei in range.
bool Playable(const AudioClip& clip) {
  return (clip.channels == 1 || clip.channels == 2) && (clip.bitsPerSample == 8 || clip.bitsPerSample == 16) &&
         clip.sampleRate > 0 && !clip.samples.empty() && clip.samples.size() <= static_cast<std::size_t>(INT_MAX);
}

}  // namespace

struct OpenAlBackend::Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

OpenAlBackend::OpenAlBackend(std::unique_ptr<Output> output) : output_(std::move(output)) {}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    // The context goes before its device, because OpenAL does not close a device that still has
    // one.
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::make_unique<Output>(Output{device, context})));
}

OpenAlBackend::~OpenAlBackend() {
  // Sources and buffers are deleted in the current context, so it must be this one while the
  // voices are freed.
  alcMakeContextCurrent(output_->context);
  for (const Voice& voice : voices_) Free(voice);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(output_->context);
  alcCloseDevice(output_->device);
}

void OpenAlBackend::Free(const Voice& voice) {
  alSourceStop(voice.source);
  // The source goes first: OpenAL refuses to delete a buffer still attached to one.
  alDeleteSources(1, &voice.source);
  alDeleteBuffers(1, &voice.buffer);
}

void OpenAlBackend::ReclaimFinished() {
  std::erase_if(voices_, [](const Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return false;
    Free(voice);
    return true;
  });
}

bool OpenAlBackend::PlayOneShot(const AudioClip& clip, std::string_view, float volume) {
  if (!Playable(clip)) return false;
  alcMakeContextCurrent(output_->context);
  ReclaimFinished();
  // Discards any older error, so the checks below see only this clip's calls.
  alGetError();

  Voice voice;
  alGenBuffers(1, &voice.buffer);
  if (alGetError() != AL_NO_ERROR) return false;
  alGenSources(1, &voice.source);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &voice.buffer);
    return false;
  }
  alBufferData(voice.buffer, FormatOf(clip), clip.samples.data(), static_cast<ALsizei>(clip.samples.size()),
               clip.sampleRate);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(voice.buffer));
  // A one-shot sounds the same wherever the listener is.
  alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(voice.source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  alSourcePlay(voice.source);
  // Covers every call since the source was made, as OpenAL holds an error until it is read.
  if (alGetError() != AL_NO_ERROR) {
    Free(voice);
    return false;
  }
  voices_.push_back(voice);
  return true;
}

}  // namespace pellora
