#include "scenes/component_types.h"

#include "ads/ad_component_types.h"
#include "board/ball.h"
#include "board/board_look.h"
#include "board/hole.h"
#include "board/hole_cup.h"
#include "board/tile.h"
#include "feedback/screen_cut.h"
#include "feedback/tap_sound.h"
#include "level/first_run_lesson.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/player.h"
#include "platform/resources/component_registry.h"
#include "ui/panel_component_types.h"
#include "ui/select_component_types.h"
#include "ui/ui_component_types.h"

namespace pellora {

void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Register<Tile>("Tile").Field("paths", &Tile::paths);
  registry.Register<Ball>("Ball");
  registry.Register<Hole>("Hole");
  registry.Register<BoardLook>("BoardLook");
  registry.Register<HoleCup>("HoleCup").Field("radius", &HoleCup::radius).Field("depth", &HoleCup::depth);
  registry.Register<Level>("Level").Field("hintDir", &Level::hintDir).Field("lesson", &Level::lesson);
  registry.Register<FirstRunLesson>("FirstRunLesson");
  registry.Register<Player>("Player");
  registry.Register<ScreenCut>("ScreenCut");
  registry.Register<TapSound>("TapSound");
  registry.Register<GameManager>("GameManager").Field("uiManager", &GameManager::uiManager);
  RegisterUiGameComponents(registry);
  RegisterPanelComponents(registry);
  RegisterSelectComponents(registry);
  RegisterAdComponents(registry);
}

}  // namespace pellora
