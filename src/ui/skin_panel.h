#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "progress/skin_data.h"

namespace pellora {

class AdElement;
class GameObject;
class SkinItem;

// Every ball skin, three to a row: pick an unlocked one, buy a random locked one, or watch a
// video for coins.
class SkinPanel : public Component {
 public:
  static constexpr const char* ItemTemplate = "UI/SkinItem";
  static constexpr int ItemsPerRow = 3;
  static constexpr int RewardCoins = 200;
  static constexpr float ScrollSeconds = 0.3f;

  // The vertical normalized position that brings skin `id`'s row into view: 1 shows the first
  // row at the top, 0 the last at the bottom.
  static float RowScrollTarget(int id, int itemCount);

  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  void OnClickBtnUnlockRandom();
  void OnClickBtnWatchAd();
  void OnClickBtnReturn();
  // Pays only for a video that this panel asked for.
  void GetReward(AdElement& element);
  void OnSkinUnlocked(int id);
  // The unlock looks disabled, and takes no tap, while it could buy nothing.
  void UpdateUnlockButton();

  const std::vector<Ref<SkinItem>>& SkinItems() const { return skinItems; }

  Ref<ScrollView> scrollRect;
  Ref<GameObject> itemsParent;
  Ref<Button> btn_UnlockRandom;
  Ref<Button> btn_WatchAd;
  Ref<Button> btn_Return;

 private:
  void OnCoinChanged(int addValue, std::optional<Vector3> effectPos);

  std::vector<std::shared_ptr<SkinData>> skinDatas;
  std::vector<Ref<SkinItem>> skinItems;
  // The unlock event and the player data are class-wide and outlive the scene.
  Subscription skinUnlocked_;
  Subscription coinChanged_;
  Subscription rewardListener_;
};

}  // namespace pellora
