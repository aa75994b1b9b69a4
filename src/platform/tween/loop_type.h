#pragma once

namespace pellora {

// How a looping tween or sequence plays its loops after the first. The numbers are the ones
// templates store.
enum class LoopType {
  // Every loop jumps back to the start values and plays again.
  Restart = 0,
  // Odd loops play backwards, so the value goes back and forth.
  Yoyo = 1,
  // Every loop goes on from where the previous one ended, by the same change.
  Incremental = 2,
};

}  // namespace pellora
