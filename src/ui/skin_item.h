#pragma once

#include <memory>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/skin_data.h"

namespace pellora {

class GameObject;

// One skin of the skin panel: its picture, a lock over it while locked, and a button that
// makes it the ball's skin.
class SkinItem : public Component {
 public:
  static constexpr const char* PicturePrefix = "SkinUIImages/Skin_";

  void OnCreated() override;
  void Init(std::shared_ptr<SkinData> skinData);
  void OnShow();
  void OnUnlocked();
  void OnSelected();

  std::shared_ptr<SkinData> data;
  Ref<Button> mBtn;
  Ref<GameObject> lockedImage;
  Ref<Image> image_SkinDisplay;
};

}  // namespace pellora
