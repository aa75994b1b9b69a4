/*
 * Wires both buttons to one handler, which deactivates the panel's object without destroying it,
 * so it can be shown again.
 */
#include "ui/ad_not_loded_panel.h"

#include "platform/scene/game_object.h"

namespace pellora {

void AdNotLodedPanel::OnCreated() {
  if (btn_Return) btn_Return->onClick.Subscribe(this, &AdNotLodedPanel::CloseWindow);
  if (btn_OK) btn_OK->onClick.Subscribe(this, &AdNotLodedPanel::CloseWindow);
}

void AdNotLodedPanel::CloseWindow() { gameObject().SetActive(false); }

}  // namespace pellora
