#pragma once

#include <memory>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/skin_data.h"

namespace pellora {

class GameObject;

// One skin of the skin panel: its picture, a lock over it while locked, a mark while the ball
// wears it, and a button that makes it the ball's skin. An unlock is revealed: the picture pops
// up from small as sparks fly from it (just the lock lifted under reduced motion).
class SkinItem : public Component {
 public:
  static constexpr const char* PicturePrefix = "SkinUIImages/Skin_";

  static constexpr float RevealSeconds = 0.45f;
  static constexpr float RevealStartScale = 0.3f;

  void OnCreated() override;
  // Keeps the in-use mark on the skin the ball wears, wherever it was chosen.
  void OnFrame() override;
  void Init(std::shared_ptr<SkinData> skinData);
  void OnShow();
  void OnUnlocked();
  void OnSelected();

  std::shared_ptr<SkinData> data;
  Ref<Button> mBtn;
  Ref<GameObject> lockedImage;
  Ref<Image> image_SkinDisplay;
  // Optional: shown exactly while this is the ball's skin.
  Ref<GameObject> inUseImage;

 private:
  void Reveal();
};

}  // namespace pellora
