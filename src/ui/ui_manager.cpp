/*
 * Finds panels by name among the UI root's direct children and switches or lists them. The root's
 * child list is the one source of truth: no panel pointer is cached, so panels may be added or
 * destroyed at run time.
 */
#include "ui/ui_manager.h"

#include <string>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "ui/level_error_panel.h"
#include "ui/level_select_opener.h"

namespace pellora {

Ref<UIManager> UIManager::instance;

// The latest manager created replaces an earlier one.
void UIManager::OnCreated() { instance = this; }

GameObject* UIManager::FindPanel(Panel panel) const {
  const std::string_view name = NameOf(panel);
  for (const auto& child : gameObject().Children()) {
    // An object marked for destruction can still be in the child list; skipping it lets a
    // replacement of the same name be found.
    if (child->Name() == name && !child->MarkedForDestroy()) return child.get();
  }
  return nullptr;
}

void UIManager::ShowPanel(Panel panel, bool show) {
  GameObject* found = FindPanel(panel);
  if (found == nullptr) {
    engine().GetLog().Write("No panel " + std::string(NameOf(panel)) + " under " + gameObject().Name());
    return;
  }
  found->SetActive(show);
}

bool UIManager::PanelShown(Panel panel) const {
  const GameObject* found = FindPanel(panel);
  return found != nullptr && found->ActiveSelf();
}

GameObject* UIManager::ShownChild(std::string_view name) const {
  for (const auto& child : gameObject().Children()) {
    // Being active is tested inside the search, so a hidden child does not mask a shown one of the
    // same name further on.
    if (child->Name() == name && child->ActiveSelf() && !child->MarkedForDestroy()) return child.get();
  }
  return nullptr;
}

std::vector<std::string_view> UIManager::ShownPanelNames() const {
  std::vector<std::string_view> shown;
  for (Panel panel : AllPanels) {
    if (PanelShown(panel)) shown.push_back(NameOf(panel));
  }
  // These two have no `Panel` value, so they are looked up by name and come after the listed ones.
  for (std::string_view unlisted : {LevelSelectOpener::PanelName, LevelErrorPanel::PanelName}) {
    if (ShownChild(unlisted) != nullptr) shown.push_back(unlisted);
  }
  return shown;
}

}  // namespace pellora
