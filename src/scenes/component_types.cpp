#include "scenes/component_types.h"

#include "board/ball.h"
#include "board/hole.h"
#include "board/hole_cup.h"
#include "board/tile.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/player.h"
#include "platform/resources/component_registry.h"

namespace pellora {

void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Register<Tile>("Tile").Field("paths", &Tile::paths);
  registry.Register<Ball>("Ball");
  registry.Register<Hole>("Hole");
  registry.Register<HoleCup>("HoleCup").Field("radius", &HoleCup::radius).Field("depth", &HoleCup::depth);
  registry.Register<Level>("Level").Field("hintDir", &Level::hintDir);
  registry.Register<Player>("Player");
  registry.Register<GameManager>("GameManager");
}

}  // namespace pellora
