/*
 * Flips the stored no-win setting on a button press and writes the label from that setting each
 * time, so no second copy can disagree with it.
 */
#include "ui/no_win_switch.h"

#include "ui/no_win_notice.h"

namespace pellora {

void NoWinSwitch::OnCreated() {
  if (btn_NoWin) btn_NoWin->onClick.Subscribe(this, &NoWinSwitch::OnClickBtnNoWin);
  ShowState();
}

void NoWinSwitch::OnShown() { ShowState(); }

void NoWinSwitch::OnClickBtnNoWin() {
  NoWinNotice::SetEnabled(!NoWinNotice::Enabled());
  ShowState();
}

void NoWinSwitch::ShowState() {
  if (text_State) text_State->text = NoWinNotice::Enabled() ? "No-win notice: On" : "No-win notice: Off";
}

}  // namespace pellora
