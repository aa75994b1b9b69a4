#include "platform/render/screen.h"

#include <algorithm>

namespace pellora {

ScreenBox GameColumn(const Screen& screen) {
  return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

ScreenBox SafeBox(const Screen& screen) {
  const ScreenBox column = GameColumn(screen);
  const SafeInsets& inset = screen.safeInsets;
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  // Insets count from the screen's edges, so a strip that lies wholly beside the column takes
  // nothing from it.
  ScreenBox safe{std::max(column.xMin, static_cast<float>(inset.left)),
                 std::max(column.yMin, static_cast<float>(inset.bottom)),
                 std::min(column.xMax, width - static_cast<float>(inset.right)),
                 std::min(column.yMax, height - static_cast<float>(inset.top))};
  // Insets that meet leave no room: keep a line rather than a box turned inside out.
  safe.xMax = std::max(safe.xMax, safe.xMin);
  safe.yMax = std::max(safe.yMax, safe.yMin);
  return safe;
}

}  // namespace pellora
