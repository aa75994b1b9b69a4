/*
 * Builds the object trees for a full-screen sample ad and a bottom banner. Each builder assembles
 * its tree detached from the scene, a UiRoot with a SafeArea further down, using small helpers for
 * rectangles, labels, rounded images and badges. KeptRoot then gives the finished tree to the
 * active scene and marks it to outlive scene loads. The returned Refs are the caller's hold on the
 * result: nothing here counts time or handles a click.
 */
#include "platform/sdk/sample_ad_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

// Above the game's UI, the splash and the break view.
constexpr int AdSortingOrder = 1000;
// Lower than AdSortingOrder, so a full-screen ad covers a banner that is still up.
constexpr int BannerSortingOrder = 900;

// As anchors, Whole0 and Whole1 are the parent's opposite corners; with Whole0 also passed as size
// and position, the child fills its parent exactly.
constexpr Vector3 Whole0{0.0f, 0.0f, 0.0f};
constexpr Vector3 Whole1{1.0f, 1.0f, 0.0f};
constexpr Vector3 Middle{0.5f, 0.5f, 0.0f};
constexpr Color Ink{0.16f, 0.17f, 0.22f, 1.0f};
// What the sample ads advertise: a made-up game, as a real network would show someone's.
constexpr const char* SampleAdTitle = "Tiny Gardens";

// The parent owns the child, so the returned reference lasts only as long as the child does. Size
// adds to the span between the anchors: it is the full size where they coincide and a difference
// where they stretch.
GameObject& AddRect(GameObject& parent, std::string name, Vector3 anchorMin, Vector3 anchorMax, Vector3 size,
                    Vector3 position) {
  GameObject& child = parent.AddChild(std::make_unique<GameObject>(std::move(name)));
  child.transform().SetLocalPosition(position);
  auto& rect = child.AddComponent<RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.sizeDelta = size;
  return child;
}

Text& AddText(GameObject& object, std::string text, int fontSize) {
  auto& label = object.AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  // Labels stay out of pointer hits, so a press on the "X" reaches the close button beneath it.
  label.raycastTarget = false;
  return label;
}

// A radius of half the side turns a square into a disc, as with the 300-unit art and its radius of
// 150.
void Rounded(GameObject& object, Color color, float radius) {
  auto& image = object.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
}

// The small mark every ad slot carries, so nobody takes it for the game.
void AddBadge(GameObject& parent, Vector3 anchor, Vector3 position) {
  GameObject& badge = AddRect(parent, "SampleAdBadge", anchor, anchor, {96.0f, 56.0f, 0.0f}, position);
  Rounded(badge, Color{0.98f, 0.78f, 0.2f, 1.0f}, 10.0f);
  badge.GetComponent<Image>()->raycastTarget = false;
  AddText(AddRect(badge, "text_SampleAdBadge", Whole0, Whole1, Whole0, Whole0), "Ad", 30).color = Ink;
}

// Ownership moves to the scene but the objects stay where they are, so references taken while
// building remain valid after the caller's pointer is emptied.
GameObject& KeptRoot(Engine& engine, std::unique_ptr<GameObject> tree) {
  GameObject& root = engine.Scenes().ActiveScene().AddRoot(std::move(tree));
  engine.Scenes().DontDestroyOnLoad(root);
  return root;
}

}  // namespace

std::string CountdownText(double secondsLeft) {
  // The tiny subtraction absorbs rounding noise: 3.0000000001 reads "3" rather than "4", while 4.2
  // still reads "5". Negative time is raised to 0 first and reads "0".
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft) - 1e-9)));
}

