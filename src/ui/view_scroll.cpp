/*
 * Turns a free horizontal scroll into pages. `OnStart` counts the content's children, gives each a
 * normalized position and builds the dots; after that `ShowPage` jumps to a page, while a press
 * and release pair picks one by drag distance and tweens to it. Both routes share `curScollIndex`,
 * which also decides the dot colours. The page count is taken once, so the content must be filled
 * before `OnStart`.
 */
#include "ui/view_scroll.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/graphic.h"
#include "ui/grid_layout.h"

namespace pellora {

void ViewScroll::OnStart() {
  scrollRect = gameObject().GetComponent<ScrollView>();
  scrollItemNorPos.clear();
  started_ = true;
  if (!scrollRect) return;
  scrollRect->decelerationRate = 0.0f;
  scrollItemNum = scrollRect->content ? static_cast<int>(scrollRect->content->gameObject().Children().size()) : 0;
  std::shared_ptr<const Template> dot;
  if (selectedImagesParent) {
    // A dot template that fails to load costs only the dots: the error is logged and paging goes
    // on.
    try {
      dot = engine().GetResources().LoadTemplate(selectedImagePrefab);
    } catch (const ResourceError& error) {
      engine().GetLog().Write(std::string("Cannot show the page dots: ") + error.what());
    }
  }
  // Positions run evenly from 0 to 1: five pages get 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i < scrollItemNum; ++i) {
    // A single page has nowhere else to go: it sits at the start.
    const float position =
        scrollItemNum > 1 ? static_cast<float>(i) * (1.0f / static_cast<float>(scrollItemNum - 1)) : 0.0f;
    scrollItemNorPos.push_back(position);
    if (dot) selectedImagesParent->AddChild(dot->Build());
  }
  if (selectedImagesParent) {
    if (GridLayout* row = selectedImagesParent->GetComponent<GridLayout>()) row->Arrange();
  }
  // Applies a page asked for before the start, now that the page count is known.
  ShowPage(curScollIndex);
}

void ViewScroll::ShowPage(int index) {
  // Stored unclamped at first, since there is no page count before the start. Index 9 with four
  // pages becomes 3 once `OnStart` calls back here.
  curScollIndex = index;
  if (!started_) return;
  // The inner `max` keeps the upper bound at 0 for an empty view; `std::clamp` is undefined when
  // its bounds are reversed.
  curScollIndex = std::clamp(index, 0, std::max(scrollItemNum - 1, 0));
  if (scrollRect && scrollItemNum > 0) {
    scrollRect->SetHorizontalNormalizedPosition(scrollItemNorPos[static_cast<std::size_t>(curScollIndex)]);
  }
  UpdateSelectedImages();
}

void ViewScroll::OnPointerDown(const PointerEventData& event) { startXPos = event.position.x; }

void ViewScroll::OnPointerUp(const PointerEventData& event) {
  if (scrollItemNum <= 0 || !scrollRect) return;
  const float dx = event.position.x - startXPos;
  // Dragging right goes back a page and left goes forward. A drag of exactly 100 does not turn,
  // and one of 350 still turns a single page.
  if (std::abs(dx) > PageDragPixels) curScollIndex += dx > 0.0f ? -1 : 1;
  curScollIndex = std::clamp(curScollIndex, 0, scrollItemNum - 1);
  if (selectedImagesParent) UpdateSelectedImages();
  ScrollView* view = scrollRect.Get();
  // Runs even when the page did not change, so a short drag slides back to its own page.
  engine().Tweens().To<float>(
      view, [view] { return view->HorizontalNormalizedPosition(); },
      [view](float value) { view->SetHorizontalNormalizedPosition(value); },
      scrollItemNorPos[static_cast<std::size_t>(curScollIndex)], PageSeconds);
}

void ViewScroll::UpdateSelectedImages() {
  if (!selectedImagesParent) return;
  const auto& dots = selectedImagesParent->Children();
  // Dots are matched to pages by child index, so any other child placed among them would shift the
  // marking.
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (Graphic* graphic = dots[i]->GetComponent<Graphic>()) {
      graphic->color = static_cast<int>(i) == curScollIndex ? CurrentDotColor : DotColor;
    }
  }
}

}  // namespace pellora
