#pragma once

#include "level/level_end.h"
#include "platform/core/direction.h"
#include "platform/core/vector3.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"

namespace pellora {

// What the level flow asks of the screen over the board; the UI manager answers. The level
// says what happened (a level ended, a template would not load) and the screen picks the panel.
class LevelScreen : public Component {
 public:
  virtual void ShowHintGesture(Direction dir, Vector3 worldPos) = 0;
  virtual void HideHintGesture() = 0;
  virtual bool KeysReachTheBoard() const = 0;
  virtual void PressEscape() = 0;
  // Where a won level's coins leave from, in the UI root's local units.
  virtual Vector3 WinCoinsOrigin() const = 0;
  // The part of the screen the board may fill, between the controls.
  virtual ScreenBox BoardFrameArea() const = 0;

  // The panel that tells how the level ended.
  virtual void ShowLevelEndPanel(LevelOutcome outcome) = 0;
  // A new board takes the place of the one that ended, and its panels go with it.
  virtual void HideLevelEndPanels() = 0;
  // The template of `level` could not be read.
  virtual void ShowLevelError(int level) = 0;
};

}  // namespace pellora
