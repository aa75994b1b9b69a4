#pragma once

#include "platform/render/screen.h"

namespace pellora {

class GameObject;

// The part of the screen the board may fill: across the safe area, between the lowest
// control of the top bar and the highest of the button row of the in-level panel and the coin
// counter (the row stands above the banner while one shows, so the banner is kept clear too),
// less a margin. `uiRoot` is the object that carries the UI root and the panels.
ScreenBox BoardArea(const GameObject& uiRoot);

// Between the board and the controls around it, in the UI root's reference units.
inline constexpr float BoardMargin = 36.0f;

}  // namespace pellora
