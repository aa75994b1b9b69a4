/*
 * Looks the level list up by name among the UI root's direct children at each press, so it holds
 * no reference that could go stale.
 */
#include "ui/level_select_opener.h"

#include <string>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "ui/ui_manager.h"

namespace pellora {

void LevelSelectOpener::OnCreated() {
  if (btn_LevelSelect) btn_LevelSelect->onClick.Subscribe(this, &LevelSelectOpener::OnClickBtnLevelSelect);
}

void LevelSelectOpener::OnClickBtnLevelSelect() {
  UIManager* ui = UIManager::Instance();
  if (ui == nullptr) return;
  for (const auto& child : ui->gameObject().Children()) {
    // A panel about to be destroyed is passed over, so a later child of the same name can be
    // opened instead.
    if (child->Name() == PanelName && !child->MarkedForDestroy()) {
      child->SetActive(true);
      return;
    }
  }
  engine().GetLog().Write(std::string("No panel ") + PanelName + " under " + ui->gameObject().Name());
}

}  // namespace pellora
