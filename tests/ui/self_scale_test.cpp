/*
 * Runs a SelfScale component from a template on disk and samples the object's scale at chosen
 * frames, to show that the template's loop count, loop type and ease drive the tween. The template
 * must be written and the component types registered before it is instantiated.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_manager.h"
#include "scenes/component_types.h"
#include "tests/platform/prefs/temp_folder.h"
#include "ui/self_scale.h"

namespace pellora {
namespace {

TEST(SelfScaleTest, PulsesToTheEndScaleWithTheLoopsTheTemplateSets) {
  // Declared before the engine, so the folder is removed after the engine that reads from it is
  // destroyed.
  testing::TempFolder folder;
  // Loop mode 1 plays back and forth: two loops go out to the end scale and back.
  std::ofstream(folder.Path() / "Pulse.json") << R"({"components": [{"type": "SelfScale",
    "scaleMultiple": [2, 3, 1], "tweenTime": 0.5, "loopTimes": 2, "loopType": 1, "ease": "Linear"}]})";
  Engine engine(folder.Path());
  RegisterGameComponents(engine.GetResources().Registry());
  GameObject& object =
      engine.GetResources().Instantiate(*engine.GetResources().LoadTemplate("Pulse"), engine.Scenes().ActiveScene());
  const SelfScale& pulse = *object.GetComponent<SelfScale>();
  EXPECT_EQ(pulse.loopType, LoopType::Yoyo);
  EXPECT_EQ(pulse.ease, Ease::Linear);

  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0f / 60.0f);
  };
  // A 0.5 second loop lasts 30 frames. After 15 the linear ease is halfway: x is 1 + (2 - 1) * 0.5
  // = 1.5 and y is 1 + (3 - 1) * 0.5 = 2.
  run(15);
  EXPECT_EQ(object.transform().LocalScale(), Vector3(1.5f, 2.0f, 1.0f));
  run(15);
  EXPECT_EQ(object.transform().LocalScale(), Vector3(2.0f, 3.0f, 1.0f));
  // The second loop runs backwards for another 30 frames. The scale must return exactly to one,
  // and no tween may be left running.
  run(30);
  EXPECT_EQ(object.transform().LocalScale(), Vector3::One());
  EXPECT_EQ(engine.Tweens().RunningCount(), 0u);
}

}  // namespace
}  // namespace pellora
