#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/levels/level_rig.h"
#include "tools/levels/model/board_model.h"

namespace pellora::levels {

// A swipe on which the rules model and the engine part ways.
struct Disagreement {
  // From the start: the swipes to the board, then the one that disagrees.
  std::vector<Direction> swipes;
  std::string model;
  std::string engine;
};

struct EngineCheck {
  // False when the engine's level and the model's board do not hold the same balls and holes.
  bool matched = false;
  std::string error;
  int boards = 0;
  int moves = 0;
  // Disagreements found, the first few kept.
  int disagreementCount = 0;
  std::vector<Disagreement> disagreements;
};

// The engine is the truth about the rules: every board the model's search reaches within
// `depth` swipes of the start is put in the engine as undo puts one back (rig loaded with the
// same level), every swipe is played there and by the model, and the two outcomes are compared:
// won, lost and why, refused, endless, or each ball's resting point or hole and each hole's flag.
EngineCheck CheckAgainstEngine(LevelRig& rig, const BoardModel& model, int depth, std::size_t keep = 8);

// "Level_7: after [Up Left] the swipe Down: model: ...; engine: ..."
std::string DisagreementText(const std::string& level, const Disagreement& disagreement);

}  // namespace pellora::levels
