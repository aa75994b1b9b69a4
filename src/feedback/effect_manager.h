#pragma once

#include <cstddef>

#include "platform/core/vector3.h"

namespace pellora {

class GameObject;
class UiParticles;

// The game's motion effects, behind the player's reduced-motion switch: sparks where a ball
// drops into a hole, confetti when a level is won, and a head-shake of the player's ball when
// a swipe is refused. They fly on a screen layer of their own above the game's panels and
// below the ads.
class EffectManager {
 public:
  static constexpr const char* LayerName = "Effects";
  static constexpr int LayerSortingOrder = 50;
  // 1 while shakes and bursts are off; absent until the player sets it.
  static constexpr const char* PLAYER_REDUCED_MOTION = "PLAYER_REDUCED_MOTION";

  EffectManager() = delete;

  // Stored once the player sets it; until then what the device asks for (off on the desktop,
  // the browser's `prefers-reduced-motion` on the web).
  static bool ReducedMotion();
  static void SetReducedMotion(bool reducedMotion);

  // Sparks from where `worldPos` is seen on the screen.
  static void PlayDropSparks(Vector3 worldPos);
  // Sparks from a point of the screen, in pixels, sized for something `pixelsAcross` wide.
  static void PlayScreenSparks(Vector3 screenPixels, float pixelsAcross);
  // Confetti from both bottom corners of the screen.
  static void PlayWinBurst();
  // Moves the win's confetti still flying under `parent`, at `index` among its children, so a
  // card can let it fall behind its words. `parent` must lie over the whole screen, centred, as
  // the effects layer does.
  static void MoveWinBursts(GameObject& parent, std::size_t index);
  // Shakes `visual`, a ball's model: the ball itself stays where the rules put it.
  static void ShakeRefused(GameObject& visual);

 private:
  // A new burst on the effects layer, which is made in the active scene on first use.
  static UiParticles& NewBurst(const char* name);
};

}  // namespace pellora
