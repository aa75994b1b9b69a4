#pragma once

namespace pellora {

class Engine;
class UIManager;

// The keyboard as the panels see it, for desktop players: whether the arrows may reach the board,
// and Escape as the button a finger would press.

// A key swipe is let through where a finger's would reach the touch area beneath the panels:
// no panel but the in-level one is up, and neither an ad nor the start-up splash has the screen.
bool KeysReachTheBoard(const UIManager& ui, const Engine& engine);

// Over the bare board Escape presses the pause button; with the start panel alone over it,
// its tap-to-start button, as Escape closes what it opened. Anywhere else (under the splash or
// an ad too) it does nothing.
void PressEscape(UIManager& ui, const Engine& engine);

}  // namespace pellora
