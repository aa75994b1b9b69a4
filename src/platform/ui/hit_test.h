#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/vector3.h"

namespace pellora {

class Engine;
class GameObject;
class UiRoot;

// The top-most shown object under `root` whose raycast-target graphic covers the screen
// position, or null. Later siblings lie above earlier ones and children above their parent; a
// scroll view's content is hit only inside the view.
GameObject* HitTest(UiRoot& root, Vector3 screenPixels);

// The UI roots in the order a press tries them: the higher sorting order first, and among
// equal orders the later root.
std::vector<Ref<UiRoot>> RootsTopFirst(const Engine& engine);

// What a press at the screen position reaches: the top-most hit of the top-most root that has
// one (a splash or a modal panel's backdrop included), or null.
GameObject* HitTestScreen(const Engine& engine, Vector3 screenPixels);

// What a tap at the centre of `object`'s rectangle reaches (`object` or a child of it, unless
// something above it takes the tap: a panel's backdrop, a splash, an ad), or null.
GameObject* HitAtCentreOf(const Engine& engine, const GameObject& object);
// The object itself or its nearest ancestor below the UI root that carries a Button, or null.
GameObject* ButtonAt(GameObject* hit);

}  // namespace pellora
