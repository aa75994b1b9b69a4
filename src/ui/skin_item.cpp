/*
 * Binds one tile to a shared skin record. SkinPanel calls Init after building the tile, OnShow at
 * each opening and OnUnlocked when the skin is unlocked; a tap writes the id to PlayerData, and
 * OnFrame reads it back to set the in-use mark.
 */
#include "ui/skin_item.h"

#include <string>
#include <utility>

#include "feedback/effect_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_root.h"
#include "progress/player_data.h"

namespace pellora {

void SkinItem::OnCreated() {
  if (mBtn) mBtn->onClick.Subscribe(this, &SkinItem::OnSelected);
}

void SkinItem::Init(std::shared_ptr<SkinData> skinData) {
  data = std::move(skinData);
  // Skin 3 shows "SkinUIImages/Skin_3".
  if (image_SkinDisplay && data) image_SkinDisplay->sprite = PicturePrefix + std::to_string(data->id);
}

void SkinItem::OnShow() {
  if (lockedImage && data) lockedImage->SetActive(!data->hasUnlocked);
}

void SkinItem::OnFrame() {
  if (inUseImage && data) inUseImage->SetActive(data->id == PlayerData::GetInstance().CurSkinID());
}

void SkinItem::OnUnlocked() {
  if (lockedImage) lockedImage->SetActive(false);
  Reveal();
  OnSelected();
}

void SkinItem::Reveal() {
  if (!image_SkinDisplay || EffectManager::ReducedMotion()) return;
  Transform& picture = image_SkinDisplay->gameObject().transform();
  // Shrinks first, so the tween to full size has a distance to cover; OutBack overshoots a little
  // before settling.
  picture.SetLocalScale({RevealStartScale, RevealStartScale, 1.0f});
  engine().Tweens().Scale(&picture, {1.0f, 1.0f, 1.0f}, RevealSeconds).SetEase(Ease::OutBack);
  const ScreenBox box = BoxOnScreen(gameObject());
  // The sparks start from the middle of the tile: a box from x 100 to 300 gives 200, with a width
  // of 200.
  EffectManager::PlayScreenSparks({(box.xMin + box.xMax) * 0.5f, (box.yMin + box.yMax) * 0.5f, 0.0f},
                                  box.xMax - box.xMin);
}

void SkinItem::OnSelected() {
  if (data) PlayerData::GetInstance().SetCurSkinID(data->id);
}

}  // namespace pellora
