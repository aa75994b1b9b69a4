/*
 * Builds one tile per skin record when created, then handles unlocking and coin rewards. A
 * purchase goes out through SkinDataManager, and the unlock event coming back reveals the tile and
 * scrolls to it. Tiles sit in record order, and the code looks for skin id n at index n - 1.
 */
#include "ui/skin_panel.h"

#include <algorithm>
#include <string>

#include "ads/ad_intergration.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "ui/grid_layout.h"
#include "ui/reward_video.h"
#include "ui/skin_item.h"

namespace pellora {

// Rows are counted by rounding up and spread evenly from 1 down to 0. With 9 items there are 3
// rows; id 5 is in row (5 - 1) / 3 = 1, giving 1 - 1/2 = 0.5.
float SkinPanel::RowScrollTarget(int id, int itemCount) {
  const int rows = (std::max(itemCount, 1) + ItemsPerRow - 1) / ItemsPerRow;
  // A single row has nowhere to scroll, and rows - 1 would be a zero divisor.
  if (rows <= 1) return 1.0f;
  const int row = std::clamp((id - 1) / ItemsPerRow, 0, rows - 1);
  return 1.0f - static_cast<float>(row) / static_cast<float>(rows - 1);
}

void SkinPanel::OnCreated() {
  skinUnlocked_ = SkinDataManager::OnSkinUnlockEvent.Listen(this, &SkinPanel::OnSkinUnlocked);
  coinChanged_ = PlayerData::GetInstance().OnCoinChangedEvent.Listen(this, &SkinPanel::OnCoinChanged);
  if (btn_UnlockRandom) btn_UnlockRandom->onClick.Subscribe(this, &SkinPanel::OnClickBtnUnlockRandom);
  if (btn_Return) btn_Return->onClick.Subscribe(this, &SkinPanel::OnClickBtnReturn);
  if (btn_WatchAd) btn_WatchAd->onClick.Subscribe(this, &SkinPanel::OnClickBtnWatchAd);
  skinDatas = SkinDataManager::GetDataList();
  // Sized up front, so a tile without a SkinItem leaves a null slot instead of shifting the ids
  // after it.
  skinItems.assign(skinDatas.size(), Ref<SkinItem>());
  if (!itemsParent) return;
  std::shared_ptr<const Template> itemTemplate;
  try {
    itemTemplate = engine().GetResources().LoadTemplate(ItemTemplate);
  } catch (const ResourceError& error) {
    // The buttons are already wired by now, so the panel can still be closed with an empty list.
    engine().GetLog().Write(std::string("Cannot build the skin list: ") + error.what());
    return;
  }
  for (std::size_t i = 0; i < skinDatas.size(); ++i) {
    GameObject& made = itemsParent->AddChild(itemTemplate->Build());
    SkinItem* item = made.GetComponent<SkinItem>();
    skinItems[i] = item;
    if (item != nullptr) item->Init(skinDatas[i]);
  }
  if (GridLayout* grid = itemsParent->GetComponent<GridLayout>()) grid->Arrange();
}

void SkinPanel::OnShown() {
  for (const Ref<SkinItem>& item : skinItems) {
    if (item) item->OnShow();
  }
  UpdateUnlockButton();
  // Held only while the panel is shown; OnHidden ends it.
  rewardListener_ = AdIntergration::AddReceiveRewardListener(this, &SkinPanel::GetReward);
}

void SkinPanel::OnHidden() {
  AdIntergration::EndRewardListener(rewardListener_, *this);
  AdIntergration::HideRewardAd();
}

void SkinPanel::OnClickBtnUnlockRandom() { SkinDataManager::UnlockRandom(); }

void SkinPanel::OnClickBtnWatchAd() { AskForRewardVideo(*this); }

void SkinPanel::OnClickBtnReturn() { gameObject().SetActive(false); }

void SkinPanel::GetReward(AdElement& /*element*/) {
  // Stops here unless TakeReward grants the video to this panel, so no coins are added for one it
  // did not ask for.
  if (!AdIntergration::TakeReward(*this)) return;
  // The position handed on with the coins is the ad button's, or the origin when there is no
  // button.
  const Vector3 from = btn_WatchAd ? btn_WatchAd->transform().LocalPosition() : Vector3{};
  PlayerData::GetInstance().AddCoin(RewardCoins, from);
}

void SkinPanel::UpdateUnlockButton() {
  if (!btn_UnlockRandom) return;
  btn_UnlockRandom->interactable =
      PlayerData::GetInstance().Coin() >= SkinDataManager::UnlockPrice && !SkinDataManager::GetLockedSkins().empty();
}

void SkinPanel::OnCoinChanged(int /*addValue*/, std::optional<Vector3> /*effectPos*/) { UpdateUnlockButton(); }

void SkinPanel::OnSkinUnlocked(int id) {
  UpdateUnlockButton();
  // Ids start at 1; one outside the list has no tile to reveal and no row to scroll to.
  if (id < 1 || id > static_cast<int>(skinItems.size())) return;
  if (const Ref<SkinItem>& item = skinItems[static_cast<std::size_t>(id - 1)]) item->OnUnlocked();
  if (!scrollRect) return;
  ScrollView* view = scrollRect.Get();
  engine().Tweens().To<float>(
      view, [view] { return view->VerticalNormalizedPosition(); },
      [view](float value) { view->SetVerticalNormalizedPosition(value); },
      RowScrollTarget(id, static_cast<int>(skinItems.size())), ScrollSeconds);
}

}  // namespace pellora
