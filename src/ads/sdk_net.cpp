#include "ads/sdk_net.h"

#include "ads/sdk_net_ad.h"
#include "analytics/sdk_net_an.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace pellora {

Ref<SdkNet> SdkNet::ins;

void SdkNet::OnCreated() {
  // The first scene entered again brings a second copy, which goes with everything on it.
  if (ins && ins.Get() != this) {
    engine().Destroy(gameObject());
    return;
  }
  ins = this;
  engine().Scenes().DontDestroyOnLoad(gameObject());
  if (SdkNetAd* service = ad.Get()) service->gameObject().SetActive(true);
  if (SdkNetAn* analytics = an.Get()) analytics->gameObject().SetActive(true);
}

}  // namespace pellora
