#include <gtest/gtest.h>

#include <string>

#include "platform/scene/game_object.h"
#include "tests/ui/ui_scene_fixture.h"
#include "ui/level_error_panel.h"

namespace pellora {
namespace {

class ExpansionBombTest : public testing::UiSceneFixture {};

// Two small files: a template of 900 KB of text, and a 50 KB level that names it 2,000 times,
// which once asked for 3.5 GB. It is a broken level like any other, and the game goes on.
TEST_F(ExpansionBombTest, ALevelThatWouldMakeGigabytesIsABrokenLevelAndTheGameGoesOn) {
  WriteLevel(60, R"({"components": [{"type": "Text", "text": ")" + std::string(900000, 't') + "\"}]}");
  std::string children;
  for (int i = 0; i < 2000; ++i) children += std::string(i > 0 ? "," : "") + R"({"template": "Levels/Level_60"})";
  WriteLevel(7, R"({"components": [{"type": "Level", "hintDir": ["Up"]}], "children": [)" + children + "]}");

  Boot(7);
  GameObject* notice = ui().ShownChild(LevelErrorPanel::PanelName);
  ASSERT_NE(notice, nullptr);
  LevelErrorPanel& panel = *notice->GetComponent<LevelErrorPanel>();
  EXPECT_EQ(panel.text_Message->text, "Level 7 cannot be played.");
  panel.btn_PlayOn->Click();
  RunFrames(2);
  EXPECT_EQ(levels().levelId, 8);
  EXPECT_TRUE(levels().curLevel);
}

}  // namespace
}  // namespace pellora
