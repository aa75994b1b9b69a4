#pragma once

#include "platform/core/subscription.h"
#include "platform/scene/component.h"

namespace pellora {

// Keeps its object's rectangle on the part of the screen that no notch, rounded corner or
// home bar covers, so controls anchored to its edges stay in reach on every phone. Its parent
// must cover the whole UI root, as the panels do. The rectangle is settled when the object
// starts and again just before each frame is drawn, so a rotation or a new window size is
// followed at once.
class SafeArea : public Component {
 public:
  void OnStart() override;

 private:
  void BeforeDraw();

  Subscription beforeDraw_;
};

}  // namespace pellora
