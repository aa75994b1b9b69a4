/*
 * Gives the registry a name for each panel component and, under that name, the members that can be
 * filled from outside. Each field name is spelled like its member, and the pointer to member
 * beside it carries the type. The calls do not depend on one another; they only describe types and
 * build no panel.
 */
#include "ui/panel_component_types.h"

#include "platform/resources/component_registry.h"
#include "ui/ad_not_loded_panel.h"
#include "ui/level_error_panel.h"
#include "ui/level_finish_panel.h"
#include "ui/main_panel.h"
#include "ui/panel_transition.h"
#include "ui/restart_panel.h"
#include "ui/start_panel.h"

namespace pellora {

void RegisterPanelComponents(ComponentRegistry& registry) {
  // rewardType is public too but has no field: it is set when hint or skip is clicked and read
  // when the reward arrives.
  registry.Register<MainPanel>("MainPanel")
      .Field("btn_Restart", &MainPanel::btn_Restart)
      .Field("btn_Pause", &MainPanel::btn_Pause)
      .Field("btn_Hint", &MainPanel::btn_Hint)
      .Field("btn_Skip", &MainPanel::btn_Skip)
      .Field("btn_Undo", &MainPanel::btn_Undo)
      .Field("btn_Skin", &MainPanel::btn_Skin)
      .Field("text_Level", &MainPanel::text_Level);
  registry.Register<StartPanel>("StartPanel")
      .Field("btn_Vibrate", &StartPanel::btn_Vibrate)
      .Field("vibrateImage", &StartPanel::vibrateImage)
      .Field("notVibrateImage", &StartPanel::notVibrateImage)
      .Field("btn_Sound", &StartPanel::btn_Sound)
      .Field("soundImage", &StartPanel::soundImage)
      .Field("notSoundImage", &StartPanel::notSoundImage)
      .Field("btn_Motion", &StartPanel::btn_Motion)
      .Field("motionImage", &StartPanel::motionImage)
      .Field("notMotionImage", &StartPanel::notMotionImage)
      .Field("btn_TapToStart", &StartPanel::btn_TapToStart);
  // The two result texts and coinsFrom are optional on the panel. The picture prefix and the words
  // of praise are constants of the class, so they are not fields.
  registry.Register<LevelFinishPanel>("LevelFinishPanel")
      .Field("btn_NextLevel", &LevelFinishPanel::btn_NextLevel)
      .Field("image_Emoji", &LevelFinishPanel::image_Emoji)
      .Field("text_Congratulations", &LevelFinishPanel::text_Congratulations)
      .Field("text_LevelDone", &LevelFinishPanel::text_LevelDone)
      .Field("text_CoinsWon", &LevelFinishPanel::text_CoinsWon)
      .Field("coinsFrom", &LevelFinishPanel::coinsFrom);
  // The panel checks each of these references before using it, so a layout may leave one out and
  // lose just that control or text.
  registry.Register<RestartPanel>("RestartPanel")
      .Field("btn_Restart", &RestartPanel::btn_Restart)
      .Field("image_Emoji", &RestartPanel::image_Emoji)
      .Field("text_Fail", &RestartPanel::text_Fail)
      .Field("text_Reason", &RestartPanel::text_Reason)
      .Field("btn_WatchAd", &RestartPanel::btn_WatchAd);
  // The card is the one thing to name: the group and the backdrop are looked up on the panel's own
  // object each time it is shown.
  registry.Register<PanelTransition>("PanelTransition").Field("card", &PanelTransition::card);
  registry.Register<AdNotLodedPanel>("AdNotLodedPanel")
      .Field("btn_Return", &AdNotLodedPanel::btn_Return)
      .Field("btn_OK", &AdNotLodedPanel::btn_OK);
  registry.Register<LevelErrorPanel>("LevelErrorPanel")
      .Field("text_Message", &LevelErrorPanel::text_Message)
      .Field("btn_PlayOn", &LevelErrorPanel::btn_PlayOn);
}

}  // namespace pellora
