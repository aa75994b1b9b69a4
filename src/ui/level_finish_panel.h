#pragma once

#include <array>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellora {

// The success panel: a random picture and word of praise every time it opens, the level just
// won and the coins it paid, and the button that starts the next level. The win's confetti
// still flying when it opens falls on behind the card, so it never covers the words.
class LevelFinishPanel : public Component {
 public:
  static constexpr std::string_view EmojiPrefix = "Emojis/emoji_completed";
  static constexpr int EmojiCount = 4;
  static constexpr std::array<std::string_view, 4> congratulationsWords = {"Fabulous", "Great", "Fantastic", "Amazing"};

  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  void OnClickBtnNextLevel();
  void SetRandomEmoji();
  void SetRandomCongratulationsWords();

  Ref<Button> btn_NextLevel;
  Ref<Image> image_Emoji;
  Ref<Text> text_Congratulations;
  // Optional: "Level 07 complete" and "+20 coins".
  Ref<Text> text_LevelDone;
  Ref<Text> text_CoinsWon;
  // Optional: where the level's coins start their flight, clear of the title.
  Ref<GameObject> coinsFrom;
};

}  // namespace pellora
