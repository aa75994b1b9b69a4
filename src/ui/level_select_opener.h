#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"

namespace pellora {

// On the start panel: the button that opens the level list, the UI root's child "LevelSelectPanel".
class LevelSelectOpener : public Component {
 public:
  static constexpr const char* PanelName = "LevelSelectPanel";

  void OnCreated() override;
  void OnClickBtnLevelSelect();

  Ref<Button> btn_LevelSelect;
};

}  // namespace pellora
