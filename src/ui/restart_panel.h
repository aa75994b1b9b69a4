#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "level/level_end.h"
#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellora {

class AdElement;

// What the player is told about a loss: its title, always the same for one reason, and why.
std::string_view LossTitle(std::optional<LossReason> reason);
std::string_view LossReasonText(LossReason reason);

// The failure panel: a random picture every time it opens, a title and a line for why the
// level was lost, the button that plays the level again, and a video that pays coins while it
// is open.
class RestartPanel : public Component {
 public:
  static constexpr std::string_view EmojiPrefix = "Emojis/emoji_failed";
  static constexpr int EmojiCount = 4;
  static constexpr int RewardCoins = 200;
  // The design's words of regret; a title stands for one reason, so "Fail" is not used.
  static constexpr std::array<std::string_view, 3> failedWords = {"Almost", "Nearly", "Fail"};

  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  void OnClickBtnRestart();
  void OnClickBtnWatchAd();
  void SetRandomEmoji();
  // The title of the loss decided, and why; "Almost" and no reason when none has been
  // decided (the panel opened by other means).
  void ShowLossReason();
  // Pays only for a video that this panel asked for.
  void GetReward(AdElement& element);

  Ref<Button> btn_Restart;
  Ref<Image> image_Emoji;
  Ref<Text> text_Fail;
  Ref<Text> text_Reason;
  Ref<Button> btn_WatchAd;

 private:
  Subscription rewardListener_;
};

}  // namespace pellora
