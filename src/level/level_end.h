#pragma once

#include <array>
#include <optional>

#include "platform/core/enum_names.h"

namespace pellora {

enum class LevelOutcome { Won, Lost };

template <>
struct EnumTraits<LevelOutcome> {
  static constexpr std::array values{EnumName{"Won", LevelOutcome::Won}, EnumName{"Lost", LevelOutcome::Lost}};
};

// Why a level was lost, for the failure panel to tell the player.
enum class LossReason {
  // A pushed ball found no track and left the board.
  BallLeftBoard,
  // The player ball dropped in while another hole was still empty.
  HoleLeftEmpty,
};

template <>
struct EnumTraits<LossReason> {
  static constexpr std::array values{EnumName{"BallLeftBoard", LossReason::BallLeftBoard},
                                     EnumName{"HoleLeftEmpty", LossReason::HoleLeftEmpty}};
};

// How the level in play ended, decided once: the moment a ball left the board or the player
// ball dropped in, or a skip was earned.
struct LevelEnd {
  LevelOutcome outcome = LevelOutcome::Won;
  // Set exactly when the level was lost.
  std::optional<LossReason> reason;

  friend bool operator==(const LevelEnd&, const LevelEnd&) = default;
};

}  // namespace pellora
