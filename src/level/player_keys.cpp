#include "level/player_keys.h"

#include <array>
#include <string_view>
#include <utility>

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

constexpr std::array<std::pair<Direction, std::array<Key, 2>>, 4> SwipeKeys{{
    {Direction::Up, {Key::Up, Key::W}},
    {Direction::Down, {Key::Down, Key::S}},
    {Direction::Left, {Key::Left, Key::A}},
    {Direction::Right, {Key::Right, Key::D}},
}};

template <typename T>
T* ShownPanel(const UIManager& ui, Panel panel) {
  GameObject* found = ui.ShownChild(NameOf(panel));
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

std::vector<std::string_view> PanelsOverTheBoard(const UIManager& ui) {
  std::vector<std::string_view> shown = ui.ShownPanelNames();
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
  for (const GameObject* at = reached; at != nullptr; at = at->Parent()) {
    if (at == &ui.gameObject()) return true;
  }
  return reached == nullptr;
}

}  // namespace

std::vector<Direction> KeySwipes(const Input& input) {
  std::vector<Direction> directions;
  for (const auto& [direction, keys] : SwipeKeys) {
    if (input.KeyDownThisFrame(keys[0]) || input.KeyDownThisFrame(keys[1])) directions.push_back(direction);
  }
  return directions;
}

bool KeysReachTheBoard(const UIManager& ui, const Engine& engine) {
  return GameHasTheScreen(ui, engine) && PanelsOverTheBoard(ui).empty();
}

void PressEscape(UIManager& ui, const Engine& engine) {
  if (!GameHasTheScreen(ui, engine)) return;
  const std::vector<std::string_view> over = PanelsOverTheBoard(ui);
  if (over.empty()) {
    if (MainPanel* panel = ShownPanel<MainPanel>(ui, Panel::MainPanel)) panel->OnClickBtnPause();
  } else if (over.size() == 1 && over.front() == NameOf(Panel::StartPanel)) {
    if (StartPanel* panel = ShownPanel<StartPanel>(ui, Panel::StartPanel)) panel->OnClickBtnTapToStart();
  }
}

}  // namespace pellora
