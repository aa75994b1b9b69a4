/*
 * Keeps the coin counter in step with the player data. It shows the stored total at once on
 * creation, then answers each change by counting up or down to the new total and, given a starting
 * point, asking the UI manager for flying coins.
 */
#include "ui/global_panel.h"

#include <charconv>
#include <string>

#include "platform/scene/engine.h"
#include "platform/tween/tween_manager.h"
#include "progress/player_data.h"
#include "ui/game_ui.h"
#include "ui/ui_manager.h"

namespace pellora {
namespace {

// Only this panel writes the text, always a decimal integer; anything else counts from 0.
int Shown(const Text& text) {
  int value = 0;
  std::from_chars(text.text.data(), text.text.data() + text.text.size(), value);
  return value;
}

}  // namespace

void GlobalPanel::OnCreated() {
  PlayerData& data = PlayerData::GetInstance();
  coinChanged_ = data.OnCoinChangedEvent.Listen(this, &GlobalPanel::AddCoin);
  if (text_Coin) text_Coin->text = std::to_string(data.Coin());
}

void GlobalPanel::AddCoin(int addValue, std::optional<Vector3> effectPos) {
  if (text_Coin) {
    Text* text = text_Coin.Get();
    // Starts from the number on screen, not the old total: showing 40 with 60 stored, it runs from
    // 40 to 60.
    engine().Tweens().FromTo<int>(
        text, [text](int value) { text->text = std::to_string(value); }, Shown(*text), PlayerData::GetInstance().Coin(),
        CountSeconds);
  }
  if (!effectPos) return;
  if (UIManager* ui = GameUi()) ui->ShowCoinGetEffect(addValue, *effectPos);
}

}  // namespace pellora
