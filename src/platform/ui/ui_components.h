#pragma once

#include <array>

#include "platform/render/color.h"
#include "platform/resources/codec_traits.h"
#include "platform/resources/field_codec.h"
#include "platform/ui/text.h"

namespace pellora {

class ComponentRegistry;

// [r, g, b, a], each a number.
template <>
struct Codec<Color> {
  static void Decode(const Json& in, FieldReader& reader, Color& out);
};

template <>
struct EnumTraits<TextAlignment> {
  static constexpr std::array values{
      EnumName{"UpperLeft", TextAlignment::UpperLeft},       EnumName{"UpperCenter", TextAlignment::UpperCenter},
      EnumName{"UpperRight", TextAlignment::UpperRight},     EnumName{"MiddleLeft", TextAlignment::MiddleLeft},
      EnumName{"MiddleCenter", TextAlignment::MiddleCenter}, EnumName{"MiddleRight", TextAlignment::MiddleRight},
      EnumName{"LowerLeft", TextAlignment::LowerLeft},       EnumName{"LowerCenter", TextAlignment::LowerCenter},
      EnumName{"LowerRight", TextAlignment::LowerRight}};
};

// The UI toolkit's component types that templates may name, with their fields.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace pellora
