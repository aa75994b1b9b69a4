/*
 * Pairs the name strings used in templates with C++ types and with pointers to the members a
 * template may fill. The strings are written out separately from the C++ identifiers, so renaming
 * a member leaves its template name unchanged, while changing a string cuts off the templates that
 * still use it. State that the components get at run time has no entry here.
 */
#include "ui/select_component_types.h"

#include "platform/resources/component_registry.h"
#include "ui/grid_layout.h"
#include "ui/level_select_opener.h"
#include "ui/level_select_panel.h"
#include "ui/level_ui_item.h"
#include "ui/skin_item.h"
#include "ui/skin_panel.h"
#include "ui/view_scroll.h"

namespace pellora {

void RegisterSelectComponents(ComponentRegistry& registry) {
  registry.Register<GridLayout>("GridLayout")
      .Field("cellSize", &GridLayout::cellSize)
      .Field("columns", &GridLayout::columns);
  registry.Register<LevelUIItem>("LevelUIItem")
      .Field("text_LevelId", &LevelUIItem::text_LevelId)
      .Field("selectedImage", &LevelUIItem::selectedImage)
      .Field("lockedImage", &LevelUIItem::lockedImage)
      .Field("finishedImage", &LevelUIItem::finishedImage)
      .Field("mBtn", &LevelUIItem::mBtn);
  registry.Register<LevelSelectPanel>("LevelSelectPanel")
      .Field("levelUIItemPrefab", &LevelSelectPanel::levelUIItemPrefab)
      .Field("levelUIItemGroupPrefab", &LevelSelectPanel::levelUIItemGroupPrefab)
      .Field("levelUIItemGroupContent", &LevelSelectPanel::levelUIItemGroupContent)
      .Field("btn_Return", &LevelSelectPanel::btn_Return);
  registry.Register<LevelSelectOpener>("LevelSelectOpener")
      .Field("btn_LevelSelect", &LevelSelectOpener::btn_LevelSelect);
  // SkinItem::data is left out: SkinPanel hands it over through Init after building the item from
  // its template.
  registry.Register<SkinItem>("SkinItem")
      .Field("mBtn", &SkinItem::mBtn)
      .Field("lockedImage", &SkinItem::lockedImage)
      .Field("image_SkinDisplay", &SkinItem::image_SkinDisplay)
      .Field("inUseImage", &SkinItem::inUseImage);
  registry.Register<SkinPanel>("SkinPanel")
      .Field("scrollRect", &SkinPanel::scrollRect)
      .Field("itemsParent", &SkinPanel::itemsParent)
      .Field("btn_UnlockRandom", &SkinPanel::btn_UnlockRandom)
      .Field("btn_WatchAd", &SkinPanel::btn_WatchAd)
      .Field("btn_Return", &SkinPanel::btn_Return);
  // selectedImagePrefab starts as "UI/PageDot"; curScollIndex is paging state and has no field
  // name.
  registry.Register<ViewScroll>("ViewScroll")
      .Field("selectedImagesParent", &ViewScroll::selectedImagesParent)
      .Field("selectedImagePrefab", &ViewScroll::selectedImagePrefab);
}

}  // namespace pellora
