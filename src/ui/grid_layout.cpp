#include "ui/grid_layout.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace pellora {

void GridLayout::Arrange() {
  const int perRow = std::max(columns, 1);
  const auto& children = gameObject().Children();
  const int count = static_cast<int>(children.size());
  const int rows = (count + perRow - 1) / perRow;
  if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) {
    // Only an axis the anchors do not stretch takes its size from the cells.
    if (rect->anchorMin.x == rect->anchorMax.x)
      rect->sizeDelta.x = cellSize.x * static_cast<float>(std::min(count, perRow));
    if (rect->anchorMin.y == rect->anchorMax.y) rect->sizeDelta.y = cellSize.y * static_cast<float>(rows);
  }
  const Rect area = LocalRect(gameObject());
  for (int i = 0; i < count; ++i) {
    const float column = static_cast<float>(i % perRow);
    const float row = static_cast<float>(i / perRow);
    const Vector3 centre{area.xMin + cellSize.x * (column + 0.5f), area.yMax - cellSize.y * (row + 0.5f), 0.0f};
    GameObject& child = *children[static_cast<std::size_t>(i)];
    // A child's local position counts from its anchor point, not from this object's origin.
    const RectTransform* childRect = child.GetComponent<RectTransform>();
    const Vector3 anchor = childRect != nullptr ? childRect->anchorMin : Vector3{0.5f, 0.5f, 0.0f};
    child.transform().SetLocalPosition(centre - area.At(anchor.x, anchor.y));
  }
}

}  // namespace pellora
