/*
 * Takes away each ball after the first in turn, solves what is left and counts the wins, so two
 * balls counted here need not be removable together.
 */
#include "tools/levels/model/needed_balls.h"

#include <optional>
#include <string>

#include "tools/levels/model/solve.h"

namespace pellora::levels {

int RemovableBalls(const LevelSpec& level, int maxStates) {
  int removable = 0;
  for (std::size_t b = 1; b < level.balls.size(); ++b) {
    // Fewer balls than holes can never fill them all.
    if (level.balls.size() - 1 < level.holes.size()) continue;
    LevelSpec without = level;
    without.balls.erase(without.balls.begin() + static_cast<std::ptrdiff_t>(b));
    std::string error;
    const std::optional<BoardModel> model = BoardModel::Build(without, error);
    // A board that cannot be built counts its ball as needed.
    if (!model) continue;
    const Solution solution = Solve(*model, {maxStates, 0, true});
    removable += solution.solvable ? 1 : 0;
  }
  return removable;
}

}  // namespace pellora::levels
