/*
 * Decides whether the keyboard acts on the game, from the paused flag, a hit test and the list of
 * shown panels. Both `UIManager` methods first ask `GameHasTheScreen`, then look at the panels
 * left once the in-level one is taken out. Escape ends in the click handler of the matching panel
 * button, so it has no separate pause or start logic of its own.
 */
#include <string_view>
#include <vector>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/hit_test.h"
#include "ui/main_panel.h"
#include "ui/panel.h"
#include "ui/start_panel.h"
#include "ui/ui_manager.h"

namespace pellora {
namespace {

template <typename T>
T* ShownPanel(const UIManager& ui, Panel panel) {
  GameObject* found = ui.ShownChild(NameOf(panel));
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

std::vector<std::string_view> PanelsOverTheBoard(const UIManager& ui) {
  std::vector<std::string_view> shown = ui.ShownPanelNames();
  // The result is also empty when the in-level panel itself is down, which is why `PressEscape`
  // still checks the panel for null.
  std::erase(shown, NameOf(Panel::MainPanel));
  return shown;
}

// A splash or another overlay above the game's own screen takes every tap, so it takes the keys
// too: what a press at the screen's centre would reach must be the game's.
bool GameHasTheScreen(const UIManager& ui, const Engine& engine) {
  if (engine.AppPaused()) return false;
  const Screen& screen = engine.GetScreen();
  const Vector3 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f};
  const GameObject* reached = HitTestScreen(engine, centre);
  // The hit may be a label deep inside a panel, so its ancestors are searched for the UI root.
  for (const GameObject* at = reached; at != nullptr; at = at->Parent()) {
    if (at == &ui.gameObject()) return true;
  }
  // Nothing under the centre means nothing covers the game; a hit outside the UI root means
  // something does.
  return reached == nullptr;
}

}  // namespace

bool UIManager::KeysReachTheBoard() const {
  return GameHasTheScreen(*this, engine()) && PanelsOverTheBoard(*this).empty();
}

void UIManager::PressEscape() {
  if (!GameHasTheScreen(*this, engine())) return;
  const std::vector<std::string_view> over = PanelsOverTheBoard(*this);
  if (over.empty()) {
    if (MainPanel* panel = ShownPanel<MainPanel>(*this, Panel::MainPanel)) panel->OnClickBtnPause();
  } else if (over.size() == 1 && over.front() == NameOf(Panel::StartPanel)) {
    if (StartPanel* panel = ShownPanel<StartPanel>(*this, Panel::StartPanel)) panel->OnClickBtnTapToStart();
  }
}

}  // namespace pellora
