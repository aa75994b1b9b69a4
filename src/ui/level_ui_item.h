#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"

namespace pellora {

class GameObject;

class ViewScroll;

// One numbered button of the level list. Presses on it also reach the pager it sits in, so
// the pages turn by a drag that starts on a button.
class LevelUIItem : public Component, public PointerHandler {
 public:
  void OnCreated() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  template <typename Receiver>
  void Init(int id, bool unlocked, Receiver* receiver, void (Receiver::*onClickAction)(LevelUIItem*)) {
    Init(id, unlocked);
    OnClickMBtn.Subscribe(receiver, onClickAction);
  }
  void UpdateLockedState();
  void SetSelected(bool selected);
  bool Selected() const;
  // Marks a level the player has already won.
  void SetFinished(bool finished);
  bool Finished() const;

  int levelId = 0;
  bool hasUnlocked = false;
  Ref<Text> text_LevelId;
  Ref<GameObject> selectedImage;
  Ref<GameObject> lockedImage;
  Ref<GameObject> finishedImage;
  Ref<Button> mBtn;
  Event<LevelUIItem*> OnClickMBtn;

 private:
  void Init(int id, bool unlocked);
  void OnClickBtn();
  ViewScroll* Pager() const;
};

}  // namespace pellora
