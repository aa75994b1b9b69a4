#include "scenes/component_types.h"

#include "ads/ad_component_types.h"
#include "board/ball.h"
#include "board/board_look.h"
#include "board/hole.h"
#include "board/hole_cup.h"
#include "board/tile.h"
#include "feedback/screen_cut.h"
#include "feedback/tap_sound.h"
#include "level/board_framing.h"
#include "level/first_run_lesson.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/player.h"
#include "platform/resources/component_registry.h"
#include "progress/skin_resources.h"
#include "scenes/ad_screen_component_types.h"
#include "ui/emoji_pictures.h"
#include "ui/notice_component_types.h"
#include "ui/panel_component_types.h"
#include "ui/select_component_types.h"
#include "ui/ui_component_types.h"

namespace pellora {
namespace {

// Checked as a template is read, so a level that would cost the board's looks and the path
// search without end is refused before anything is built from it.
static_assert(Tile::MaxPaths == 8, "the message below names the limit");
const char* FewEnoughPaths(const std::vector<BallPath>& paths) {
  return paths.size() > Tile::MaxPaths ? "a tile has at most 8 segments" : nullptr;
}

// A pit of no size cannot be drawn, and one turned inside out catches nothing.
const char* AboveZero(const float& value) { return value > 0.0f ? nullptr : "must be above 0"; }

}  // namespace

void RegisterGameComponents(ComponentRegistry& registry) {
  MakeSkinResources(registry);
  MakeEmojiPictures(registry);
  registry.Register<Tile>("Tile").Field("paths", &Tile::paths, &FewEnoughPaths);
  registry.Register<Ball>("Ball");
  registry.Register<Hole>("Hole");
  registry.Register<BoardLook>("BoardLook");
  registry.Register<HoleCup>("HoleCup")
      .Field("radius", &HoleCup::radius, &AboveZero)
      .Field("depth", &HoleCup::depth, &AboveZero);
  registry.Register<Level>("Level")
      .Field("hintDir", &Level::hintDir)
      .Field("lesson", &Level::lesson)
      .Field("caption", &Level::caption)
      .Field("lossDemo", &Level::lossDemo);
  registry.Register<FirstRunLesson>("FirstRunLesson");
  registry.Register<Player>("Player");
  registry.Register<BoardFraming>("BoardFraming");
  registry.Register<ScreenCut>("ScreenCut");
  registry.Register<TapSound>("TapSound");
  registry.Register<GameManager>("GameManager").Field("uiManager", &GameManager::uiManager);
  RegisterUiGameComponents(registry);
  RegisterPanelComponents(registry);
  RegisterSelectComponents(registry);
  RegisterNoticeComponents(registry);
  RegisterAdComponents(registry);
  RegisterAdScreenComponents(registry);
}

}  // namespace pellora
