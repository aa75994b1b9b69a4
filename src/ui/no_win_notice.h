#pragma once

#include <optional>

#include "level/board_state.h"
#include "level/win_reach.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_group.h"

namespace pellora {

class LevelManager;

// "No way to win from here": shown the moment a move leaves a board from which no sequence of
// swipes wins, with Undo and Restart on it, and put away by the next load (an undo or a restart
// included). Which boards are lost is worked out from the level's board graph, searched a slice
// a frame from when the level loads.
// The player turns it off on the start panel; it fades in, or with reduced motion just appears.
class NoWinNotice : public Component {
 public:
  static constexpr float FadeSeconds = 0.2f;
  // 0 while the notice is off; absent until the player sets it.
  static constexpr const char* PLAYER_NO_WIN_NOTICE = "PLAYER_NO_WIN_NOTICE";

  // On until the player turns it off; kept in the settings store.
  static bool Enabled();
  static void SetEnabled(bool enabled);

  void OnStart() override;
  void OnFrame() override;

  // Where the level flow meets the notice: a level was built (the lost boards are worked out,
  // the notice put away), and a move has come to rest on `board`.
  void LevelLoaded();
  void BoardSettled(const BoardState& board);

  bool Showing() const { return notice && notice->ActiveSelf(); }

  void OnClickBtnUndo();
  void OnClickBtnRestart();

  // The card that is shown and hidden, with a UiGroup to fade.
  Ref<GameObject> notice;
  Ref<Button> btn_Undo;
  Ref<Button> btn_Restart;

 private:
  void Show();
  void Hide();
  // Every ball at rest or in its hole, on a board whose end is not decided.
  static bool Settled(const LevelManager& levels);

  Subscription levelLoaded_;
  // The level the lost boards were worked out for: an undo reloads it, and needs no new search.
  int reachFor_ = 0;
  std::optional<WinReach> reach_;
  // The number of moves on the board last judged; none since the last load.
  std::optional<std::size_t> judgedAfter_;
  bool enabled_ = true;
  Tween fade_;
};

}  // namespace pellora
