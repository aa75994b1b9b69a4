#pragma once

#include <vector>

#include "platform/core/direction.h"
#include "platform/input/input.h"

namespace pellora {

class Engine;
class UIManager;

// The keyboard in a level, for desktop players: the arrows and W, A, S, D swipe on the screen,
// Escape is the pause button.

// The directions whose keys went down this frame, in the order a swipe tries them. Up is up
// the screen, as a finger swiping upward.
std::vector<Direction> KeySwipes(const Input& input);

// A key swipe is let through where a finger's would reach the touch area beneath the panels:
// no panel but the in-level one is up, and neither an ad nor the start-up splash has the screen.
bool KeysReachTheBoard(const UIManager& ui, const Engine& engine);

// Over the bare board Escape presses the pause button; with the start panel alone over it,
// its tap-to-start button, as Escape closes what it opened. Anywhere else (under the splash or
// an ad too) it does nothing.
void PressEscape(UIManager& ui, const Engine& engine);

}  // namespace pellora
