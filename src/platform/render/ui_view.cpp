/*
 * Turns the trees of UI objects into one flat list of quads in screen pixels, in the order they
 * are to be drawn. Build sorts the roots and walks each tree with Collect, which places every
 * child from its parent's placement, passes clip window and fading down, and appends the quads of
 * images, texts and particles. The font is loaded at the first Build and kept, and failed sprites
 * are remembered between builds so that each is logged once. CoveringQuad then searches such a
 * list for a quad that hides those before it.
 */
#include "platform/render/ui_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"
#include "platform/render/text_layout.h"
#include "platform/resources/resource_error.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_particles.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

// What stays the same through the walk of one root. It refers to Build's locals and the view's
// members, so it must not outlive the Build call.
struct Walk {
  const UiRoot& root;
  std::vector<UiQuad>& quads;
  std::set<std::string>& reported;
  Log& log;
  // Null when texts cannot be drawn.
  const Font* font;
};

// Where an object's local space lies on the screen: screen = origin + x * xAxis + y * yAxis.
// Carried down the tree, so each object is placed once from its parent's placement.
struct Placement {
  Vector3 origin;
  // The screen offset, in pixels, of one local unit along each side; scale and rotation are both
  // contained in the two axes.
  Vector3 xAxis;
  Vector3 yAxis;
  // The object's own rectangle, which its children are anchored in.
  Rect rect;

