#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellora {

// Tells the player that a level cannot be played, over whatever board is left, and offers the
// way on: the nearest level after it that loads, or else the nearest before it.
class LevelErrorPanel : public Component {
 public:
  // The UI root's child of that name; it has no Panel value.
  static constexpr const char* PanelName = "LevelErrorPanel";

  void OnCreated() override;
  // Opens the panel about level template `level`.
  void ShowFor(int level);
  void OnClickBtnPlayOn();

  Ref<Text> text_Message;
  Ref<Button> btn_PlayOn;

 private:
  int brokenLevel_ = 0;
};

}  // namespace pellora
