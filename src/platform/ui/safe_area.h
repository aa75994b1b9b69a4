#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/core/vector3.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"

namespace pellora {

class RectTransform;
class UiRoot;

// Keeps its object's rectangle on the part of the screen that no notch, rounded corner or
// home bar covers, so controls anchored to its edges stay in reach on every phone. Its parent
// must cover the whole UI root, as the panels do. The rectangle is settled when the object
// starts and again just before each frame is drawn, so a rotation or a new window size is
// followed at once.
class SafeArea : public Component {
 public:
  void OnStart() override;

 private:
  // What the rectangle was worked out for: the root's rectangles follow the screen alone.
  struct Placed {
    int width = 0;
    int height = 0;
    SafeInsets insets;

    bool operator==(const Placed&) const = default;
  };

  void BeforeDraw();
  // The UI root above and the object's own rectangle, looked for again only when the engine's
  // active components change, which a move in the hierarchy or a component added does: the
  // search casts every component on the way up, each frame, for every panel.
  const UiRoot* Root();

  Subscription beforeDraw_;
  Ref<UiRoot> root_;
  Ref<RectTransform> rect_;
  // The active components' version the root was looked for at; none before the first look.
  std::optional<std::uint64_t> rootFoundAt_;
  std::optional<Placed> placed_;
  Vector3 size_;
  Vector3 centre_;
};

}  // namespace pellora
