#include "platform/render/ui_view.h"

#include <algorithm>

#include "platform/resources/resource_error.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

struct Walk {
  const UiRoot& root;
  std::vector<UiQuad>& quads;
  std::set<std::string>& reported;
  Log& log;
};

// A point of `object`'s local space on the screen.
Vector3 ToScreen(const Walk& walk, const GameObject& object, Vector3 local) {
  const GameObject& rootObject = walk.root.gameObject();
  for (const GameObject* at = &object; at != &rootObject && at != nullptr; at = at->Parent()) {
    local = LocalToParent(*at, local);
  }
  return walk.root.LocalToScreen(local);
}

std::array<Vector3, 4> Corners(const Walk& walk, const GameObject& object) {
  const Rect r = LocalRect(object);
  return {ToScreen(walk, object, {r.xMin, r.yMin, 0.0f}), ToScreen(walk, object, {r.xMax, r.yMin, 0.0f}),
          ToScreen(walk, object, {r.xMax, r.yMax, 0.0f}), ToScreen(walk, object, {r.xMin, r.yMax, 0.0f})};
}

ScreenBox Bounds(const std::array<Vector3, 4>& corners) {
  ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vector3& c : corners) {
    box.xMin = std::min(box.xMin, c.x);
    box.yMin = std::min(box.yMin, c.y);
    box.xMax = std::max(box.xMax, c.x);
    box.yMax = std::max(box.yMax, c.y);
  }
  return box;
}

ScreenBox Intersect(const ScreenBox& a, const ScreenBox& b) {
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

void Collect(const Walk& walk, GameObject& object, std::optional<ScreenBox> clip) {
  if (!object.ActiveSelf() || object.MarkedForDestroy()) return;
  // A root further down draws in its own turn.
  if (&object != &walk.root.gameObject() && object.GetComponent<UiRoot>() != nullptr) return;
  if (auto* image = object.GetComponent<Image>(); image != nullptr && image->color.a > 0.0f) {
    UiQuad quad{Corners(walk, object), nullptr, image->color, clip};
    try {
      quad.texture = image->Picture();
      walk.quads.push_back(std::move(quad));
    } catch (const ResourceError& error) {
      if (walk.reported.insert(image->sprite).second) walk.log.Write(std::string("Image not drawn: ") + error.what());
    }
  }
  if (object.GetComponent<ScrollView>() != nullptr) {
    const ScreenBox window = Bounds(Corners(walk, object));
    clip = clip ? Intersect(*clip, window) : window;
  }
  for (const auto& child : object.Children()) Collect(walk, *child, clip);
}

}  // namespace

std::vector<UiQuad> BuildUiView(Engine& engine, std::set<std::string>& reported) {
  std::vector<UiRoot*> roots = engine.FindObjectsOfType<UiRoot>();
  std::stable_sort(roots.begin(), roots.end(),
                   [](const UiRoot* a, const UiRoot* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiQuad> quads;
  for (UiRoot* root : roots) {
    const Walk walk{*root, quads, reported, engine.GetLog()};
    Collect(walk, root->gameObject(), std::nullopt);
  }
  return quads;
}

}  // namespace pellora
