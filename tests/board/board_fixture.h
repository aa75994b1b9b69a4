/*
 * Builds small boards in code for tests that need tiles and balls but no level files. MakeBall
 * assembles a ball object the way the game expects it and can be used without the fixture;
 * BoardFixture adds tiles, ready-made paths and a stepping helper around its own engine and level
 * manager. Objects go into the active scene, which owns them, so the references handed back are
 * valid while that scene keeps the object.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "board/ball.h"
#include "board/tile.h"
#include "level/level_manager.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace pellora::testing {

// A ball as the board template makes it, at rest on `position`, in the engine's active scene.
inline Ball& MakeBall(Engine& engine, LevelManager& levels, Vector3 position, const std::string& name) {
  GameObject& object = engine.Scenes().ActiveScene().CreateObject(name);
  object.SetTag("Ball");
  object.transform().SetPosition(position);
  auto model = std::make_unique<GameObject>("Model");
  model->transform().SetLocalScale({0.45f, 0.45f, 0.45f});
  // The model goes on before the Ball component, so it is already the object's first child when
  // the component arrives.
  object.AddChild(std::move(model));
  Ball& ball = object.AddComponent<Ball>();
  ball.Init(levels);
  return ball;
}

// A board made in code: tiles and balls in a bare scene, with a level manager of its own.
class BoardFixture : public ::testing::Test {
 protected:
  // The physics step equals the frame length used by Steps, so a frame advances the board by one
  // fixed step.
  BoardFixture() { engine.Time().SetFixedDeltaTime(0.005f); }

  static BallPath Straight() {
    // Points are in the tile's own space, where a tile spans -0.5 to 0.5: this path runs from the
    // middle of the bottom edge to the middle of the top edge.
    return {{Vector3{0, 0, -0.5f}, Vector3{0, 0, 0.5f}}, {}, {}, Direction::Up, 0, PathType::Straight};
  }
  static BallPath Turn() {
    // Holds the two end points alone, bottom edge to right edge; the bend comes from the path
    // type, not from points between.
    return {{Vector3{0, 0, -0.5f}, Vector3{0.5f, 0, 0}}, {}, {}, Direction::Up, 0, PathType::Turn};
  }

  // The paths turn with the tile: with yDegrees at 90, a straight path runs along the world's X
  // axis.
  Tile& AddTile(Vector3 position, std::vector<BallPath> paths, float yDegrees = 0) {
    GameObject& object = engine.Scenes().ActiveScene().CreateObject("Tile");
    object.transform().SetPosition(position);
    object.transform().SetRotation(Quaternion::Euler(0, yDegrees, 0));
    Tile& tile = object.AddComponent<Tile>();
    tile.paths = std::move(paths);
    return tile;
  }

  Ball& AddBall(Vector3 position, const std::string& name = "Ball") { return MakeBall(engine, levels, position, name); }

  // At 0.005 s a frame, 200 steps make one second of play.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.005f);
  }

  bool Logged(const std::string& line) const {
    const auto& lines = const_cast<Engine&>(engine).GetLog().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The level manager keeps to this engine, so the engine is declared first: it is built before
  // the manager and destroyed after it.
  Engine engine{"/nonexistent"};
  LevelManager levels{engine};
};

}  // namespace pellora::testing