  Vector3 ToScreen(Vector3 local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

Placement RootPlacement(const UiRoot& root) {
  const float scale = root.ScaleFactor();
  return {root.LocalToScreen({}), {scale, 0.0f, 0.0f}, {0.0f, scale, 0.0f}, LocalRect(root.gameObject())};
}

// The child's scaled and turned axes are expressed in the parent's, so scales multiply down the
// tree: a scale of 3 under a parent at 2 pixels per unit gives 6. The origin is the child's pivot,
// and only the x and y of the turned axes count, so a turn out of the screen's plane merely
// foreshortens.
Placement ChildPlacement(const Placement& parent, const GameObject& child) {
  const Transform& t = child.transform();
  const Vector3 scale = t.LocalScale();
  const Vector3 x = t.LocalRotation() * Vector3{scale.x, 0.0f, 0.0f};
  const Vector3 y = t.LocalRotation() * Vector3{0.0f, scale.y, 0.0f};
  const Vector3 pivot = PivotInParentRect(child, parent.rect);
  return {parent.ToScreen(pivot), parent.xAxis * x.x + parent.yAxis * x.y, parent.xAxis * y.x + parent.yAxis * y.y,
          LocalRectIn(child, parent.rect)};
}

// Runs bottom-left, bottom-right, top-right, top-left in local space. CollectImage measures the
// bottom side from the first two, and Covers compares neighbours, so both depend on this order.
std::array<Vector3, 4> Corners(const Placement& at, const Rect& r) {
  return {at.ToScreen({r.xMin, r.yMin, 0.0f}), at.ToScreen({r.xMax, r.yMin, 0.0f}), at.ToScreen({r.xMax, r.yMax, 0.0f}),
          at.ToScreen({r.xMin, r.yMax, 0.0f})};
}

// The upright box around the corners; for a turned rectangle it is larger than the rectangle
// itself.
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

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What an object's walk carries down to its children: the scroll view window it lies in and
// the fading of the groups above it.
struct Inherited {
  // Empty means no scroll view lies above, so nothing is clipped.
  std::optional<ScreenBox> clip;
  float alpha = 1.0f;
};

// The colour a graphic shows with: its own, tinted as the button on its object looks now, and
// faded with the groups it lies in.
Color Shown(const GameObject& object, Color color, float alpha) {
  color.a *= alpha;
  const auto* button = object.GetComponent<Button>();
  if (button == nullptr) return color;
  switch (button->Look()) {
    case ButtonLook::Pressed:
      return Times(color, PressedTint);
    case ButtonLook::Disabled:
      return Times(color, DisabledTint);
    case ButtonLook::Normal:
      break;
  }
  return color;
}

void CollectImage(const Walk& walk, GameObject& object, const Placement& at, const Inherited& from) {
  auto* image = object.GetComponent<Image>();
  if (image == nullptr || image->color.a <= 0.0f) return;
  UiQuad quad;
  const Rect& rect = at.rect;
  quad.corners = Corners(at, rect);
  quad.color = Shown(object, image->color, from.alpha);
  quad.clip = from.clip;
  // Radius and softness are given in local units but drawn in pixels. The scale is the bottom
  // side's length on the screen over its local width: 250 pixels for 100 units turns a radius of 8
  // into 20. A rectangle without width skips the division and keeps the quad's defaults.
  if (rect.Width() > 0.0f) {
    const float pixelsPerUnit =
        std::hypot(quad.corners[1].x - quad.corners[0].x, quad.corners[1].y - quad.corners[0].y) / rect.Width();
    quad.cornerRadius = image->cornerRadius * pixelsPerUnit;
    quad.softness = image->softness * pixelsPerUnit;
  }
  // The quad is added only after its picture was obtained, so a failed image leaves no quad behind
  // and the rest of the walk goes on.
  try {
    quad.texture = image->Picture();
    walk.quads.push_back(std::move(quad));
  } catch (const ResourceError& error) {
    // The insert succeeds only for a sprite not seen before, which keeps a missing picture from
    // filling the log every frame.
    if (walk.reported.insert(image->sprite).second) walk.log.Write(std::string("Image not drawn: ") + error.what());
  }
}

void CollectText(const Walk& walk, GameObject& object, const Placement& at, const Inherited& from) {
  const auto* text = object.GetComponent<Text>();
  if (text == nullptr || text->color.a <= 0.0f || text->text.empty() || walk.font == nullptr) return;
  const Color color = Shown(object, text->color, from.alpha);
  for (const PlacedGlyph& glyph :
       LayoutText(*walk.font, text->text, static_cast<float>(text->fontSize), at.rect, text->alignment)) {
    // Every glyph is its own quad on the shared atlas, placed with the text's axes so that it
    // turns and scales with the object.
    walk.quads.push_back({Corners(at, glyph.box), walk.font->atlas, color, glyph.uv, true, from.clip});
  }
}

// Each piece is a rectangle of its own size, turned and scaled about its centre.
void CollectParticles(const Walk& walk, const GameObject& object, const Placement& at, const Inherited& from) {
  const auto* particles = object.GetComponent<UiParticles>();
  if (particles == nullptr) return;
  for (const UiParticles::Piece& piece : particles->Pieces()) {
    const Vector3 scale = particles->ScaleOf(piece);
    const float radians = piece.angle * std::numbers::pi_v<float> / 180.0f;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // The axes are turned before they are scaled, so the scale follows the piece's own sides. At
    // 90 degrees its x axis becomes the object's y axis, and its y axis the object's x axis
    // reversed.
    const Placement turned{at.ToScreen(piece.position),
                           (at.xAxis * cos + at.yAxis * sin) * scale.x,
                           (at.yAxis * cos - at.xAxis * sin) * scale.y,
                           {}};
    const Vector3 half = piece.size * 0.5f;
    UiQuad quad;
    quad.corners = Corners(turned, {-half.x, -half.y, half.x, half.y});
    quad.color = piece.color;
    quad.color.a *= from.alpha;
    quad.clip = from.clip;
    walk.quads.push_back(std::move(quad));
  }
}

// Parents come before their children and siblings keep their order, so later quads lie on top. An
// object that is skipped takes its whole subtree with it. Inherited is passed by value: what is
// changed here reaches the children but not the siblings.
void Collect(const Walk& walk, GameObject& object, const Placement& at, Inherited from) {
  if (object.MarkedForDestroy()) return;
  const auto* group = object.GetComponent<UiGroup>();
  if (!object.ActiveSelf() && (group == nullptr || !group->drawnWhileHidden)) return;
  // A root further down draws in its own turn.
  if (&object != &walk.root.gameObject() && object.GetComponent<UiRoot>() != nullptr) return;
  // Fades multiply: a group at 0.5 inside another at 0.5 shows at 0.25.
  if (group != nullptr) from.alpha *= group->alpha;
  if (from.alpha <= 0.0f) return;
  CollectImage(walk, object, at, from);
  CollectText(walk, object, at, from);
  CollectParticles(walk, object, at, from);
  // Set after the object's own graphics were collected, so the window clips only the children.
  // Nested scroll views narrow it to the part they share.
  if (object.GetComponent<ScrollView>() != nullptr) {
    const ScreenBox window = Bounds(Corners(at, at.rect));
    from.clip = from.clip ? Intersect(*from.clip, window) : window;
  }
  for (const auto& child : object.Children()) Collect(walk, *child, ChildPlacement(at, *child), from);
}

// Answers true only when the quad surely hides the whole area; texture, clip, transparency,
// rounding or softness could each let something show through.
bool Covers(const UiQuad& q, const ScreenBox& area) {
  if (q.texture || q.clip || q.color.a < 1.0f || q.cornerRadius > 0.0f || q.softness > 0.0f) return false;
  // Square to the screen: a scaled or turned quad is not known to cover its box.
  const bool square = q.corners[0].y == q.corners[1].y && q.corners[1].x == q.corners[2].x &&
                      q.corners[2].y == q.corners[3].y && q.corners[3].x == q.corners[0].x;
  const ScreenBox box = Bounds(q.corners);
  return square && box.xMin <= area.xMin && box.yMin <= area.yMin && box.xMax >= area.xMax && box.yMax >= area.yMax;
}

}  // namespace

// A failure is remembered, so loading is not tried again and is logged once; texts are then left
// out while images and particles still draw.
const Font* UiView::TextFont(Engine& engine) {
  if (font_ || fontFailed_) return font_.get();
  try {
    font_ = LoadFont(engine.GetResources(), DefaultFontPath);
  } catch (const ResourceError& error) {
    fontFailed_ = true;
    engine.GetLog().Write(std::string("Text not drawn: ") + error.what());
  }
  return font_.get();
}

std::vector<UiQuad> UiView::Build(Engine& engine) {
  std::vector<UiRoot*> roots = engine.FindObjectsOfType<UiRoot>();
  // Higher orders draw later, on top; the stable sort keeps roots of equal order as they were
  // found.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const UiRoot* a, const UiRoot* b) { return a->sortingOrder < b->sortingOrder; });
  const Font* font = TextFont(engine);
  std::vector<UiQuad> quads;
  for (UiRoot* root : roots) {
    const Walk walk{*root, quads, reported_, engine.GetLog(), font};
    Collect(walk, root->gameObject(), RootPlacement(*root), Inherited{});
  }
  return quads;
}

// Searches from the end to find the topmost covering quad; the quads before its index cannot be
// seen within the area. Nothing is returned when no quad covers it.
std::optional<std::size_t> CoveringQuad(const std::vector<UiQuad>& quads, const ScreenBox& area) {
  for (std::size_t i = quads.size(); i-- > 0;) {
    if (Covers(quads[i], area)) return i;
  }
  return std::nullopt;
}

}  // namespace pellora
