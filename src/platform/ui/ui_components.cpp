/*
 * Ties UI component classes to the names templates use for them, and each field name to the member
 * it fills. Colour fields are read by the Codec<Color> defined here, and a text's alignment relies
 * on the EnumTraits in the header. The quoted names are what templates must match, so a member can
 * be renamed freely but its string cannot.
 */
#include "platform/ui/ui_components.h"

#include "platform/resources/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_root.h"

namespace pellora {

void Codec<Color>::Decode(const Json& in, FieldReader& reader, Color& out) {
  // Comes before the loop, which indexes elements 0 to 3.
  ExpectArray(in, reader, 4);
  float* channels[] = {&out.r, &out.g, &out.b, &out.a};
  for (std::size_t i = 0; i < 4; ++i) {
    // Must be a named local, so that it lasts until this element has been decoded.
    const FieldReader::Scope scope = reader.Index(i);
    Codec<float>::Decode(in[i], reader, *channels[i]);
  }
}

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<UiRoot>("UiRoot").Field("sortingOrder", &UiRoot::sortingOrder);
  // Has no fields because its placement follows from the screen, but its object also needs a
  // RectTransform, without which SafeArea does nothing.
  registry.Register<SafeArea>("SafeArea");
  registry.Register<UiGroup>("UiGroup").Field("alpha", &UiGroup::alpha);
  registry.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  registry.Register<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("cornerRadius", &Image::cornerRadius)
      .Field("softness", &Image::softness)
      .Field("raycastTarget", &Image::raycastTarget);
  registry.Register<Text>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget);
  registry.Register<Button>("Button").Field("interactable", &Button::interactable);
  registry.Register<ScrollView>("ScrollView")
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("decelerationRate", &ScrollView::decelerationRate);
}

}  // namespace pellora
