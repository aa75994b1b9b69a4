#pragma once

#include "platform/render/screen.h"

namespace pellora {

class GameObject;

// The part of the screen the board may fill: on a portrait screen across the safe area,
// between the lowest control of the top bar and the highest of the button row of the in-level
// panel and the coin counter (the row stands above the banner while one shows, so the banner
// is kept clear too), less a margin; on a landscape one the safe area's whole height above the
// banner, between the controls on its left and those on its right, less a margin beside them.
// `uiRoot` is the object that carries the UI root and the panels.
ScreenBox BoardArea(const GameObject& uiRoot);

// Between the board and the controls around it, in the UI root's reference units.
inline constexpr float BoardMargin = 36.0f;
// Beside the columns of controls on a landscape screen, where every unit of width counts: the
// board's frame keeps half a tile of its own round it.
inline constexpr float BoardMarginBeside = 16.0f;

}  // namespace pellora
