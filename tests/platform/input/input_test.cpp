/*
 * Checks that pointer and key events queued on Input become visible at the next BeginFrame and
 * that presses, releases and key downs last for that frame alone. The first test calls BeginFrame
 * itself and walks a table of frames through one Input. The second leaves this to Engine::RunFrame
 * and records what a component sees in OnFrame. The held state and the position carry over from
 * frame to frame, so the order of the rows matters.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {

using Queued = std::function<void(Input&)>;

// Returns the call instead of making it, so a table row can list events that are queued later,
// just before that row's frame. The point is captured by value and outlives the argument.
Queued Down(Vector3 p) {
  return [p](Input& input) { input.QueuePointerDown(p); };
}
Queued Move(Vector3 p) {
  return [p](Input& input) { input.QueuePointerMove(p); };
}
Queued Up(Vector3 p) {
  return [p](Input& input) { input.QueuePointerUp(p); };
}
Queued Press(Key key) {
  return [key](Input& input) { input.QueueKeyDown(key); };
}

TEST(Input, EventsQueuedBeforeAFrameAreSeenInThatFrameOnly) {
  Input input;
  input.QueuePointerDown({100, 200, 0});
  // Queuing alone changes nothing that can be read, not even the position.
  EXPECT_FALSE(input.PointerPressedThisFrame());
  EXPECT_EQ(input.PointerPosition(), Vector3());
  input.BeginFrame();
  EXPECT_TRUE(input.PointerPressedThisFrame());

  // Rows continue from the press above. The first queues nothing, yet the pointer is still held at
  // (100, 200), while the press itself is over. After the release in the third row the position
  // stays at (300, 400).
  const struct {
    std::vector<Queued> queued;
    bool pressed;
    bool released;
    bool held;
    Vector3 position;
    bool keyP;
  } frames[] = {
      {{}, false, false, true, {100, 200, 0}, false},
      {{Move({150, 260, 0})}, false, false, true, {150, 260, 0}, false},
      {{Up({300, 400, 0}), Press(Key::P)}, false, true, false, {300, 400, 0}, true},
      {{}, false, false, false, {300, 400, 0}, false},
      // A tap within one frame: both, at the release position.
      {{Down({10, 20, 0}), Up({30, 40, 0})}, true, true, false, {30, 40, 0}, false},
      {{Press(Key::Escape)}, false, false, false, {30, 40, 0}, false},
  };
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    const auto& f = frames[i];
    // All events of a row are queued before one BeginFrame, so a tap shows pressed and released
    // together and held false.
    for (const Queued& queue : f.queued) queue(input);
    input.BeginFrame();
    EXPECT_EQ(input.PointerPressedThisFrame(), f.pressed) << "frame " << i;
    EXPECT_EQ(input.PointerReleasedThisFrame(), f.released) << "frame " << i;
    EXPECT_EQ(input.PointerHeld(), f.held) << "frame " << i;
    EXPECT_EQ(input.PointerPosition(), f.position) << "frame " << i;
    EXPECT_EQ(input.KeyDownThisFrame(Key::P), f.keyP) << "frame " << i;
  }
}

// What the game sees of the pointer in its frame hooks.
class PointerProbe : public Component {
 public:
  void OnFrame() override {
    const Input& input = engine().GetInput();
    // Each sighting adds an entry, so an event that lingered into a second frame would show up
    // twice.
    if (input.PointerPressedThisFrame()) presses.push_back(input.PointerPosition());
    if (input.PointerReleasedThisFrame()) releases.push_back(input.PointerPosition());
  }
  std::vector<Vector3> presses;
  std::vector<Vector3> releases;
};

TEST(Input, TheFrameLoopHandsEventsToTheNextFrameHooks) {
  Engine engine("/nonexistent");
  PointerProbe& probe = engine.Scenes().ActiveScene().CreateObject("Player").AddComponent<PointerProbe>();
  engine.GetInput().QueuePointerDown({540, 400, 0});
  engine.RunFrame(1.0f / 60.0f);
  engine.GetInput().QueuePointerUp({540, 900, 0});
  engine.RunFrame(1.0f / 60.0f);
  // Nothing is queued for this frame; it is here to catch a release that is reported again.
  engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(probe.presses, (std::vector<Vector3>{{540, 400, 0}}));
  EXPECT_EQ(probe.releases, (std::vector<Vector3>{{540, 900, 0}}));
}

}  // namespace
}  // namespace pellora
