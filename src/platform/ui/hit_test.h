#pragma once

#include "platform/core/vector3.h"

namespace pellora {

class GameObject;
class UiRoot;

// The top-most shown object under `root` whose raycast-target graphic covers the screen
// position, or null. Later siblings lie above earlier ones and children above their parent; a
// scroll view's content is hit only inside the view.
GameObject* HitTest(UiRoot& root, Vector3 screenPixels);

}  // namespace pellora
