#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace pellora {

// The default sound device through OpenAL. Every one-shot gets a source and a buffer of its
// own, reclaimed once it has played to the end, so clips overlap freely.
class OpenAlBackend : public AudioBackend {
 public:
  // Nullptr when no device opens, as on a machine without a sound card.
  static std::unique_ptr<OpenAlBackend> Open();
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  bool PlayOneShot(const AudioClip& clip, std::string_view name, float volume) override;

  // Clips started and not yet reclaimed.
  std::size_t VoiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    unsigned source = 0;
    unsigned buffer = 0;
  };

  // The device and its context, in OpenAL's own types, which this header keeps out.
  struct Output;

  explicit OpenAlBackend(std::unique_ptr<Output> output);
  void ReclaimFinished();
  static void Free(const Voice& voice);

  std::unique_ptr<Output> output_;
  std::vector<Voice> voices_;
};

}  // namespace pellora
