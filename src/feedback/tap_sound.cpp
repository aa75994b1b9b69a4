#include "feedback/tap_sound.h"

#include "feedback/audio_manager.h"
#include "platform/core/event.h"
#include "platform/scene/engine.h"

namespace pellora {

void TapSound::OnCreated() { engine().ButtonClicked().Subscribe(this, &TapSound::OnButtonClicked); }

void TapSound::OnDestroyed() { engine().ButtonClicked().Unsubscribe(this, &TapSound::OnButtonClicked); }

void TapSound::OnButtonClicked() { AudioManager::PlayAudio(Clip); }

}  // namespace pellora
