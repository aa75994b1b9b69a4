#pragma once

#include <memory>

#include "ads/ad_element.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_manager.h"

namespace pellora {

class GameObject;

// The start-up splash that loads the game scene in the background, tries the native-splash
// placement, and lets the game in after eight seconds or at once when that ad fails to load.
class NativeSplash : public Component {
 public:
  void OnStart() override;

  void BeginGame();
  void AdNativeSplash_EventAdFailedToLoad(AdElement& ad);
  void AdNativeSplash_EventAdImpression(AdElement& ad);
  void AdNativeSplash_EventClickEnterApp(AdElement& ad);

  Ref<GameObject> whiteBlock;
  // The scene it lets the player into; the scene template names it.
  int gameScene = -1;

 private:
  Routine LoadGame();

  Ref<AdElement> adNativeSplash;
  // The ad service keeps the element after the splash has gone.
  Subscription failedToLoad_;
  Subscription impression_;
  std::shared_ptr<AsyncSceneLoad> loadScene;
};

}  // namespace pellora
