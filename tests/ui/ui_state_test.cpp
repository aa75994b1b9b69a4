/*
 * Checks the UI state dump at three moments: just after boot, with a panel, a hint and a coin
 * reward showing, and once these have ended. Each dump is a fresh JSON tree, compared key by key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/json.h"
#include "platform/core/json_tree_writer.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"
#include "tests/ui/ui_scene_fixture.h"
#include "ui/ui_state.h"

namespace pellora {
namespace {

using testing::UiSceneFixture;

// WriteUiState adds its keys to an object that is already open, so the braces are supplied here.
Json UiState() {
  JsonTreeWriter state;
  state.BeginObject();
  WriteUiState(state);
  state.EndObject();
  return state.Take();
}

TEST_F(UiSceneFixture, TheStateDumpShowsPanelsGestureAndCoinsInFlight) {
  // The level has to be on disk before Boot, which loads it.
  WriteLevel(1, R"({"components": [{"type": "Level"}], "children": [{"template": "Board/Tile_Straight"},
                   {"template": "Board/PlayerBall", "position": [0, 0, -0.5]}, {"template": "Board/Hole"}]})");
  Boot(1);
  Json state = UiState();
  EXPECT_EQ(state["shownPanels"], Json::array({"MainPanel"}));
  EXPECT_EQ(state["gesture"], (Json{{"shown", false}, {"hintDir", nullptr}}));
  EXPECT_EQ(state["coinImages"], Json::array());

  ui().ShowPanel(Panel::StartPanel, true);
  ui().ShowHintGesture(Direction::Left, {0, 0, 0});
  PlayerData::GetInstance().AddCoin(10, Vector3{1, 2, 0});
  // Dumped before any frame runs, so the coin image is still at the position passed to AddCoin.
  state = UiState();
  EXPECT_EQ(state["shownPanels"], Json::array({"MainPanel", "StartPanel"}));
  EXPECT_EQ(state["gesture"], (Json{{"shown", true}, {"hintDir", "Left"}}));
  EXPECT_EQ(state["coinImages"], Json::array({Json{{"position", {1.0, 2.0, 0.0}}}}));

  ui().HideHintGesture();
  RunSeconds(2.0f);
  state = UiState();
  // Hiding the gesture keeps its last direction; hintDir is null only until a first hint is shown.
  EXPECT_EQ(state["gesture"], (Json{{"shown", false}, {"hintDir", "Left"}}));
  EXPECT_EQ(state["coinImages"], Json::array()) << "both coins have landed";
}

}  // namespace
}  // namespace pellora
