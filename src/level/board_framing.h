#pragma once

#include "platform/core/subscription.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"

namespace pellora {

class Level;

// Frames the camera over the board again whenever what it frames into changes: a new window
// size or rotation, the system's strips, the banner coming or going, a new level. It works
// just before the frame is drawn, after the controls have settled their places for it, so its
// object must come after the UI root in the scene.
class BoardFraming : public Component {
 public:
  void OnStart() override;

 private:
  struct Framed {
    int width = 0;
    int height = 0;
    SafeInsets insets;
    bool banner = false;
    const Level* level = nullptr;

    bool operator==(const Framed&) const = default;
  };

  void BeforeDraw();

  Subscription beforeDraw_;
  Framed framed_;
};

}  // namespace pellora
