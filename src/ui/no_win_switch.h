#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellora {

// On the start panel: turns the "No way to win from here" notice on and off. The label says
// which it is whenever the panel shows.
class NoWinSwitch : public Component {
 public:
  void OnCreated() override;
  void OnShown() override;
  void OnClickBtnNoWin();

  Ref<Button> btn_NoWin;
  Ref<Text> text_State;

 private:
  void ShowState();
};

}  // namespace pellora
