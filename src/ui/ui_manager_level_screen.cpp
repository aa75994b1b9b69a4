/*
 * Answers the level code's requests, made through the LevelScreen interface, by switching panels
 * under the UI root.
 */
#include "ui/ui_manager.h"

#include "platform/scene/game_object.h"
#include "ui/board_area.h"
#include "ui/level_error_panel.h"

namespace pellora {

ScreenBox UIManager::BoardFrameArea() const { return BoardArea(gameObject()); }

void UIManager::ShowLevelEndPanel(LevelOutcome outcome) {
  // Any outcome but Won opens the failure panel.
  ShowPanel(outcome == LevelOutcome::Won ? Panel::LevelFinishPanel : Panel::RestartPanel, true);
}

void UIManager::HideLevelEndPanels() {
  for (Panel result : {Panel::RestartPanel, Panel::LevelFinishPanel}) {
    // Asks first, so a panel already down is not switched off again.
    if (PanelShown(result)) ShowPanel(result, false);
  }
}

void UIManager::ShowLevelError(int level) {
  for (const auto& child : gameObject().Children()) {
    // This notice has no Panel value, so it is found by name, passing over one already marked for
    // destruction.
    if (child->Name() != LevelErrorPanel::PanelName || child->MarkedForDestroy()) continue;
    if (LevelErrorPanel* panel = child->GetComponent<LevelErrorPanel>()) panel->ShowFor(level);
    return;
  }
}

}  // namespace pellora
