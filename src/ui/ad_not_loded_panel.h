#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"

namespace pellora {

// Tells the player that no rewarded video is ready; both buttons close it.
class AdNotLodedPanel : public Component {
 public:
  void OnCreated() override;
  void CloseWindow();

  Ref<Button> btn_Return;
  Ref<Button> btn_OK;
};

}  // namespace pellora
