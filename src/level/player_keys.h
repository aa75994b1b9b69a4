#pragma once

#include <vector>

#include "platform/core/direction.h"
#include "platform/input/input.h"

namespace pellora {

// The keyboard in a level, for desktop players: the arrows and W, A, S, D swipe on the screen.

// The directions whose keys went down this frame, in the order a swipe tries them. Up is up
// the screen, as a finger swiping upward.
std::vector<Direction> KeySwipes(const Input& input);

}  // namespace pellora
