/*
 * Shows one skin from shared SkinData and passes its id to PlayerData when it is picked. Init has
 * to supply the data first, since without it OnShow and OnSelected do nothing.
 */
#include "ui/skin_item.h"

#include <string>
#include <utility>

#include "platform/scene/game_object.h"
#include "progress/player_data.h"

namespace pellora {

void SkinItem::OnCreated() {
  if (mBtn) mBtn->onClick.Subscribe(this, &SkinItem::OnSelected);
}

void SkinItem::Init(std::shared_ptr<SkinData> skinData) {
  data = std::move(skinData);
  if (image_SkinDisplay && data) image_SkinDisplay->sprite = PicturePrefix + std::to_string(data->id);
}

void SkinItem::OnShow() {
  if (lockedImage && data) lockedImage->SetActive(!data->hasUnlocked);
}

// A newly unlocked skin also becomes the current one.
void SkinItem::OnUnlocked() {
  if (lockedImage) lockedImage->SetActive(false);
  OnSelected();
}

void SkinItem::OnSelected() {
  if (data) PlayerData::GetInstance().SetCurSkinID(data->id);
}

}  // namespace pellora
