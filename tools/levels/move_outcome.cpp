/*
 * Gives each outcome a fixed lower-case word from a string literal, so callers have nothing to
 * free; a value outside the enum gives "unknown".
 */
#include "tools/levels/move_outcome.h"

namespace pellora::levels {

const char* OutcomeName(MoveOutcome outcome) {
  switch (outcome) {
    case MoveOutcome::Refused:
      return "refused";
    case MoveOutcome::Rest:
      return "rest";
    case MoveOutcome::Won:
      return "won";
    case MoveOutcome::Lost:
      return "lost";
    case MoveOutcome::Endless:
      return "endless";
    case MoveOutcome::Unmodelled:
      return "unmodelled";
  }
  return "unknown";
}

}  // namespace pellora::levels
