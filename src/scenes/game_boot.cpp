#include "scenes/game_boot.h"

#include <utility>

#include "feedback/audio_manager.h"
#include "feedback/easy_vibro.h"
#include "feedback/vibrate_manager.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "scenes/component_types.h"

namespace pellora {

void BootGame(Engine& engine, GameBoot boot) {
  // The game's own state per run of the app; a host may have used one before the boot.
  engine.FindOrInstall<AudioService>();
  engine.FindOrInstall<VibrateService>();
  engine.FindOrInstall<EasyVibroService>();
  engine.FindOrInstall<SkinDataService>();
  engine.FindOrInstall<PlayerDataService>();
  if (boot.services) InstallGameServices(engine, std::move(*boot.services));
  RegisterGameComponents(engine.GetResources().Registry());
  RegisterGameScenes(engine.Scenes(), boot.splash);
  if (boot.beforeFirstScene) boot.beforeFirstScene(engine);
  // The player data reads the settings store on first use, so only once the store is in place.
  if (boot.curLevel) PlayerData::GetInstance().SetCurLevel(*boot.curLevel);
  engine.Scenes().LoadSceneNow(boot.firstScene);
}

}  // namespace pellora
