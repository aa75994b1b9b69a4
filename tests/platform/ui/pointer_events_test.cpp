/*
 * Follows a pointer from the input queue to the object that gets it: hit testing, the pairing of
 * press and release, button clicks, order within a frame and order between roots. The fixture's
 * Press and Release queue one event at a point in root units and run one frame, which delivers it.
 * Handlers write to a shared journal, so one comparison checks both who heard an event and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pellora {
namespace {

using testing::Journal;
using testing::PointerRecorder;
using testing::UiFixture;

class HitTestTest : public UiFixture {
 protected:
  // Takes root units and asks about the matching pixel, without running a frame.
  GameObject* HitAt(Vector3 local) { return HitTest(*root_->GetComponent<UiRoot>(), Pixel(local)); }
};

TEST_F(HitTestTest, TakesTheTopMostTargetUnderThePointer) {
  GameObject& back = Box(*root_, "Back", {0, 0, 0}, {400, 400, 0});
  GameObject& front = Box(*root_, "Front", {100, 0, 0}, {200, 200, 0});
  GameObject& child = Box(back, "Child", {-150, 0, 0}, {50, 50, 0});
  // Added last, so it lies above everything else. Any hit below proves that it was passed over.
  Box(*root_, "Glass", {0, 0, 0}, {1000, 1000, 0}, false);

  EXPECT_EQ(HitAt({100, 0, 0}), &front) << "later siblings lie above earlier ones";
  EXPECT_EQ(HitAt({-150, 0, 0}), &child) << "children lie above their parent";
  EXPECT_EQ(HitAt({-50, 150, 0}), &back) << "a graphic that is no raycast target lets pointers through";
  // Inside the glass, which reaches to 500, but outside every box that takes pointers.
  EXPECT_EQ(HitAt({450, 0, 0}), nullptr);

  front.SetActive(false);
  EXPECT_EQ(HitAt({100, 0, 0}), &back) << "a hidden object takes nothing";
  root_->SetActive(false);
  EXPECT_EQ(HitAt({0, 0, 0}), nullptr);
}

TEST_F(UiFixture, PressAndReleaseGoToTheObjectThatTookThePress) {
  GameObject& area = Box(*root_, "Area", {0, 0, 0}, {400, 400, 0});
  area.AddComponent<PointerRecorder>(journal_);
  GameObject& other = Box(*root_, "Other", {400, 0, 0}, {200, 200, 0});
  other.AddComponent<PointerRecorder>(journal_);
  // A press on a plain child of the area goes up to the area.
  Box(area, "Label", {0, 0, 0}, {50, 50, 0});

  Press({0, 0, 0});
  EXPECT_EQ(journal_, (Journal{"Area.down"}));
  // The release is over Other, which has a recorder of its own, yet only Area may hear it.
  Release({400, 0, 0});
  EXPECT_EQ(journal_, (Journal{"Area.down", "Area.up"})) << "released over another object";
  Release({0, 0, 0});
  EXPECT_EQ(journal_.size(), 2u) << "a release without a press sends nothing";
}

class ButtonClicks : public UiFixture {
 protected:
  ButtonClicks() {
    GameObject& object = Box(*root_, "Button", {0, 0, 0}, {300, 100, 0});
    button = &object.AddComponent<Button>();
    button->onClick.Subscribe(this, &ButtonClicks::Clicked);
    // The label takes no pointers, so a press on the text hits the button's own image.
    GameObject& label = Box(object, "Label", {0, 0, 0}, {200, 80, 0}, false);
    label.AddComponent<Text>().text = "OK";
    // A target without a handler, far from the button, for presses and releases that must not
    // click.
    Box(*root_, "Elsewhere", {0, 500, 0}, {100, 100, 0});
  }
  void Clicked() { ++clicks; }

  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonClicks, ClickNeedsThePressAndTheReleaseOnTheButton) {
  Press({0, 0, 0});
  EXPECT_EQ(button->Look(), ButtonLook::Pressed);
  // Not the point that was pressed, but still on the button, which reaches 150 units to each side.
  Release({100, 0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->Look(), ButtonLook::Normal);

  Press({0, 0, 0});
  Release({0, 500, 0});
  EXPECT_EQ(clicks, 1) << "released elsewhere";
  Press({0, 500, 0});
  Release({0, 0, 0});
  EXPECT_EQ(clicks, 1) << "pressed elsewhere";

  // Queued by hand because Press and Release each run a frame, and here both events must arrive in
  // the same one.
  engine_.GetInput().QueuePointerDown(Pixel({0, 0, 0}));
  engine_.GetInput().QueuePointerUp(Pixel({0, 0, 0}));
  RunFrames(1);
  EXPECT_EQ(clicks, 2) << "a tap within one frame";
}

TEST_F(ButtonClicks, ADisabledButtonTakesNoClickAndStillShieldsWhatIsBeneath) {
  GameObject& beneath = Box(*root_, "Beneath", {0, 0, 0}, {1000, 1000, 0});
  beneath.AddComponent<PointerRecorder>(journal_);
  // Beneath was added last: move the button above it.
  button->gameObject().SetParent(nullptr);
  button->gameObject().SetParent(root_);
  button->interactable = false;

  Press({0, 0, 0});
  EXPECT_EQ(button->Look(), ButtonLook::Disabled);
  EXPECT_FALSE(button->Pressed());
  Release({0, 0, 0});
  EXPECT_EQ(clicks, 0);
  // Empty because the disabled button still takes the hit. Were it skipped, Beneath would have
  // recorded the press.
  EXPECT_TRUE(journal_.empty());
}

// Notes in its per-frame hook whether the pointer-down of this frame has already arrived.
class FrameReader : public Component {
 public:
  explicit FrameReader(Journal& journal) : journal_(journal) {}
  void OnFrame() override {
    if (engine().GetInput().PointerPressedThisFrame()) journal_.push_back("frame sees press");
  }

 private:
  Journal& journal_;
};

TEST_F(UiFixture, PointerEventsComeBeforeThePerFrameHooksOfTheSameFrame) {
  // The reader sits outside the UI root and shares the journal with the recorder, so the order of
  // entries is the order of calls.
  engine_.Scenes().ActiveScene().CreateObject("Reader").AddComponent<FrameReader>(journal_);
  Box(*root_, "Area", {0, 0, 0}, {400, 400, 0}).AddComponent<PointerRecorder>(journal_);
  RunFrames(1);
  Press({0, 0, 0});
  EXPECT_EQ(journal_, (Journal{"Area.down", "frame sees press"}));
}

// All three roots carry an equal box at the same point, so only the order of the roots can decide.
// Sorting order comes before age: the overlay wins although another root was made after it.
TEST_F(UiFixture, TheTopMostRootTakesThePress) {
  GameObject& lowRoot = *root_;
  Box(lowRoot, "Low", {0, 0, 0}, {400, 400, 0}).AddComponent<PointerRecorder>(journal_);
  GameObject& highRoot = engine_.Scenes().ActiveScene().CreateObject("Overlay");
  highRoot.AddComponent<UiRoot>().sortingOrder = 1;
  Box(highRoot, "High", {0, 0, 0}, {400, 400, 0}).AddComponent<PointerRecorder>(journal_);
  // Made last, but with a lower sorting order than the overlay.
  GameObject& lastRoot = engine_.Scenes().ActiveScene().CreateObject("Last");
  lastRoot.AddComponent<UiRoot>();
  Box(lastRoot, "Plain", {0, 0, 0}, {400, 400, 0}).AddComponent<PointerRecorder>(journal_);

  Press({0, 0, 0});
  Release({0, 0, 0});
  EXPECT_EQ(journal_, (Journal{"High.down", "High.up"}));
}

}  // namespace
}  // namespace pellora