SampleAdView BuildSampleAdView(Engine& engine, AdType kind, const std::string& placement) {
  auto tree = std::make_unique<GameObject>("SampleAd");
  tree->AddComponent<UiRoot>().sortingOrder = AdSortingOrder;
  GameObject& cover = AddRect(*tree, "SampleAdCover", Whole0, Whole1, Whole0, Whole0);
  cover.AddComponent<Image>().color = Color{0.1f, 0.11f, 0.15f, 1.0f};
  // The cover hangs directly under the root and spans all of it; only the card and the close
  // control sit below the SafeArea.
  GameObject& safe = AddRect(cover, "SampleAdSafe", Whole0, Whole1, Whole0, Whole0);
  safe.AddComponent<SafeArea>();

  GameObject& card = AddRect(safe, "SampleAdCard", Middle, Middle, {860.0f, 1000.0f, 0.0f}, {0.0f, 60.0f, 0.0f});
  Rounded(card, Color{0.98f, 0.97f, 0.94f, 1.0f}, 48.0f);
  GameObject& art = AddRect(card, "SampleAdArt", Middle, Middle, {300.0f, 300.0f, 0.0f}, {0.0f, 230.0f, 0.0f});
  Rounded(art, Color{0.36f, 0.72f, 0.45f, 1.0f}, 150.0f);
  GameObject& title = AddRect(card, "text_SampleAdTitle", Middle, Middle, {780.0f, 120.0f, 0.0f}, {0.0f, -20.0f, 0.0f});
  AddText(title, SampleAdTitle, 76).color = Ink;
  GameObject& pitch =
      AddRect(card, "text_SampleAdPitch", Middle, Middle, {760.0f, 120.0f, 0.0f}, {0.0f, -120.0f, 0.0f});
  AddText(pitch, kind == AdType::Rewarded ? "Watch to the end for your reward" : "Grow a garden in a minute a day", 44)
      .color = Color{0.35f, 0.37f, 0.42f, 1.0f};
  GameObject& countdown =
      AddRect(card, "text_SampleAdCountdown", Middle, Middle, {300.0f, 160.0f, 0.0f}, {0.0f, -320.0f, 0.0f});
  // Starts empty; the caller fills it through the returned Ref, with CountdownText giving the
  // wording.
  Text& countdownText = AddText(countdown, "", 110);
  countdownText.color = Ink;
  AddBadge(card, {0.0f, 1.0f, 0.0f}, {80.0f, -60.0f, 0.0f});

  // Positions are of centres: 90 units in from the top right corner, less half of 120, leaves a
  // 30-unit margin on both sides.
  GameObject& close = AddRect(safe, "btn_SampleAdClose", {1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {120.0f, 120.0f, 0.0f},
                              {-90.0f, -90.0f, 0.0f});
  Rounded(close, Color{0.92f, 0.92f, 0.94f, 1.0f}, 60.0f);
  Button& button = close.AddComponent<Button>();
  GameObject& cross = AddRect(close, "text_SampleAdClose", Whole0, Whole1, Whole0, Whole0);
  AddText(cross, "X", 64).color = Ink;

  GameObject& root = KeptRoot(engine, std::move(tree));
  // The placement is the network's own name for the slot: for the log, never for the player.
  engine.GetLog().Write(std::string("Sample ad shown: ") + NameOf(kind) + " " + placement);
  return {&root, &countdownText, &button};
}

Ref<GameObject> BuildBannerView(Engine& engine, const std::string& placement) {
  auto tree = std::make_unique<GameObject>("SampleBanner");
  tree->AddComponent<UiRoot>().sortingOrder = BannerSortingOrder;
  GameObject& safe = AddRect(*tree, "SampleBannerSafe", Whole0, Whole1, Whole0, Whole0);
  safe.AddComponent<SafeArea>();
  // Stretched across the width by its anchors; a centre at half of 160 makes the bar span 0 to 160
  // above the bottom edge.
  GameObject& bar = AddRect(safe, "SampleBannerBar", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, BannerHeight, 0.0f},
                            {0.0f, BannerHeight * 0.5f, 0.0f});
  bar.AddComponent<Image>().color = Color{0.98f, 0.97f, 0.94f, 1.0f};
  GameObject& art = AddRect(bar, "SampleBannerArt", {0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, {112.0f, 112.0f, 0.0f},
                            {150.0f, 0.0f, 0.0f});
  Rounded(art, Color{0.36f, 0.72f, 0.45f, 1.0f}, 56.0f);
  // The label takes what the art and the button leave. Width minus 460, shifted by -10, runs from
  // 220 units off the left edge to 240 off the right; the art ends at 206 and the button begins
  // 220 from the right. Changing either of them means recomputing both numbers.
  GameObject& label = AddRect(bar, "text_SampleBanner", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {-460.0f, 0.0f, 0.0f},
                              {-10.0f, 0.0f, 0.0f});
  Text& text = AddText(label, SampleAdTitle, 48);
  text.color = Ink;
  text.alignment = TextAlignment::MiddleLeft;
  GameObject& open = AddRect(bar, "SampleBannerOpen", {1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}, {180.0f, 96.0f, 0.0f},
                             {-130.0f, 0.0f, 0.0f});
  Rounded(open, Color{0.25f, 0.55f, 0.95f, 1.0f}, 48.0f);
  AddText(AddRect(open, "text_SampleBannerOpen", Whole0, Whole1, Whole0, Whole0), "Open", 44);
  AddBadge(bar, {0.0f, 1.0f, 0.0f}, {50.0f, -30.0f, 0.0f});
  engine.GetLog().Write("Sample banner shown: " + placement);
  return &KeptRoot(engine, std::move(tree));
}

}  // namespace pellora
