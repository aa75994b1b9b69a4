/*
 * Writes JSON templates into a temporary folder, loads them through an engine rooted there and
 * checks the components that come out. The first test follows values from the file into built
 * objects. The second expects loading itself to throw a ResourceError that says where the bad
 * value is. A file must be written before it is loaded, so each test writes first and makes its
 * engine afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using testing::TempFolder;

class UiTemplates : public ::testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed before this returns and a load
  // right after it sees all the text. Writing the same name again replaces the old content.
  void Write(const std::string& name, const std::string& json) {
    std::ofstream(folder.Path() / (name + ".json")) << json;
  }

  TempFolder folder;
};

TEST_F(UiTemplates, SetEveryUiField) {
  // The ScrollView names its content by a path that starts below the root object. That object
  // comes later in the text, among View's children, so the reference can be settled only once the
  // children exist.
  Write("Screen", R"({"components": [{"type": "UiRoot", "sortingOrder": 2}], "children": [
    {"name": "View", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0, 0], "anchorMax": [1, 0.5, 0], "pivot": [0, 1, 0],
       "sizeDelta": [-20, 10, 0]},
      {"type": "ScrollView", "content": "View/Content", "vertical": false, "decelerationRate": 0},
      {"type": "Image", "sprite": "UI/Panel", "color": [0.5, 0.25, 1, 0.75], "raycastTarget": false}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
    {"name": "Ok", "components": [{"type": "Button", "interactable": false},
      {"type": "Text", "text": "Go", "fontSize": 60, "alignment": "UpperRight", "color": [0, 0, 0, 1]}]}]})");
  Engine engine(folder.Path());
  const auto built = engine.GetResources().LoadTemplate("Screen")->Build();
  EXPECT_EQ(built->GetComponent<UiRoot>()->sortingOrder, 2);
  const GameObject& view = *built->Children()[0];
  const auto* rect = view.GetComponent<RectTransform>();
  EXPECT_EQ(rect->anchorMax, Vector3(1, 0.5f, 0));
  EXPECT_EQ(rect->pivot, Vector3(0, 1, 0));
  EXPECT_EQ(rect->sizeDelta, Vector3(-20, 10, 0));
  const auto* scroll = view.GetComponent<ScrollView>();
  // The reference must lead to the RectTransform in this very tree, so the pointers are compared
  // and not the values.
  EXPECT_EQ(scroll->content.Get(), view.Children()[0]->GetComponent<RectTransform>());
  EXPECT_FALSE(scroll->vertical);
  EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.0f);
  const auto* image = view.GetComponent<Image>();
  EXPECT_EQ(image->sprite, "UI/Panel");
  EXPECT_EQ(image->color, (Color{0.5f, 0.25f, 1.0f, 0.75f}));
  EXPECT_FALSE(image->raycastTarget);
  const GameObject& ok = *built->Children()[1];
  EXPECT_FALSE(ok.GetComponent<Button>()->interactable);
  const auto* text = ok.GetComponent<Text>();
  EXPECT_EQ(text->text, "Go");
  EXPECT_EQ(text->fontSize, 60);
  EXPECT_EQ(text->alignment, TextAlignment::UpperRight);
}

TEST_F(UiTemplates, RefuseABadColourNamingTheFileAndTheField) {
  // A JSON text for the colour, and a piece of the error message it should cause.
  struct Case {
    const char* color;
    const char* message;
  };
  for (const Case& c : {Case{"[1, 1, 1]", "expected 4 entries, got 3"}, Case{"[1, 1, \"x\", 1]", "color[2]"},
                        Case{"\"white\"", "color"}}) {
    // Every case reuses the same file name, and the new engine below has loaded nothing yet, so it
    // reads the new text.
    Write("Bad", std::string(R"({"components": [{"type": "Image", "color": )") + c.color + "}]}");
    Engine engine(folder.Path());
    try {
      // The error has to come from loading, since Build is not called here.
      engine.GetResources().LoadTemplate("Bad");
      // Reached only when nothing was thrown. It records a failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.color << " was accepted";
    } catch (const ResourceError& error) {
      const std::string what = error.what();
      // The message must give the file, the index of the component and the field, so that the
      // author of a template can find the spot.
      EXPECT_NE(what.find("Bad.json: components[0].color"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace pellora
