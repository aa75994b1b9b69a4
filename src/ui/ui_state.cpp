/*
 * Writes the UI's part of the state object as JSON, reading the UI manager without changing it.
 * The same four keys come out in the same order with or without a manager: empty arrays, a gesture
 * not shown and a null level list stand for its absence. The caller must have the state object
 * open, as only fields are written.
 */
#include "ui/ui_state.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/direction.h"
#include "platform/core/json_writer.h"
#include "platform/host/automation_json.h"
#include "platform/scene/game_object.h"
#include "ui/game_ui.h"
#include "ui/level_select_opener.h"
#include "ui/level_select_panel.h"
#include "ui/level_ui_item.h"
#include "ui/ui_manager.h"
#include "ui/view_scroll.h"

namespace pellora {
namespace {

void WriteGesture(JsonWriter& out, bool shown, std::optional<Direction> dir) {
  out.Key("gesture");
  out.BeginObject();
  // This can be false while hintDir still names a direction, since the manager keeps the last one
  // until the gesture is destroyed.
  out.Field("shown", shown);
  out.Key("hintDir");
  if (dir) {
    out.String(NameOf(*dir));
  } else {
    out.Null();
  }
  out.EndObject();
}

void WriteLevelList(JsonWriter& out, const GameObject& shownList, const LevelSelectPanel& list) {
  const ViewScroll* pager = shownList.GetComponentInChildren<ViewScroll>();
  const auto& items = list.LevelUIItems();
  out.BeginObject();
  out.Key("page");
  // A list without a pager writes null, so the page key is there either way.
  if (pager != nullptr) {
    out.Value(pager->curScollIndex);
  } else {
    out.Null();
  }
  // Null slots count as not unlocked.
  out.Field("unlockedItems",
            std::count_if(items.begin(), items.end(), [](const auto& i) { return i && i->hasUnlocked; }));
  out.Key("selected");
  if (list.CurItem() != nullptr) {
    out.Value(list.CurItem()->levelId);
  } else {
    out.Null();
  }
  out.EndObject();
}

}  // namespace

void WriteUiState(JsonWriter& state) {
  const UIManager* ui = GameUi();
  state.Key("shownPanels");
  state.BeginArray();
  if (ui != nullptr) {
    for (std::string_view name : ui->ShownPanelNames()) state.String(name);
  }
  state.EndArray();
  WriteGesture(state, ui != nullptr && ui->GestureShown(), ui != nullptr ? ui->GestureDirection() : std::nullopt);
  state.Key("coinImages");
  state.BeginArray();
  if (ui != nullptr) {
    for (const GameObject* coin : ui->LiveCoins()) {
      state.BeginObject();
      state.Key("position");
      WriteVector(state, coin->transform().LocalPosition());
      state.EndObject();
    }
  }
  state.EndArray();
  state.Key("levelList");
  // ShownChild gives null for a closed list, so levelList is null both when the list is closed and
  // when there is no UI.
  const GameObject* shownList = ui != nullptr ? ui->ShownChild(LevelSelectOpener::PanelName) : nullptr;
  const LevelSelectPanel* list = shownList != nullptr ? shownList->GetComponent<LevelSelectPanel>() : nullptr;
  if (list != nullptr) {
    WriteLevelList(state, *shownList, *list);
  } else {
    state.Null();
  }
}

}  // namespace pellora
