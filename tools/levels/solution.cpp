/*
 * Joins swipe names with single spaces, none trailing; an empty list gives empty text.
 */
#include "tools/levels/solution.h"

namespace pellora::levels {

std::string SwipesText(const std::vector<Direction>& swipes) {
  std::string text;
  for (const Direction direction : swipes) {
    if (!text.empty()) text += ' ';
    text += NameOf(direction);
  }
  return text;
}

}  // namespace pellora::levels
