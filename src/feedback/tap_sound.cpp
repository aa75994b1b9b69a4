/*
 * Listens for the engine's button clicks from its creation on and answers each with one clip.
 */
#include "feedback/tap_sound.h"

#include "feedback/audio_manager.h"
#include "platform/core/event.h"
#include "platform/scene/engine.h"

namespace pellora {

void TapSound::OnCreated() { buttonClicked_ = engine().ButtonClicked().Listen(this, &TapSound::OnButtonClicked); }

void TapSound::OnButtonClicked() { AudioManager::PlayAudio(Clip); }

}  // namespace pellora
