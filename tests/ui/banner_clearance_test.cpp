/*
 * Checks that panel buttons stay clear of a shown bottom banner, return to their place when it
 * goes, and take taps where they are drawn while raised. Boxes are compared in screen pixels,
 * which OnScreen gets by carrying an object's local corners up through its parents to the UI root.
 * Showing the banner or the panels is followed by a frame before anything is measured, so that the
 * layout can settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_root.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora {
namespace {

using testing::UiSceneFixture;

// An unrotated UI object's rectangle on the screen, in pixels.
Rect OnScreen(const GameObject& object) {
  const Rect local = LocalRect(object);
  Vector3 low{local.xMin, local.yMin, 0.0f};
  Vector3 high{local.xMax, local.yMax, 0.0f};
  for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
    // Tested before LocalToParent, so the root's own placement is applied once, by LocalToScreen.
    // Two corners are enough only because nothing on the way is rotated.
    if (const auto* root = at->GetComponent<UiRoot>()) {
      low = root->LocalToScreen(low);
      high = root->LocalToScreen(high);
      return {low.x, low.y, high.x, high.y};
    }
    low = LocalToParent(*at, low);
    high = LocalToParent(*at, high);
  }
  ADD_FAILURE() << object.Name() << " is under no UI root";
  return {};
}

// Strict comparisons let boxes touch: a button starting at y = 100 does not overlap a banner
// ending at 100.
bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

void CollectButtons(const GameObject& object, std::vector<const GameObject*>& out) {
  // Returning here skips the whole subtree, so children of an inactive object are not collected
  // even if they are active themselves.
  if (!object.ActiveSelf()) return;
  if (object.GetComponent<Button>() != nullptr) out.push_back(&object);
  for (const auto& child : object.Children()) CollectButtons(*child, out);
}

class BannerClearanceTest : public UiSceneFixture {
 protected:
  void ShowBanner() {
    Ads().SetPlacementReady("Banner", true);
    Ads().ShowBannerAtBottom("Banner");
    RunFrames(1);
    ASSERT_TRUE(Ads().BannerShown());
  }

  const GameObject& Banner() {
    const GameObject* bar = engine().Find("SampleBannerBar");
    // ASSERT cannot be used in a function that returns a value, so a missing bar is recorded as a
    // failure and the UI object stands in to avoid a null reference.
    EXPECT_NE(bar, nullptr);
    return bar != nullptr ? *bar : ui().gameObject();
  }

  // The buttons of every panel, all shown at once.
  std::vector<const GameObject*> EveryButton() {
    for (const auto& panel : ui().gameObject().Children()) panel->SetActive(true);
    RunFrames(1);
    std::vector<const GameObject*> buttons;
    CollectButtons(ui().gameObject(), buttons);
    return buttons;
  }

  // A tap as the player makes it, at a screen point.
  void Tap(Vector3 at) {
    engine().GetInput().QueuePointerDown(at);
    // Press and release get a frame each, so the input is handled as two separate events.
    RunFrames(1);
    engine().GetInput().QueuePointerUp(at);
    RunFrames(1);
  }
};

TEST_F(BannerClearanceTest, NoControlOfAnyPanelIsUnderTheBannerOnAnyScreenShape) {
  struct Case {
    int width;
    int height;
  };
  // The reference shape, a small window, a tall phone and a wide tablet.
  for (const Case c : {Case{1080, 1920}, Case{540, 960}, Case{1080, 2400}, Case{1536, 2048}}) {
    Boot(1, c.width, c.height);
    ShowBanner();
    const Rect banner = OnScreen(Banner());
    // Together with the button count below, keeps the loop from passing on an empty banner or an
    // empty list.
    ASSERT_GT(banner.Height(), 0.0f);
    const std::vector<const GameObject*> buttons = EveryButton();
    ASSERT_GT(buttons.size(), 10u);
    for (const GameObject* button : buttons) {
      const Rect box = OnScreen(*button);
      EXPECT_FALSE(Overlap(box, banner)) << button->Name() << " on " << c.width << "x" << c.height;
      EXPECT_GE(box.yMin, 0.0f) << button->Name() << " on " << c.width << "x" << c.height;
      EXPECT_LE(box.yMax, static_cast<float>(c.height)) << button->Name() << " on " << c.width << "x" << c.height;
    }
  }
}

TEST_F(BannerClearanceTest, TheRowGoesBackWhenTheBannerGoes) {
  Boot(1);
  const GameObject& undo = *engine().Find("btn_Undo");
  const Vector3 resting = undo.transform().LocalPosition();
  ShowBanner();
  EXPECT_GT(undo.transform().LocalPosition().y, resting.y);
  Ads().HideBottomBanner();
  RunFrames(1);
  // Exact equality, so an offset left behind by showing and hiding the banner fails.
  EXPECT_EQ(undo.transform().LocalPosition(), resting);
}

TEST_F(BannerClearanceTest, ATapOnARaisedButtonPressesIt) {
  Boot(1);
  ShowBanner();
  const Level* before = levels().curLevel.Get();
  // Measured after the banner is up, so the tap goes to the centre of the raised button and not to
  // its resting place. A restart shows as a different Level object.
  const Rect restart = OnScreen(*engine().Find("btn_Restart"));
  Tap(restart.At(0.5f, 0.5f));
  EXPECT_NE(levels().curLevel.Get(), before) << "the restart button did not restart the level";
}

}  // namespace
}  // namespace pellora
