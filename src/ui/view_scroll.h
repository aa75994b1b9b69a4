#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/scroll_view.h"

namespace pellora {

class GameObject;

// Pages a horizontal scroll view: one page per child of its content, a drag of more than
// `PageDragPixels` turns one page, and dots under `selectedImagesParent` show which.
class ViewScroll : public Component, public PointerHandler {
 public:
  static constexpr float PageDragPixels = 100.0f;
  static constexpr float PageSeconds = 0.3f;
  static constexpr Color DotColor{0.7f, 0.7f, 0.7f, 1.0f};
  static constexpr Color CurrentDotColor{0.3f, 0.3f, 0.3f, 1.0f};

  void OnStart() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void UpdateSelectedImages();
  // Goes to page `index` at once, kept within the pages; asked before the first frame, the
  // view starts there.
  void ShowPage(int index);

  const std::vector<float>& ScrollItemNorPos() const { return scrollItemNorPos; }

  Ref<GameObject> selectedImagesParent;
  // Template path of one page dot.
  std::string selectedImagePrefab = "UI/PageDot";
  int curScollIndex = 0;

 private:
  Ref<ScrollView> scrollRect;
  int scrollItemNum = 0;
  std::vector<float> scrollItemNorPos;
  float startXPos = 0.0f;
  bool started_ = false;
};

}  // namespace pellora
