#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellora {

class AdElement;

// The panel over the board while a level is played: its title and the restart, pause, hint,
// skip, undo and skin buttons. Hint and skip are paid for with a rewarded video.
class MainPanel : public Component {
 public:
  static constexpr const char* hintReward = "hintReward";
  static constexpr const char* skipReward = "skipReward";

  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  // Writes the title, except over a won board (see OnLevelLoaded).
  void ChangeLevel(int level);
  // The title follows the level built.
  void OnLevelLoaded();
  // Pays only for a video that this panel's own hint or skip click put on the screen.
  void GetReward(AdElement& element);

  void OnClickBtnUndo();
  void OnClickBtnHint();
  void OnClickBtnRestart();
  void OnClickBtnSkip();
  void OnClickBtnPause();
  void OnClickBtnSkin();

  Ref<Button> btn_Restart;
  Ref<Button> btn_Pause;
  Ref<Button> btn_Hint;
  Ref<Button> btn_Skip;
  Ref<Button> btn_Undo;
  Ref<Button> btn_Skin;
  Ref<Text> text_Level;
  std::string rewardType;

 private:
  void AskForVideo(const char* reward);
  void ShowTitle(int level);

  // The player data outlives the scene: a reloaded scene must not leave it calling a dead panel.
  Subscription levelChanged_;
  Subscription levelLoaded_;
  Subscription rewardListener_;
};

}  // namespace pellora
