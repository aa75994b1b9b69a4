/*
 * Runs one numbered level button. Init stores the id and the unlock flag, UpdateLockedState turns
 * that flag into pictures, and a click leaves through OnClickMBtn with the item itself as the
 * argument. Presses and releases are handed on to the nearest ViewScroll above the item in the
 * object tree.
 */
#include "ui/level_ui_item.h"

#include <cstdio>

#include "platform/scene/game_object.h"
#include "ui/view_scroll.h"

namespace pellora {

void LevelUIItem::OnCreated() {
  if (mBtn) mBtn->onClick.Subscribe(this, &LevelUIItem::OnClickBtn);
}

void LevelUIItem::OnPointerDown(const PointerEventData& event) {
  if (ViewScroll* pager = Pager()) pager->OnPointerDown(event);
}

void LevelUIItem::OnPointerUp(const PointerEventData& event) {
  if (ViewScroll* pager = Pager()) pager->OnPointerUp(event);
}

// The walk starts at the parent and runs anew for each press, so moving the item under another
// pager needs no update here. Null means that no ancestor has a ViewScroll.
ViewScroll* LevelUIItem::Pager() const {
  for (GameObject* above = gameObject().Parent(); above != nullptr; above = above->Parent()) {
    if (ViewScroll* pager = above->GetComponent<ViewScroll>()) return pager;
  }
  return nullptr;
}

void LevelUIItem::Init(int id, bool unlocked) {
  levelId = id;
  if (text_LevelId) {
    char number[16] = {};
    // Pads to two digits: 7 gives "07", while 123 stays "123".
    std::snprintf(number, sizeof number, "%02d", id);
    text_LevelId->text = number;
  }
  hasUnlocked = unlocked;
  if (mBtn) mBtn->interactable = hasUnlocked;
}

// Init leaves these pictures alone, so a changed flag shows only after this call.
void LevelUIItem::UpdateLockedState() {
  if (lockedImage) lockedImage->SetActive(!hasUnlocked);
  if (text_LevelId) text_LevelId->gameObject().SetActive(hasUnlocked);
  if (hasUnlocked && mBtn && !mBtn->interactable) mBtn->interactable = true;
}

void LevelUIItem::SetSelected(bool selected) {
  if (selectedImage) selectedImage->SetActive(selected);
}

bool LevelUIItem::Selected() const { return selectedImage && selectedImage->ActiveSelf(); }

void LevelUIItem::SetFinished(bool finished) {
  if (finishedImage) finishedImage->SetActive(finished);
}

bool LevelUIItem::Finished() const { return finishedImage && finishedImage->ActiveSelf(); }

void LevelUIItem::OnClickBtn() { OnClickMBtn.Raise(this); }

}  // namespace pellora
