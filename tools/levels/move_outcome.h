#pragma once

namespace pellora::levels {

// How one swipe ends. Endless: the balls still roll when the move runs out of time (a ball
// circling a closed track); it is no board to search from, and no loss the game would report
// either. Unmodelled: only the rules model says it, for a move whose outcome hangs on the
// physics of a ball still easing to a stop (a ball struck again in the move that set it
// rolling, or a track crossing a tile where one still eases); only the engine can tell.
enum class MoveOutcome { Refused, Rest, Won, Lost, Endless, Unmodelled };

const char* OutcomeName(MoveOutcome outcome);

}  // namespace pellora::levels
