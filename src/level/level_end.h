#pragma once

#include <optional>

namespace pellora {

enum class LevelOutcome { Won, Lost };

// Why a level was lost, for the failure panel to tell the player.
enum class LossReason {
  // A pushed ball found no track and left the board.
  BallLeftBoard,
  // The player ball dropped in while another hole was still empty.
  HoleLeftEmpty,
};

// How the level in play ended, decided once: the moment a ball left the board or the player
// ball dropped in, or a skip was earned.
struct LevelEnd {
  LevelOutcome outcome = LevelOutcome::Won;
  // Set exactly when the level was lost.
  std::optional<LossReason> reason;

  friend bool operator==(const LevelEnd&, const LevelEnd&) = default;
};

constexpr const char* LevelOutcomeName(LevelOutcome outcome) { return outcome == LevelOutcome::Won ? "Won" : "Lost"; }

constexpr const char* LossReasonName(LossReason reason) {
  return reason == LossReason::BallLeftBoard ? "BallLeftBoard" : "HoleLeftEmpty";
}

}  // namespace pellora
